// The arm surgery's pictures where the scene puts them, read from their opaque pixels: the
// forearm on the table is slimmer than her upper arm, as a child's is, and what the treatment lays
// on it stays on it: the opened cut inside the skin, the plaster round the whole forearm.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/arm_fixture.h"
#include "tests/kit/drawn.h"

namespace {

using testkit::Arm;
using testkit::Drawn;
using testkit::drawnOf;
using testkit::Vec2;
using Step = game::ArmStep;

// What a picture draws in the thin strip across the screen at x (or at y) in design units.
Drawn columnOf(const Arm& g, const engine::Sprite& sprite, float x) {
    const float at = game::at(g.s(), {x, 0}).x;
    return drawnOf(sprite, 128, [at](Vec2 p) { return std::abs(p.x - at) < 1.5f; });
}
Drawn rowOf(const Arm& g, const engine::Sprite& sprite, float y) {
    const float at = game::at(g.s(), {0, y}).y;
    return drawnOf(sprite, 128, [at](Vec2 p) { return std::abs(p.y - at) < 1.5f; });
}

// Columns across the forearm, from the elbow side of the wound to the wrist.
constexpr float forearmColumns[] = {520, 560, 600};

TEST(ArmArt, TheForearmOnTheTableIsSlimmerThanHerUpperArm) {
    Arm g;
    g.h.wait(1.0);
    const game::ArmsurgeryView& s = g.s();
    // Her upper arm, below the sleeve, as it comes down her side to the elbow.
    const Drawn upper = rowOf(g, *s.armPicture, 500);
    ASSERT_TRUE(upper.any());
    const float upperWidth = upper.right - upper.left;
    for (const float x : forearmColumns) {
        const Drawn forearm = columnOf(g, *s.armPicture, x);
        ASSERT_TRUE(forearm.any()) << x;
        EXPECT_LT(forearm.top - forearm.bottom, 0.9f * upperWidth) << "at x " << x;
    }
}

TEST(ArmArt, TheOpenedCutAndThePlasterStayOnTheForearm) {
    Arm g;
    ASSERT_TRUE(g.playUntil(Step::Plate));
    const game::ArmsurgeryView& s = g.s();
    ASSERT_TRUE(s.openedCut->isVisible());
    for (const float x : {420.0f, 473.0f, 540.0f}) {
        const Drawn cut = columnOf(g, *s.openedCut, x);
        const Drawn forearm = columnOf(g, *s.armPicture, x);
        ASSERT_TRUE(cut.any()) << x;
        EXPECT_LT(cut.top, forearm.top) << "the cut reaches past the skin at x " << x;
        EXPECT_GT(cut.bottom, forearm.bottom) << "the cut reaches past the skin at x " << x;
    }

    g.playThrough(testkit::armTable());
    g.h.wait(2);  // the last turn shows a second after the tap
    ASSERT_TRUE(s.plaster->isVisible());
    for (const float x : forearmColumns) {
        const Drawn plaster = columnOf(g, *s.plaster, x);
        const Drawn forearm = columnOf(g, *s.armPicture, x);
        EXPECT_GE(plaster.top, forearm.top) << "skin shows above the plaster at x " << x;
        EXPECT_LE(plaster.bottom, forearm.bottom) << "skin shows below the plaster at x " << x;
    }
}

}  // namespace
