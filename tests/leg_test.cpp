// The leg surgery: played by the test player through touches alone, cleanly and under mischief,
// and the rules of its step machine that a clean play does not reach: the touch lock, the
// cutter's bar kept across a release, a germ that counts once however quickly it is tapped, a
// dropper move that meets two rashes, a tool held when the exit pop-up opens, and the scanner's
// release, which silences everything before its back sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/globals.h"
#include "shell/story_intro.h"
#include "tests/kit/mischief.h"
#include "tests/leg_fixture.h"

namespace {

using game::code;
using testkit::Leg;
using testkit::Vec2;
using Step = game::LegStep;

// --- the whole level -------------------------------------------------------------------------------

TEST(LegLevel, PlaysCleanlyToTheNextButtonWhichLeadsOnOnce) {
    Leg g;
    const testkit::Outcome o = g.play(testkit::legTable());
    ASSERT_TRUE(o.clean()) << o.summary();
    EXPECT_EQ(g.step(), code(Step::Finished));
    for (const char* heard :
         {"woodcreaking.mp3", "cream_squeez.mp3", "hammersound.mp3", "ice-block-drop.mp3",
          "targetDetected.mp3", "Pen.mp3", "drill 2.mp3", "Screw_Fitting.mp3", "Chocolate_Break.mp3",
          "Stapler.mp3", "paper-rip.mp3", "cheer_Quimble_Zestarra.mp3"}) {
        EXPECT_TRUE(g.h.saw("play", heard) || g.h.saw("loop", heard)) << heard;
    }
    EXPECT_EQ(g.heard("ice-block-drop.mp3"), 6);
    EXPECT_EQ(g.heard("drop.mp3"), 12);  // two for each of the six drops
    EXPECT_EQ(g.heard("Chocolate_Break.mp3"), 6);
    for (const engine::Sprite* mark : g.s().stitchMarks) EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(g.s().plasterWrap->pictureName(), "KVTJ_iPlaster_Ani8.png");

    const Vec2 next = testkit::centreOf(*g.s().nextButton);
    g.h.down(next);
    g.h.up();
    EXPECT_EQ(game::LEVELNO, 6);
    EXPECT_EQ(g.h.scene()->name(), "loading_screen");
}

TEST(LegLevel, StoryFivesIntroSkipsIntoTheLegSurgery) {
    testkit::Harness h({.resources = BRACKENWOLD_RESOURCES});
    game::StoryManage = 5;
    game::open_check = 0;
    ASSERT_TRUE(h.open("StoryPart"));
    h.wait(1);
    const auto* intro = testkit::layerOf<game::StoryPart>(*h.scene());
    ASSERT_NE(intro, nullptr);
    h.tap(testkit::centreOf(intro->skipButton()));
    EXPECT_EQ(game::LEVELNO, 5);
    h.wait(1);
    EXPECT_EQ(h.scene()->name(), "LegSurgery");
}

TEST(LegLevel, FinishesUnderMischiefWithSeveralSeeds) {
    expectCleanUnderMischief<Leg>([] { return testkit::legTable(); }, 6, 6);
}

// --- the frame of every touch ----------------------------------------------------------------------

TEST(LegFrame, TheFirstThumbnailAnswersOnlyOnceTheLockOpensASecondAfterItArrives) {
    Leg g;
    g.h.wait(1.2);  // the machine cutter has come, the lock is still set
    EXPECT_EQ(g.s().touchLock, 1);
    g.h.tap(testkit::centreOf(*g.s().machineCutterThumb));
    EXPECT_EQ(g.step(), code(Step::MachineCutter));
    EXPECT_FALSE(g.h.saw("play", "button_mathutaru_2.mp3"));
    g.h.wait(0.5);
    EXPECT_EQ(g.s().touchLock, 0);
    EXPECT_TRUE(g.s().hintHand->isVisible());
    g.h.down(testkit::centreOf(*g.s().machineCutterThumb));
    EXPECT_EQ(g.step(), code(Step::MachineCutterInHand));
    EXPECT_EQ(g.s().touchLock, 1);
    EXPECT_FALSE(g.s().hintHand->isVisible());
}

// A tool let go eases in on its way home: it first draws back and is still near where it was
// let go half-way through the flight, then lands home and hides.
TEST(LegFrame, ATrimmerLetGoEasesInOnItsWayHome) {
    Leg g;
    ASSERT_EQ(g.playUntil(Step::Trimmer).end, testkit::Outcome::End::Finished);
    ASSERT_TRUE(g.waitForTouch(Step::Trimmer, 4));
    const game::LegSurgery& s = g.s();
    g.h.down(testkit::centreOf(*s.trimmerThumb));
    g.h.move(g.onScreen(g.at({600, 600})));
    const Vec2 letGo = s.toolInUse->position();
    const float away = (letGo - s.toolHome).length();
    g.h.up();
    g.h.wait(0.25);
    EXPECT_GE((s.toolInUse->position() - s.toolHome).length(), 0.9f * away);
    g.h.wait(0.3);
    EXPECT_EQ(s.toolInUse->position(), s.toolHome);
    EXPECT_FALSE(s.toolInUse->isVisible());
}

TEST(LegFrame, TheCutterKeepsItsBarAcrossAReleaseAndTenMissesHurt) {
    Leg g;
    ASSERT_TRUE(g.waitForTouch(Step::MachineCutter, 3));
    const game::LegSurgery& s = g.s();
    const Vec2 onBranch = g.onScreen(s.branchDot->position() + Vec2{50, 75});
    g.h.down(testkit::centreOf(*s.machineCutterThumb));
    for (int i = 0; i < 10; ++i) g.h.move(g.onScreen(g.at({100, 300 + 10.0f * i})));
    EXPECT_EQ(g.heard("Pain.mp3"), 1);
    EXPECT_TRUE(s.redScreen->isVisible());
    for (int i = 0; i < 20; ++i) g.h.move(onBranch + Vec2{i % 2 == 0 ? 4.0f : -4.0f, 0});
    EXPECT_FALSE(s.redScreen->isVisible());
    const float cut = s.rubbingBar->percentage();
    EXPECT_NEAR(cut, 20 * 0.444f, 0.01f);
    g.h.up();
    EXPECT_EQ(g.step(), code(Step::MachineCutter));
    ASSERT_TRUE(g.waitForTouch(Step::MachineCutter, 2));
    EXPECT_TRUE(s.machineCutterThumb->isVisible());
    EXPECT_EQ(s.rubbingBar->percentage(), cut);
}

TEST(LegFrame, TheHairFadesOverTwoHundredAndThirtyOneStrokesAndTheNextEndsTheShave) {
    Leg g;
    ASSERT_EQ(g.playUntil(Step::Trimmer).end, testkit::Outcome::End::Finished);
    ASSERT_TRUE(g.waitForTouch(Step::Trimmer, 4));
    const game::LegSurgery& s = g.s();
    const Vec2 comb = g.onScreen(s.hair->position() - g.at({-40, 190}));
    g.h.down(testkit::centreOf(*s.trimmerThumb));
    for (int i = 0; i < 231; ++i) g.h.move(comb + Vec2{i % 2 == 0 ? 2.0f : -2.0f, 0});
    EXPECT_EQ(g.step(), code(Step::TrimmerInHand));
    EXPECT_EQ(s.hair->opacity(), 24);
    g.h.move(comb);
    EXPECT_EQ(g.step(), code(Step::Tube));
    EXPECT_EQ(s.hair->opacity(), 0);
    EXPECT_EQ(s.rubbingBar->percentage(), 100);
    g.h.up();  // the job is done: the lift flies nothing home
    EXPECT_EQ(g.step(), code(Step::Tube));
    EXPECT_FALSE(g.h.sounding(s.loopId));
}

// A held tool lets go as the exit pop-up opens, and nothing it does sounds under the pause.
TEST(LegFrame, TheBackKeyMidDragFliesTheMarkerHomeAndItDrawsNothingUnderThePopUp) {
    Leg g;
    ASSERT_EQ(g.playUntil(Step::Marker).end, testkit::Outcome::End::Finished);
    ASSERT_TRUE(g.waitForTouch(Step::Marker, 4));
    const game::LegSurgery& s = g.s();
    g.h.down(testkit::centreOf(*s.markerThumb));
    ASSERT_EQ(g.step(), code(Step::MarkerInHand));
    g.h.key();
    EXPECT_EQ(game::open_check, 1);
    EXPECT_EQ(g.step(), code(Step::Marker));
    g.h.move(g.onScreen(s.targetHand->position() + g.at({100, 130})));
    g.h.up();
    EXPECT_FALSE(g.h.saw("loop", "Pen.mp3"));
    EXPECT_EQ(s.markLine->percentage(), 0);
}

// The scanner let go early silences everything, its hum and all, before the back sound, which
// then sounds on.
TEST(LegFrame, TheScannerLetGoStopsEverySoundAndThenTheBackSoundPlays) {
    Leg g;
    const auto scannerDue =
        testkit::endedWhen<game::LegSurgery>(testkit::legTable(), [](const game::LegSurgery& s) {
            return s.stepCode == code(Step::Scanner) && s.itemCounter == 0 && s.touchLock == 0;
        });
    ASSERT_EQ(g.play(scannerDue).end, testkit::Outcome::End::Finished);
    const game::LegSurgery& s = g.s();
    ASSERT_TRUE(g.waitUntil([&s] { return s.scannerThumb->runningActions() == 0; }, 2));
    g.h.down(testkit::centreOf(*s.scannerThumb));
    ASSERT_EQ(g.step(), code(Step::ScannerInHand));
    g.h.move(g.onScreen(g.at({300, 500})));
    g.h.clearEvents();
    g.h.up();
    g.h.wait(0.6);
    const std::vector<testkit::Event>& events = g.h.events();
    const auto back = std::find_if(events.begin(), events.end(), [](const testkit::Event& e) {
        return e.kind == "play" && e.name == "Pachhu_gayu.mp3";
    });
    ASSERT_NE(back, events.end()) << "the back sound plays";
    EXPECT_TRUE(std::any_of(events.begin(), back, [](const testkit::Event& e) { return e.kind == "stop"; }))
        << "what sounded stops first";
    EXPECT_FALSE(std::any_of(back, events.end(), [](const testkit::Event& e) { return e.kind == "stop"; }))
        << "and nothing stops after it";
    EXPECT_EQ(g.step(), code(Step::Scanner));
}

// A touch on the level button goes on to the step, as every corner-button touch does: with the
// cutter's thumbnail under the button, the touch opens the exit pop-up and takes the cutter, and
// then lets go of it at once.
TEST(LegFrame, ALevelButtonTouchThatOpensTheExitPopUpStillReachesTheStepAndLetsGo) {
    Leg g;
    ASSERT_TRUE(g.waitForTouch(Step::MachineCutter, 3));
    const Vec2 button = g.s().levelButton->position();
    g.layer().machineCutterThumb->setPosition(button);
    g.h.down(g.onScreen(button));
    EXPECT_EQ(game::open_check, 1);
    EXPECT_TRUE(g.h.saw("play", "button_mathutaru_2.mp3")) << "the cutter was taken";
    EXPECT_TRUE(g.h.saw("play", "Pachhu_gayu.mp3")) << "and is on its way home";
    EXPECT_EQ(g.step(), code(Step::MachineCutter));
    g.h.up();
    EXPECT_EQ(g.step(), code(Step::MachineCutter));
}

// --- the rash pop-up ---------------------------------------------------------------------------------

// Rashes 1 and 4 lie one above the other: a probe between them meets both, and only the first
// counts, so each still gets its own drop and burst.
TEST(LegRashes, ADropperMoveOverTwoRashesTreatsOnlyTheFirst) {
    Leg g;
    ASSERT_EQ(g.playUntil(Step::Dropper).end, testkit::Outcome::End::Finished);
    ASSERT_TRUE(g.waitForTouch(Step::Dropper, 3));
    const game::LegSurgery& s = g.s();
    const Vec2 first = s.rashPopup->toWorldSpace(s.rashes[0]->position());
    const Vec2 fourth = s.rashPopup->toWorldSpace(s.rashes[3]->position());
    const Vec2 between{(first.x + fourth.x) / 2, (first.y + fourth.y) / 2};
    g.h.down(testkit::centreOf(*s.dropper));
    ASSERT_EQ(g.step(), code(Step::DropperInHand));
    g.h.move(between + g.at({0, 80}));
    ASSERT_EQ(g.step(), code(Step::Drop));
    EXPECT_EQ(s.rashIndex, 1);
    EXPECT_EQ(s.rashes[0]->opacity(), game::SpotDone);
    EXPECT_EQ(s.rashes[3]->opacity(), game::SpotToDo);
    g.h.up();
    const testkit::Outcome o = g.play(testkit::legTable());
    EXPECT_TRUE(o.clean()) << o.summary();
}

// A germ takes a while to shrink: a quick second tap on it must not count it again, or the hunt
// would end with germs alive.
TEST(LegRashes, AGermTappedTwiceCountsOnce) {
    Leg g;
    const auto allDropped = testkit::endedWhen<game::LegSurgery>(
        testkit::legTable(), [](const game::LegSurgery& s) { return s.germs[5]->isVisible(); });
    ASSERT_EQ(g.play(allDropped).end, testkit::Outcome::End::Finished);
    const game::LegSurgery& s = g.s();
    ASSERT_TRUE(g.waitUntil([&s] { return s.touchLock == 0; }, 3));
    const Vec2 germ = testkit::centreOf(*s.germs[0]);
    g.h.tap(germ);
    g.h.tap(germ);
    g.h.tap(germ);
    EXPECT_EQ(s.itemCounter, 1);
    for (std::size_t i = 1; i < 5; ++i) g.h.tap(testkit::centreOf(*s.germs[i]));
    EXPECT_EQ(g.step(), code(Step::Germs)) << "one germ is still alive";
    g.h.tap(testkit::centreOf(*s.germs[5]));
    EXPECT_EQ(g.step(), code(Step::ClosingTaps));
    EXPECT_EQ(g.count("play", "germs_out_1.mp3") + g.count("play", "germs_out_2.mp3") +
                  g.count("play", "germs_out_3.mp3") + g.count("play", "germs_out_4.mp3"),
              6);
}

// --- the closing and the stitches -------------------------------------------------------------------

TEST(LegClosing, TheSecondOpenerThumbnailHidesASecondAfterItLandsOnThePanel) {
    Leg g;
    ASSERT_EQ(g.playUntil(Step::ClosingTaps).end, testkit::Outcome::End::Finished);
    const game::LegSurgery& s = g.s();
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(g.waitForTouch(Step::ClosingTaps));
        g.h.tap(testkit::centreOf(*s.placedOpener));
    }
    // In place on the panel after 0.1 s, it stays hidden for a second, then shows.
    g.h.wait(1.05);
    EXPECT_FALSE(s.secondOpenerThumb->isVisible());
    g.h.wait(0.1);
    EXPECT_TRUE(s.secondOpenerThumb->isVisible());
}

// --- the stitches ------------------------------------------------------------------------------------

TEST(LegStitches, TheGunNeverRisesAboveWherePlacedAndALiftKeepsTheMarks) {
    Leg g;
    ASSERT_EQ(g.playUntil(Step::StitchSweep).end, testkit::Outcome::End::Finished);
    const game::LegSurgery& s = g.s();
    ASSERT_TRUE(g.waitUntil([&s] { return s.touchLock == 0; }, 3));
    ASSERT_EQ(s.stitchGunState, static_cast<int>(game::StitchGunState::Placed));
    const Vec2 gun = testkit::centreOf(*s.toolInUse);
    g.h.down(gun);
    ASSERT_EQ(s.stitchGunState, static_cast<int>(game::StitchGunState::Sweeping));
    g.h.move(gun + g.at({0, 200}));
    EXPECT_LT(s.toolInUse->position().y, g.at({0, 603.042236f}).y);
    for (float y = 0; y < 160; y += 8) g.h.move(gun - Vec2{0, y});
    auto marksShown = [&s] {
        return std::count_if(s.stitchMarks.begin(), s.stitchMarks.end(),
                             [](const engine::Sprite* m) { return m->isVisible(); });
    };
    const auto shown = marksShown();
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 10);
    g.h.up();
    EXPECT_EQ(s.stitchGunState, static_cast<int>(game::StitchGunState::Placed));
    EXPECT_EQ(marksShown(), shown);
    EXPECT_FALSE(g.h.sounding(s.loopId));
    const testkit::Outcome o = g.play(testkit::legTable());
    EXPECT_TRUE(o.clean()) << o.summary();
}

}  // namespace
