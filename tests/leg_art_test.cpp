// The leg surgery's pictures where the scene puts them: what is drawn (the opaque pixels, not the
// boxes) is read from the pictures as loaded and placed on the screen by the running scene. The
// tied bag stays whole on the screen as it bobs on the bruise by the knee, the placed opener's
// blades reach down into the opened cut, and the dropper's tip comes down inside the rash it is
// held over.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "tests/kit/drawn.h"
#include "tests/leg_fixture.h"

namespace {

using testkit::Leg;
using testkit::Vec2;
using Step = game::LegStep;

using testkit::Drawn;
using testkit::drawnOf;

TEST(LegArt, TheTiedBagStaysWholeOnTheScreenWhileItBobsOnTheBruiseByTheKnee) {
    Leg g;
    ASSERT_TRUE(g.playUntil(Step::IceBag).clean());
    ASSERT_TRUE(g.waitForTouch(Step::IceBag));
    g.h.down(testkit::centreOf(*g.s().iceBagThumb));
    ASSERT_EQ(g.step(), game::code(Step::IceBagInHand));
    // The top bruise's hint hand is the first one; the bag goes onto it.
    const engine::Sprite& hand = *g.s().bagHands[0];
    ASSERT_TRUE(hand.isVisible());
    g.h.move(testkit::centreOf(hand));
    g.h.up();
    ASSERT_NE(g.step(), game::code(Step::IceBagInHand)) << "the bag did not land on the top bruise";
    float highest = std::numeric_limits<float>::lowest();
    // It rests on the bruise, bobs four times from 4.5 s to 7 s, then flies home.
    for (int frame = 0; frame < 7 * 60; ++frame) {
        g.h.wait(1.0 / 60);
        const Drawn bag = drawnOf(*g.s().iceBagThumb);
        highest = std::max(highest, bag.top);
        EXPECT_GE(bag.left, 0);
        EXPECT_LE(bag.right, 768);
    }
    EXPECT_GT(highest, 900) << "the bag never rose to the top bruise";
    EXPECT_LE(highest, 1024) << "the tie leaves the screen at the top of the bob";
}

TEST(LegArt, ThePlacedOpenerHoldsTheCutWithItsBladesInsideTheOpening) {
    Leg g;
    ASSERT_TRUE(g.playUntil(Step::OpenerTaps).clean());
    ASSERT_TRUE(g.waitForTouch(Step::OpenerTaps));
    ASSERT_NE(g.s().placedOpener, nullptr);
    ASSERT_TRUE(g.s().placedOpener->isVisible());
    const Drawn opener = drawnOf(*g.s().placedOpener);
    const Drawn opening = drawnOf(*g.s().woundOpening);
    // The blades' hooks come down past the top of the opening, over it.
    EXPECT_LT(opener.bottom, opening.top - 30);
    EXPECT_LT(opener.left, opening.right);
    EXPECT_GT(opener.right, opening.left);
}

TEST(LegArt, TheDropperHeldOverEachRashHasItsTipInsideTheRash) {
    Leg g;
    ASSERT_EQ(g.playUntil(Step::Dropper).end, testkit::Outcome::End::Finished);
    const game::LegSurgery& s = g.s();
    for (std::size_t i = 0; i < s.rashes.size(); ++i) {
        ASSERT_TRUE(g.waitForTouch(Step::Dropper, 5)) << "rash " << i + 1;
        g.h.down(testkit::centreOf(*s.dropper));
        ASSERT_EQ(g.step(), game::code(Step::DropperInHand));
        // The dropper's probe lies 80 below the finger.
        g.h.move(s.rashPopup->toWorldSpace(s.rashes[i]->position()) + g.at({0, 80}));
        ASSERT_EQ(g.step(), game::code(Step::Drop)) << "rash " << i + 1;
        ASSERT_EQ(s.rashIndex, static_cast<int>(i) + 1);
        g.h.up();
        g.h.wait(0.6);  // its little hop onto the place over the rash
        const Drawn dropper = drawnOf(*s.dropperInUse);
        // A rash is its dots and the soft red glow round them.
        const Drawn rash = drawnOf(*s.rashes[i], 16);
        EXPECT_GT(dropper.tip.x, rash.left) << "rash " << i + 1;
        EXPECT_LT(dropper.tip.x, rash.right) << "rash " << i + 1;
        EXPECT_GT(dropper.tip.y, rash.bottom) << "rash " << i + 1;
        EXPECT_LT(dropper.tip.y, rash.top) << "rash " << i + 1;
        ASSERT_TRUE(g.waitForTouch(Step::Drop, 3));
        g.h.down(testkit::centreOf(*s.dropperInUse));
        g.h.up();
    }
    EXPECT_TRUE(g.waitFor(Step::Germs, 5));
}

}  // namespace
