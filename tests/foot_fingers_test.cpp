// The leg care under quick fingers: a tool caught on its way home, a second hit before the first
// hit's chain is over, a pick in the middle of a dressing or a close-up, a finger outside the
// window, and the loops that releases used to leave paused for the exit pop-up to wake.

#include <gtest/gtest.h>

#include "app/globals.h"
#include "engine/director.h"
#include "tests/foot_fixture.h"

namespace {

using engine::Vec2;
using game::footCareView;
using testkit::centreOf;
using testkit::FootDue;
namespace foot = game::foot;

using Game = testkit::FootCare;

// Plays the table until `done` holds of the scene.
template <class F>
void playUntil(Game& g, F done) {
    g.playThrough(testkit::endedWhen<footCareView>(testkit::footCareTable(), done));
}

// Where the finger goes so that a probe `tip` from it lands on `target`.
Vec2 fingerFor(const engine::Node& target, Vec2 tip) { return centreOf(target) - tip; }

// A tool let go far from its target and pressed again a few frames into its flight home rests at
// home, not one flight further on; a two-piece tool stays in the hand rather than being hidden by
// the old flight's landing.
TEST(FootCareFingers, AToolCaughtOnItsWayHomeStaysWhereItBelongs) {
    Game g;
    g.playUntil(FootDue::Vine, 0.5);
    footCareView& s = *g.care;
    // Along the panel, clear of every vine.
    g.h.drag({centreOf(*s.scissorsThumb), g.screen({740, 150})});
    g.h.step(3);
    g.h.down(centreOf(*s.scissorsThumb));
    g.h.wait(0.6);
    EXPECT_TRUE(s.scissors->isVisible());
    EXPECT_EQ(s.scissors->opacity(), foot::InHand);
    g.h.up();
    g.h.wait(1);
    EXPECT_FALSE(s.scissors->isVisible());
    EXPECT_EQ(s.scissorsThumb->opacity(), foot::Available);

    playUntil(g, [](const footCareView& c) { return testkit::footCareDue(c) == FootDue::EmptyBag; });
    g.h.wait(0.5);
    const Vec2 home = s.stage23IceBag->position();
    g.h.drag({centreOf(*s.stage23IceBag), g.screen({650, 650})});
    g.h.step(3);
    g.h.tap(centreOf(*s.stage23IceBag));
    g.h.wait(1);
    EXPECT_NEAR(s.stage23IceBag->position().x, home.x, 0.01f);
    EXPECT_NEAR(s.stage23IceBag->position().y, home.y, 0.01f);
    EXPECT_EQ(s.stage23IceBag->opacity(), foot::Available);
}

// The fourth vine cut as soon as the scissors are back: the stage ends once, with the fourth
// cut's chain, and the panel does not sink under a cut still running.
TEST(FootCareFingers, AFourthVineCutSoonAfterTheThirdEndsTheStageOnce) {
    Game g;
    footCareView& s = *g.care;
    playUntil(g, [](const footCareView& c) { return c.vinesCut == 3; });
    ASSERT_TRUE(g.waitUntil([&s] { return s.scissors->opacity() == foot::Available; }, 3));
    const engine::Sprite* zone = nullptr;
    for (const engine::Sprite* z : s.vineZone) {
        if (z->rotation() == foot::Pending) zone = z;
    }
    ASSERT_NE(zone, nullptr);
    g.h.drag({centreOf(*s.scissorsThumb), fingerFor(*zone, {110, 80})});
    ASSERT_EQ(s.vinesCut, 4);
    g.h.wait(1.5);
    EXPECT_NEAR(s.mainToolPanel->position().y, 145.1f, 0.01f);
    g.h.wait(4);
    EXPECT_NEAR(s.stage23IceBag->position().y, 104.6f, 0.01f);
    EXPECT_NEAR(s.mainToolPanel->position().y, 145.1f, 0.01f);
    EXPECT_EQ(s.vineStageEnded, 1);
}

// The fourth spot of cream laid the moment the tube is back: the plucker's stage comes once.
TEST(FootCareFingers, AFourthSpotOfCreamSoonAfterTheThirdBringsThePluckerOnce) {
    Game g;
    footCareView& s = *g.care;
    playUntil(g, [](const footCareView& c) { return c.creamsApplied == 3; });
    ASSERT_TRUE(g.waitUntil([&s] { return s.tube->opacity() == foot::TubeReady; }, 6));
    std::size_t spot = 0;
    for (std::size_t k = 0; k < s.pimpleCream.size(); ++k) {
        if (s.pimpleCream[k]->rotation() == foot::Pending) spot = k;
    }
    g.h.drag({centreOf(*s.tubeBack), fingerFor(*s.pimpleRing[spot], {-45, 100})});
    ASSERT_EQ(s.creamsApplied, 4);
    g.h.wait(9);
    EXPECT_NEAR(s.mainToolPanel->position().y, 145.1f, 0.01f);
    EXPECT_NEAR(s.pluckerThumb->position().y, 60.4f, 0.01f);
}

// A drag whose injection covers two pimples at once settles on one of them only; and a finger
// outside the window reaches nothing beyond the screen's edge.
TEST(FootCareFingers, TheInjectionTakesOnePimpleAMoveAndNothingBeyondTheScreen) {
    Game g;
    g.playUntil(FootDue::Injection, 0.5);
    footCareView& s = *g.care;
    g.h.down(centreOf(*s.injection));
    g.h.move(g.screen({1337.2f, 966.3f}));
    g.h.step(2);
    EXPECT_EQ(s.pimple[3]->rotation(), foot::Pending);
    EXPECT_EQ(s.injection->opacity(), foot::InHand);
    // Halfway between the first two pimples the injection's box covers both.
    const Vec2 between = (centreOf(*s.pimple[0]) + centreOf(*s.pimple[1])) * 0.5f;
    const engine::Size size = s.injection->boundingBox().size;
    const engine::Rect there{s.toNodeSpace(between) - Vec2{size.width / 2, size.height / 2}, size};
    ASSERT_TRUE(there.intersects(s.pimple[0]->boundingBox()) && there.intersects(s.pimple[1]->boundingBox()));
    g.h.move(between);
    g.h.up();
    EXPECT_EQ(s.pimplesInjected, 1);
    EXPECT_NE(s.pimple[0]->rotation(), s.pimple[1]->rotation());
}

// After the third tap the injection is not armed again: a tap on it as it flies home finds no
// fourth picture and leaves the pimple's shrinking as it was.
TEST(FootCareFingers, NoTapAfterTheThirdOnAPimple) {
    Game g;
    g.playUntil(FootDue::InjectionTap, 0.1);
    footCareView& s = *g.care;
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(g.waitUntil([&s] { return s.injection->opacity() == foot::Armed; }, 2));
        g.h.tap(centreOf(*s.injection));
    }
    const float shrunk = s.pimpleScale;
    // Taps for 0.8 s, while the injection flies home and waits there.
    for (int frame = 0; frame < 24; ++frame) g.h.tap(centreOf(*s.injection));
    EXPECT_EQ(s.injectionTaps, 3);
    EXPECT_EQ(s.injection->pictureName(), "injection_use_04.png");
    EXPECT_FLOAT_EQ(s.pimpleScale, shrunk);
    EXPECT_TRUE(g.h.missingFiles().empty()) << g.h.missingFiles().front();
}

// A strip picked while the last design is still on its way goes on being a plain strip: the
// design dresses the strip it was chosen for.
TEST(FootCareFingers, TheDesignDressesTheStripItWasChosenFor) {
    Game g;
    g.playUntil(FootDue::Design, 0.1);
    footCareView& s = *g.care;
    g.h.tap(centreOf(*s.bandageDesign[2]));
    g.h.wait(1.1);
    const engine::Sprite* laid = s.bandageThumb[static_cast<std::size_t>(s.stripToDress - 1)];
    const engine::Sprite* next = s.bandageThumb[1];
    ASSERT_NE(laid, next);
    g.h.down(centreOf(*next));
    ASSERT_EQ(next->opacity(), foot::InHand);
    g.h.wait(0.6);
    EXPECT_EQ(laid->pictureName(), "legcare_bandage_youse_3.png");
    EXPECT_EQ(next->pictureName(), "legcare_bandage_thumb.png");
    g.h.up();
}

// While a lens's close-up is on its way no other lens is taken.
TEST(FootCareFingers, NoLensIsTakenBetweenADropAndItsCloseUp) {
    Game g;
    g.playUntil(FootDue::Lens, 0.1);
    footCareView& s = *g.care;
    g.h.drag({centreOf(*s.lensThumb[0]), g.screen({394.8f, 618.4f})});
    ASSERT_EQ(s.lensThumb[0]->opacity(), foot::Done);
    g.h.tap(centreOf(*s.lensThumb[1]));
    EXPECT_EQ(s.lensThumb[1]->opacity(), foot::Available);
    EXPECT_EQ(s.lensChosen, 1);
    g.h.wait(4);
    EXPECT_EQ(s.lensHintsShown, 1);
    EXPECT_EQ(s.lensBusy, 0);
}

// A released plucker takes no move while it flies home, and lands free.
TEST(FootCareFingers, AReleasedPluckerTakesNoMoveOnItsWayHome) {
    Game g;
    g.playUntil(FootDue::Plucker, 0.5);
    footCareView& s = *g.care;
    g.h.drag({centreOf(*s.pluckerThumb), g.screen({600, 800})});
    g.h.step(2);
    g.h.down(g.screen({650, 500}));
    g.h.move(g.screen({660, 520}));
    EXPECT_NE(s.plucker->position(), s.toNodeSpace(g.screen({660, 520})));
    g.h.up();
    g.h.wait(1);
    EXPECT_FALSE(s.plucker->isVisible());
    EXPECT_EQ(s.plucker->opacity(), foot::Available);
    EXPECT_EQ(s.pluckerThumb->opacity(), foot::Available);
    EXPECT_EQ(s.splintersPlucked, 0);
}

// A tissue picked again stops the loop its last release left paused, and the exit pop-up's No
// wakes no loop of a tool no longer in the hand.
TEST(FootCareFingers, NoLoopOfAReleasedToolSoundsAfterTheExitPopUp) {
    Game g;
    g.playUntil(FootDue::Tissue, 0.5);
    footCareView& s = *g.care;
    auto& audio = engine::Director::get().audio();
    const Vec2 onDust = fingerFor(*s.tissueDust, {-30, -30});
    g.h.drag({centreOf(*s.tissueThumb), onDust, onDust + Vec2{20, 0}, onDust});
    const std::uint32_t first = s.tissueLoopId;
    g.h.wait(0.5);
    g.h.drag({centreOf(*s.tissueThumb), onDust, onDust + Vec2{20, 0}});
    EXPECT_NE(s.tissueLoopId, first);
    g.h.wait(0.5);
    g.h.key();
    ASSERT_EQ(game::open_check, 1);
    const std::optional<Vec2> no = testkit::exitPopupNo(&s);
    ASSERT_TRUE(no);
    g.h.tap(*no);
    g.h.wait(0.5);
    EXPECT_EQ(game::open_check, 0);
    EXPECT_FALSE(audio.isPlaying(first));
    EXPECT_TRUE(g.h.soundingLoops().empty()) << g.h.soundingLoops().front();
}

}  // namespace
