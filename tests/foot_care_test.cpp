// The leg care, played through its test player from the vines to the finale: cleanly, under
// mischief, and the quick fingers and early releases that used to strand a tool, end a stage twice
// or leave a loop behind.

#include <gtest/gtest.h>

#include "app/globals.h"
#include "engine/director.h"
#include "tests/foot_fixture.h"
#include "tests/kit/mischief.h"

namespace {

using engine::Vec2;
using game::footCareView;
using testkit::FootDue;
namespace foot = game::foot;

using Game = testkit::FootCare;

// What the first touch finds: every pop-up closed, every stage's tools below the screen, and the
// fourth pimple and the second heel ring out of reach.
TEST(FootCare, OpensWithEveryStageAwayAndEveryPopUpClosed) {
    Game g;
    const footCareView& s = *g.care;
    EXPECT_EQ(s.tag(), 1000);
    for (const engine::Layer* view :
         {s.icePopup, s.magnifierPopup, s.firstStitchPopup, s.secondStitchPopup, s.heelPopup}) {
        EXPECT_FLOAT_EQ(view->scaleX(), 0);
        EXPECT_EQ(view->position(), (Vec2{1200, 0}));
    }
    EXPECT_FLOAT_EQ(s.designPopup->scaleX(), 0);
    EXPECT_EQ(s.designPopup->position(), (Vec2{0, 0}));
    EXPECT_EQ(s.clockLayer->position(), (Vec2{-1000, 0}));
    for (const engine::Sprite* tool :
         {s.mainToolPanel, s.scissorsThumb, s.stage23IceBag, s.injection, s.tubeBack, s.pluckerThumb,
          s.cottonThumb, s.magnifierThumb, s.heelTubeCap}) {
        EXPECT_LT(tool->position().y, 0) << tool->pictureName();
    }
    EXPECT_GT(s.pimple[3]->position().x, 768);
    EXPECT_GT(s.heelRing[1]->position().y, 1024);
    EXPECT_LT(s.barFrame->position().x, 0);
    EXPECT_GT(s.nextButton->position().x, 768);
    // Stage 1 arrives 0.3 s after creation, not before.
    g.h.wait(0.25);
    EXPECT_LT(s.scissorsThumb->position().y, 0);
    g.h.wait(0.7);
    EXPECT_NEAR(s.scissorsThumb->position().y, 65.8f, 0.01f);
    EXPECT_TRUE(s.vineMarker[0]->isVisible());
    EXPECT_TRUE(g.h.missingFiles().empty()) << g.h.missingFiles().front();
}

TEST(FootCare, PlaysFromTheVinesToTheFinale) {
    Game g;
    const testkit::Outcome o = g.play(testkit::footCareTable());
    EXPECT_TRUE(o.clean()) << o.summary();
    const footCareView& s = *g.care;
    EXPECT_EQ(s.vinesCut, 4);
    EXPECT_EQ(s.icedFingers, 3);
    EXPECT_EQ(s.pimplesInjected, 3);
    EXPECT_EQ(s.creamsApplied, 5);
    EXPECT_EQ(s.splintersPlucked, 7);
    EXPECT_EQ(s.bloodCleared, 6);
    EXPECT_EQ(s.designCount, 6);
    EXPECT_EQ(s.germsTapped, 7);
    EXPECT_EQ(s.tissueState, 2);
    EXPECT_EQ(s.heelTissueDone, 2);
    EXPECT_EQ(s.tissuesUsedUp, 3);
    EXPECT_EQ(s.heelTubePhase, 4);
    EXPECT_EQ(s.legCut[0]->pictureName(), "legcare_leg_stitching_1.png");
    EXPECT_EQ(s.nextButton->position(), game::at(s, {705.6f, 964.5f}));
    EXPECT_TRUE(g.h.saw("play", "cheer.mp3"));
    // The next button only clicks: it leads nowhere and counts once.
    const int clicks = g.heard("Button_Click.mp3");
    g.h.tap(testkit::centreOf(*s.nextButton));
    g.h.tap(testkit::centreOf(*s.nextButton));
    g.h.wait(0.5);
    EXPECT_EQ(g.heard("Button_Click.mp3"), clicks + 1);
    EXPECT_EQ(s.nextButton->opacity(), 254);
    EXPECT_EQ(testkit::footCareOf(*g.h.scene()), &s);
}

TEST(FootCare, PlaysCleanlyUnderMischief) { expectCleanUnderMischief<Game>(testkit::footCareTable, 15, 5); }

}  // namespace
