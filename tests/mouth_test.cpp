// The mouth surgery: played by the test player through touches alone, cleanly and under
// mischief, and the rules of its frame that a clean play does not reach: the injection's loop
// ended by an early release, the first tap held for its second, a box tooth let go outside its
// gap, the gun let go during the sweep, and story 8's intro leading in; and the braces wire on the
// panel drawn as large as the button pad beside it.

#include <gtest/gtest.h>

#include "app/globals.h"
#include "shell/story_intro.h"
#include "tests/kit/drawn.h"
#include "tests/kit/mischief.h"
#include "tests/mouth_fixture.h"

namespace {

using game::code;
using testkit::Mouth;
using testkit::Vec2;
using Step = game::MouthStep;

// --- the whole level -------------------------------------------------------------------------------

TEST(MouthLevel, PlaysCleanlyToTheNextButtonWhichLeadsOnOnce) {
    Mouth g;
    const testkit::Outcome o = g.play(testkit::mouthTable());
    ASSERT_TRUE(o.clean()) << o.summary();
    EXPECT_EQ(g.step(), code(Step::Healing));
    g.h.wait(1.1);  // the cheer comes a second after the next button
    for (const char* heard : {"tube.mp3",
                              "brushsoundnew2.mp3",
                              "tweezers_close_on_thorm.mp3",
                              "spray.mp3",
                              "Geams_Kill.mp3",
                              "pour_oil_to_car.mp3",
                              "starTouch.mp3",
                              "ouchh_sound.mp3",
                              "clock.mp3",
                              "put_on_tray_metal.mp3",
                              "injection_levels11.mp3",
                              "JOQ_cotton_rub.mp3",
                              "JOQ_snd_liquidsuck.mp3",
                              "Effect_water.mp3",
                              "Gurglingsoundeffect.mp3",
                              "splash_on_water.mp3",
                              "cotton.mp3",
                              "drop.mp3",
                              "Stapler.mp3",
                              "cheer_Quimble_Zestarra.mp3"}) {
        EXPECT_TRUE(g.h.saw("play", heard) || g.h.saw("loop", heard)) << heard;
    }
    const game::MouthSurgeryView& s = g.s();
    EXPECT_EQ(g.heard("ouchh_sound.mp3"), 2);  // only teeth 2 and 4 cry
    EXPECT_EQ(s.cavitiesFilled, 4);
    EXPECT_EQ(s.brokenPulled, 5);
    EXPECT_EQ(s.boxTeethFitted, 5);
    EXPECT_EQ(s.ringButtonsPlaced, 5);
    EXPECT_EQ(s.stitchesMade, 11);
    for (const engine::Sprite* gap : s.toothGaps) EXPECT_TRUE(gap->isVisible());
    EXPECT_EQ(s.patient->animation(0), "Normal");
    EXPECT_TRUE(g.h.soundingLoops().empty());

    const Vec2 next = testkit::centreOf(*s.nextButton);
    g.h.tap(next);
    g.h.tap(next);
    EXPECT_EQ(game::LEVELNO, 9);
    EXPECT_EQ(g.h.scene()->name(), "loading_screen");
}

TEST(MouthLevel, FinishesUnderMischiefWithSeveralSeeds) {
    expectCleanUnderMischief<Mouth>([] { return testkit::mouthTable(); }, 4, 6);
}

TEST(MouthLevel, StoryEightsIntroSkipsIntoTheMouthSurgery) {
    testkit::Harness h({.resources = BRACKENWOLD_RESOURCES});
    game::StoryManage = 8;
    game::open_check = 0;
    ASSERT_TRUE(h.open("StoryPart"));
    h.wait(1);
    const auto* intro = testkit::layerOf<game::StoryPart>(*h.scene());
    ASSERT_NE(intro, nullptr);
    h.tap(testkit::centreOf(intro->skipButton()));
    EXPECT_EQ(game::LEVELNO, 8);
    h.wait(1);
    EXPECT_EQ(h.scene()->name(), "MouthSurgeryView");
}

// --- the frame -------------------------------------------------------------------------------------

// The first tap makes the boxer show his dirty mouth; a second tap in that second does nothing,
// and only then does a tap open the mouth. The leaning hint hand points straight down onto the
// boxer, and unturned along the tube's drag.
TEST(MouthFrame, TheFirstTapHoldsTheNextForASecond) {
    Mouth g;
    ASSERT_TRUE(g.waitForTouch(Step::TapPatient, 2));
    const Vec2 boxer = g.s().toWorldSpace(g.s().tapPoint);
    g.h.tap(boxer);
    EXPECT_EQ(g.step(), code(Step::FirstTapDone));
    EXPECT_EQ(g.s().patient->animation(0), "Dirty Mouth");
    g.h.wait(0.3);
    g.h.tap(boxer);
    EXPECT_EQ(g.step(), code(Step::FirstTapDone));
    EXPECT_FALSE(g.h.saw("play", "pop_up_open.mp3"));
    ASSERT_TRUE(g.waitForTouch(Step::OpenMouth, 1));
    EXPECT_TRUE(g.s().hintHand->isVisible());
    EXPECT_EQ(g.s().hintHand->rotation(), -150);
    g.h.tap(boxer);
    EXPECT_EQ(g.step(), code(Step::Tube));
    EXPECT_TRUE(g.h.saw("play", "pop_up_open.mp3"));
    ASSERT_TRUE(g.waitUntil([&g] { return g.s().hintHand->isVisible(); }, 3));
    EXPECT_EQ(g.s().hintHand->rotation(), 0);
}

// The injection let go before it reaches the throat: its loop ends with the release, so that the
// exit pop-up's No, which wakes what it paused, cannot start it again.
TEST(MouthFrame, AnInjectionLetGoEarlyStopsItsLoop) {
    Mouth g;
    ASSERT_TRUE(g.playUntil(Step::Injection));
    const game::MouthSurgeryView& s = g.s();
    const Vec2 needle = testkit::centreOf(*s.injection);
    g.h.down(needle);
    g.h.move(needle + Vec2{0, 60});
    const std::uint32_t loop = s.injectionLoop;
    g.h.up();
    EXPECT_EQ(g.step(), code(Step::Injection));
    EXPECT_FALSE(g.h.sounding(loop));
    g.h.wait(0.7);
    EXPECT_EQ(s.injection->opacity(), game::held::free);
    EXPECT_EQ(s.touchLock, 0);
    g.h.key();
    g.h.wait(0.2);
    const auto no = testkit::exitPopupNo(&s);
    ASSERT_TRUE(no.has_value());
    g.h.tap(*no);
    g.h.wait(0.2);
    EXPECT_FALSE(g.h.sounding(loop));
    EXPECT_TRUE(g.h.soundingLoops().empty());
}

// A key pressed while the brush is held opens the exit pop-up: the moves after it do no work
// behind the pop-up, the lift still sends the brush home, and No wakes no loop of the brush.
TEST(MouthFrame, UnderTheExitPopUpTheHeldBrushDoesNoWork) {
    Mouth g;
    ASSERT_TRUE(g.playUntil(Step::Brush));
    const game::MouthSurgeryView& s = g.s();
    const engine::Sprite& upper = *s.toothDirt[0];
    const Vec2 onDirt = upper.parent()->toWorldSpace(upper.position() + Vec2{100, 0});
    g.h.down(testkit::centreOf(*s.brushThumb));
    g.h.key();
    for (int i = 0; i < 20; ++i) g.h.move(onDirt + Vec2{static_cast<float>(i % 2) * 8, 0});
    EXPECT_EQ(upper.opacity(), 255);
    EXPECT_EQ(s.bar->percentage(), 0);
    g.h.up();
    EXPECT_EQ(g.step(), code(Step::Brush));
    g.h.wait(0.2);
    const auto no = testkit::exitPopupNo(&s);
    ASSERT_TRUE(no.has_value());
    g.h.tap(*no);
    g.h.wait(0.2);
    EXPECT_FALSE(g.h.sounding(s.brushLoop));
}

// A box tooth let go outside its own gap: its ring goes out, it flies back into the box and may
// be taken again once the tap hint comes back.
TEST(MouthFrame, ABoxToothLetGoOutsideItsGapGoesBackToTheBox) {
    Mouth g;
    ASSERT_TRUE(g.playUntil(Step::BoxTooth));
    const game::MouthSurgeryView& s = g.s();
    const engine::Sprite& third = *s.boxTeeth[2];
    const Vec2 home = third.position();
    const Vec2 from = testkit::centreOf(third);
    g.h.down(from);
    EXPECT_EQ(s.chosenBoxTooth, 3);
    EXPECT_TRUE(s.toothRings[2]->isVisible());
    // over the gap of tooth 1, which is not its own
    g.h.move(s.toothGaps[0]->parent()->toWorldSpace(s.toothGaps[0]->position()));
    EXPECT_EQ(g.step(), code(Step::BoxTooth) + 1);
    g.h.up();
    EXPECT_EQ(g.step(), code(Step::BoxTooth));
    EXPECT_FALSE(s.toothRings[2]->isVisible());
    g.h.wait(0.7);
    EXPECT_EQ(third.position(), home);
    EXPECT_EQ(third.opacity(), game::held::free);
    EXPECT_EQ(s.touchLock, 0);
    EXPECT_EQ(s.chosenBoxTooth, 0);
    EXPECT_TRUE(s.hintHand->isVisible());
    EXPECT_FALSE(s.toothGaps[0]->isVisible());
}

// The gun let go during the sweep: the stapling stops, the gun stays on the lip, and a new touch
// on it goes on from the stitches already made.
TEST(MouthFrame, TheGunLetGoDuringTheSweepStaysAndGoesOn) {
    Mouth g;
    ASSERT_TRUE(g.playUntil(Step::GunTap));
    const game::MouthSurgeryView& s = g.s();
    const Vec2 gun = testkit::centreOf(*s.gun);
    g.h.down(gun);
    for (int i = 1; i <= 8; ++i) g.h.move(gun - Vec2{12.0f * static_cast<float>(i), 0});
    const int made = s.stitchesMade;
    EXPECT_GT(made, 0);
    const Vec2 left = testkit::centreOf(*s.gun);
    g.h.up();
    EXPECT_EQ(g.step(), code(Step::GunTap));
    EXPECT_EQ(s.gun->opacity(), game::held::free);
    EXPECT_FALSE(g.h.sounding(s.staplerLoop));
    EXPECT_EQ(testkit::centreOf(*s.gun), left);
    g.h.wait(0.2);
    g.h.down(left);
    for (int i = 1; i <= 30; ++i) g.h.move(left - Vec2{10.0f * static_cast<float>(i), 0});
    g.h.up();
    EXPECT_EQ(s.stitchesMade, 11);
    EXPECT_EQ(g.step(), code(Step::Healing));
}

// A tap on the gun let go before its first stitch brings no hint back: the gun lying on the lip
// is all the child sees, and sweeping it finishes the level.
TEST(MouthFrame, TheGunTappedAndLetGoBeforeAStitchIsSweptOnWithoutAHint) {
    Mouth g;
    ASSERT_TRUE(g.playUntil(Step::GunTap));
    const game::MouthSurgeryView& s = g.s();
    g.h.tap(testkit::centreOf(*s.gun));
    g.h.wait(0.5);
    EXPECT_EQ(g.step(), code(Step::GunTap));
    EXPECT_EQ(s.stitchesMade, 0);
    EXPECT_FALSE(testkit::showsOnScreen(*s.hintHand));
    const testkit::Outcome o = g.play(testkit::mouthTable());
    EXPECT_TRUE(o.clean()) << o.summary();
}

// --- pictures --------------------------------------------------------------------------------------

TEST(MouthArt, TheBracesWireOnThePanelFillsItsPlaceAsTheButtonPadDoes) {
    Mouth g;
    for (const engine::Sprite* thumb : {g.s().ringThumb, g.s().ringButtonThumb}) {
        const engine::Rect box = testkit::screenBox(*thumb);
        const testkit::Drawn drawn = testkit::drawnOf(*thumb);
        ASSERT_TRUE(drawn.any()) << thumb->pictureName();
        // A thin wire across its place reads as a scratch on the panel, not as a tool to take.
        EXPECT_GT(drawn.top - drawn.bottom, 0.85f * box.size.height) << thumb->pictureName();
        EXPECT_GT(drawn.right - drawn.left, 0.85f * box.size.width) << thumb->pictureName();
    }
}

}  // namespace
