// The knee surgery: played by the test player through touches alone, cleanly and under mischief,
// and the rules of its step machine that a clean play does not reach: the plucker caught as it
// rises, one piece, picture, spot, opener or screw set a touch however many lie under the finger,
// the hint's return after a release, the touch lock and the keys it never hears.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/globals.h"
#include "shell/story_intro.h"
#include "tests/kit/mischief.h"
#include "tests/knee_fixture.h"

namespace {

using game::code;
using testkit::Knee;
using testkit::Vec2;
using Step = game::KneeStep;

// --- the whole level -------------------------------------------------------------------------------

TEST(KneeLevel, PlaysCleanlyToTheNextButtonWhichLeadsOnOnce) {
    Knee g;
    const testkit::Outcome o = g.play(testkit::kneeTable());
    ASSERT_TRUE(o.clean()) << o.summary();
    EXPECT_EQ(g.step(), code(Step::Finished));
    for (const char* heard :
         {"tweezers_on_tray.mp3", "item_dust.mp3", "injection_levels 2.mp3", "paper-rip.mp3", "Pen.mp3",
          "JOQ_Heart_Click.mp3", "snd_Hit_Stone.mp3", "cutter_1.mp3", "Remok_Screw_Fitting.mp3",
          "Stapler.mp3", "Page_Flip.mp3", "A_Scissor_Loop.mp3", "cheer_Quimble_Zestarra.mp3"}) {
        EXPECT_TRUE(g.h.saw("play", heard) || g.h.saw("loop", heard)) << heard;
    }
    // Four debris pieces and four stones, each taken by a pick-up of its own.
    EXPECT_EQ(g.heard("tweezers_on_tray.mp3"), 8);
    EXPECT_EQ(g.heard("Page_Flip.mp3"), 1);
    for (const engine::Sprite* slot : g.s().coverSlots) EXPECT_EQ(slot->opacity(), 253);
    for (const auto* zones : {&g.s().plate3_zones_1, &g.s().plate3_zones_2}) {
        for (const engine::Sprite* target : *zones) EXPECT_FALSE(target->isVisible()) << "closed away";
    }
    EXPECT_EQ(g.s().staple_count, 24);
    EXPECT_TRUE(g.h.missingFiles().empty());

    const Vec2 next = testkit::centreOf(*g.s().nextButton);
    g.h.tap(next);
    EXPECT_EQ(game::LEVELNO, 8);
    EXPECT_EQ(g.h.scene()->name(), "loading_screen");
}

TEST(KneeLevel, PlaysCleanlyUnderMischief) {
    expectCleanUnderMischief<Knee>([] { return testkit::kneeTable(); }, 6, 6);
}

TEST(KneeLevel, StorySevensIntroSkipsIntoTheKneeSurgery) {
    testkit::Harness h({.resources = BRACKENWOLD_RESOURCES});
    game::StoryManage = 7;
    game::open_check = 0;
    ASSERT_TRUE(h.open("StoryPart"));
    h.wait(1);
    const auto* intro = testkit::layerOf<game::StoryPart>(*h.scene());
    ASSERT_NE(intro, nullptr);
    h.tap(testkit::centreOf(intro->skipButton()));
    EXPECT_EQ(game::LEVELNO, 7);
    h.wait(1);
    EXPECT_EQ(h.scene()->name(), "KneeSurgery");
}

// --- the plucker ----------------------------------------------------------------------------------

// Caught at 1.3 s, still rising, the plucker stops there: let go, it flies home and rests there,
// and the first hint, due at 1.5 s, does not start under the finger.
TEST(KneeSteps, ThePluckerCaughtAsItRisesRestsAtHomeWithNoHintUnderTheFinger) {
    Knee g;
    g.h.wait(1.3);
    const Vec2 rising = g.onScreen(g.s().plucker->position());
    g.h.down(rising);
    EXPECT_EQ(g.step(), code(Step::DebrisInHand));
    g.h.wait(0.5);
    EXPECT_FALSE(g.s().hint_hand->isVisible());
    g.h.up();
    g.h.wait(2);
    EXPECT_EQ(g.s().plucker->position(), g.at({384, 74}));
    EXPECT_EQ(g.s().plucker->pictureName(), "Placker_ThumbKS.png");
    EXPECT_EQ(g.step(), code(Step::Debris));
    EXPECT_TRUE(g.s().hint_hand->isVisible()) << "the release brings the hint back while nothing is taken";
}

// Two pieces under the jaws in one move: one is taken, and the plucker makes one trip home.
TEST(KneeSteps, TwoPiecesUnderTheJawsGiveOneTripHome) {
    Knee g;
    ASSERT_TRUE(g.waitForTouch(Step::Debris, 3));
    g.h.wait(2);  // the plucker is on the panel
    g.layer().debris[1]->setPosition(g.s().debris[0]->position());
    const Vec2 jaws = g.s().debris[0]->position() - g.at({-120, 10});
    g.h.drag({g.onScreen(g.s().plucker->position()), g.onScreen(jaws)});
    EXPECT_EQ(g.s().pluck_count, 1);
    g.h.wait(2.5);
    EXPECT_EQ(g.s().plucker->position(), g.at({384, 74}));
    EXPECT_EQ(g.step(), code(Step::Debris));
    EXPECT_EQ(g.s().debris[1]->opacity(), 255) << "the second piece is still to be taken";
}

TEST(KneeSteps, AReleaseBringsTheHintBackOnlyWhileNothingIsTaken) {
    Knee g;
    ASSERT_TRUE(g.waitForTouch(Step::Debris, 3));
    g.h.wait(2);  // the plucker is on the panel
    g.h.down(g.onScreen(g.s().plucker->position()));
    g.h.up();
    g.h.wait(0.6);
    EXPECT_TRUE(g.s().hint_hand->isVisible());
    EXPECT_EQ(g.s().hint_from, g.at({407, 43}));

    const Vec2 jaws = g.s().debris[0]->position() - g.at({-120, 10});
    g.h.drag({g.onScreen(g.s().plucker->position()), g.onScreen(jaws)});
    ASSERT_EQ(g.s().pluck_count, 1);
    ASSERT_TRUE(g.waitForTouch(Step::Debris, 3));
    g.h.down(g.onScreen(g.s().plucker->position()));
    g.h.up();
    g.h.wait(1);
    EXPECT_FALSE(g.s().hint_hand->isVisible());
}

// While the lock holds a touch reaches only the corner buttons: the level button still opens the
// exit pop-up. No key ever does.
TEST(KneeSteps, TheLockLeavesOnlyTheCornerButtonsAndNoKeyIsHeard) {
    Knee g;
    ASSERT_TRUE(g.waitForTouch(Step::Debris, 3));
    g.layer().touch_lock = 1;
    g.h.tap(g.onScreen(g.s().plucker->position()));
    EXPECT_EQ(g.step(), code(Step::Debris));
    g.h.key();
    g.h.step();
    EXPECT_EQ(game::open_check, 0);
    EXPECT_FALSE(g.h.saw("play", "button_touch.mp3"));
    g.h.tap(testkit::centreOf(*g.s().levelButton));
    EXPECT_TRUE(g.h.saw("play", "button_touch.mp3"));
    EXPECT_NE(game::open_check, 0);
}

// --- the covers -------------------------------------------------------------------------------------

// Two spots under one finger open the pop-up for one of them; two pictures under one finger
// count one pick.
TEST(KneeSteps, OneSpotAndOnePictureATap) {
    Knee g;
    ASSERT_EQ(g.playUntil(Step::Covers).end, testkit::Outcome::End::Finished);
    ASSERT_TRUE(g.waitUntil([&g] { return g.s().touch_lock == 0 && g.s().spotHands[0]->isVisible(); }, 5));
    game::KneeSurgery& k = g.layer();
    k.coverSlots[2]->setPosition(k.coverSlots[0]->position());
    g.h.tap(g.onScreen(k.coverSlots[0]->position()));
    EXPECT_EQ(k.popupFlag, 1);
    EXPECT_EQ(k.coverSlots[0]->opacity(), 254);
    EXPECT_EQ(k.coverSlots[2]->opacity(), 255) << "the second spot is still free";
    EXPECT_EQ(k.picks, 0) << "the touch that opens the pop-up picks nothing";

    g.h.wait(1);
    k.pictures[1]->setPosition(k.pictures[0]->position());
    g.h.tap(testkit::centreOf(*k.pictures[0]));
    EXPECT_EQ(k.picks, 1);
    EXPECT_EQ(k.coverSlots[0]->opacity(), 253);
    EXPECT_EQ(k.coverSlots[1]->opacity(), 253) << "spot 1's crossed slots are covered together";
    EXPECT_EQ(k.popupFlag, 0);
}

// --- openers and screws -----------------------------------------------------------------------------

TEST(KneeSteps, BothOpenersUnderTheFingerOpenTheWoundOnce) {
    Knee g;
    ASSERT_EQ(g.playUntil(Step::OpenerTap).end, testkit::Outcome::End::Finished);
    ASSERT_TRUE(g.waitForTouch(Step::OpenerTap, 3));
    game::KneeSurgery& k = g.layer();
    k.opener_b->setPosition(k.opener_a->position());
    g.h.tap(testkit::centreOf(*k.opener_a));
    g.h.wait(1.2);
    EXPECT_EQ(g.heard("JOQ_Heart_Click.mp3"), 1);
    EXPECT_EQ(g.heard("pop_up_open.mp3"), 5) << "one for each of the four covers, one for the wound";
    EXPECT_EQ(g.step(), code(Step::FlapScissors));
}

// The driver over two waiting screws drives the set once: one visit, one departure, and the plate
// thumbnail C that comes next ends on the panel, not above the screen.
TEST(KneeSteps, TheDriverOverTwoScrewsDrivesTheSetOnce) {
    Knee g;
    ASSERT_EQ(g.playUntil(Step::FirstDriver).end, testkit::Outcome::End::Finished);
    ASSERT_TRUE(g.waitForTouch(Step::FirstDriver, 6));
    const game::KneeSurgery& k = g.s();
    const Vec2 between = (k.screws_1[0]->position() + k.screws_1[2]->position()) * 0.5f;
    g.h.drag({testkit::centreOf(*k.driver_thumb), g.onScreen(between)});
    EXPECT_EQ(g.step(), code(Step::PlateC));
    const int driven = static_cast<int>(std::count_if(
        k.screws_1.begin(), k.screws_1.end(), [](const engine::Sprite* s) { return s->opacity() == 254; }));
    EXPECT_EQ(driven, 1);
    g.h.wait(8);
    EXPECT_EQ(g.count("resume", "Remok_Screw_Fitting.mp3"), 1);
    EXPECT_EQ(k.driver_thumb->position(), g.at({374, -938}));
    EXPECT_EQ(k.plate1_thumb->position(), g.at({370, 70}));
    EXPECT_GT(k.plate1_thumb->scaleX(), 0) << "plate C's thumbnail is drawn at the design scale";
}

// The driver let go before it meets a screw: its loop stops, it flies home and hides, its
// thumbnail comes back and the hint to the screws starts again.
TEST(KneeSteps, ADriverLetGoEarlyStopsItsLoopAndTheHintComesBack) {
    Knee g;
    ASSERT_EQ(g.playUntil(Step::FirstDriver).end, testkit::Outcome::End::Finished);
    ASSERT_TRUE(g.waitForTouch(Step::FirstDriver, 6));
    const game::KneeSurgery& k = g.s();
    g.h.down(testkit::centreOf(*k.driver_thumb));
    ASSERT_EQ(g.step(), code(Step::FirstDriverInHand));
    EXPECT_FALSE(k.hint_hand->isVisible());
    g.h.up();
    EXPECT_EQ(g.step(), code(Step::FirstDriver));
    EXPECT_EQ(g.count("stop", "Remok_Screw_Fitting.mp3"), 1);
    EXPECT_EQ(g.count("resume", "Remok_Screw_Fitting.mp3"), 0);
    g.h.wait(1);
    EXPECT_EQ(k.driver->position(), g.at({372, 135}));
    EXPECT_FALSE(k.driver->isVisible());
    EXPECT_TRUE(k.driver_thumb->isVisible());
    EXPECT_TRUE(k.hint_hand->isVisible());
    EXPECT_EQ(k.hint_from, g.at({361, 29}));
    EXPECT_EQ(k.hint_to, g.at({436, 697}));
    for (const engine::Sprite* screw : k.screws_1) EXPECT_EQ(screw->opacity(), 255);
}

}  // namespace
