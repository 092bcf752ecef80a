// The arm surgery: played by the test player through touches alone, cleanly and under mischief,
// and the rules of its frame that a clean play does not reach: a released tool free again at
// once and the touch locked while it flies home, the banner kept through the germ game, and the
// driver's loop ended with its last screw.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/globals.h"
#include "engine/effects.h"
#include "shell/story_intro.h"
#include "tests/arm_fixture.h"
#include "tests/kit/harness.h"
#include "tests/kit/mischief.h"

namespace {

using game::code;
using testkit::Arm;
using testkit::Vec2;
using Step = game::ArmStep;

// --- the whole level -------------------------------------------------------------------------------

TEST(ArmLevel, PlaysCleanlyToTheNextButtonWhichLeadsOnOnce) {
    Arm g;
    const testkit::Outcome o = g.play(testkit::armTable());
    ASSERT_TRUE(o.clean()) << o.summary();
    EXPECT_EQ(g.step(), code(Step::Wrapping));
    g.h.wait(1.1);  // the cheer comes a second after the next button
    for (const char* heard :
         {"steotscope_heart_beat.mp3", "spray.mp3", "mouthgenerate.mp3", "clock.mp3", "drop.mp3",
          "maker_knife_cut.mp3", "drill_sound.mp3", "Screw_Fitting.mp3", "injection_levels11.mp3",
          "Stapler.mp3", "paper-rip.mp3", "cheer_Quimble_Zestarra.mp3"}) {
        EXPECT_TRUE(g.h.saw("play", heard) || g.h.saw("loop", heard)) << heard;
    }
    EXPECT_EQ(g.heard("metalhitsound.mp3"), 7 + 4);  // seven germs in the cylinder, four screws
    EXPECT_EQ(g.s().germsCaught, 7);
    for (const engine::Sprite* mark : g.s().stapleMarks) EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(g.s().plaster->pictureName(), "Plaster5qox.png");

    const Vec2 next = testkit::centreOf(*g.s().nextButton);
    g.h.tap(next);
    g.h.tap(next);
    EXPECT_EQ(game::LEVELNO, 7);
    EXPECT_EQ(g.h.scene()->name(), "loading_screen");
}

TEST(ArmLevel, FinishesUnderMischiefWithSeveralSeeds) {
    expectCleanUnderMischief<Arm>([] { return testkit::armTable(); }, 5, 6);
}

// --- the frame -------------------------------------------------------------------------------------

// Let go, a tool is free at once and the touch stays locked while it flies home: a quick second
// touch can neither drag it nor start a second flight, and the next pick-up after the wait works.
TEST(ArmFrame, AReleasedToolIsFreeAtOnceAndTheTouchWaitsForItsFlightHome) {
    Arm g;
    ASSERT_TRUE(g.waitForTouch(Step::Stethoscope, 5));
    const Vec2 thumb = testkit::centreOf(*g.s().scopeThumb);
    g.h.down(thumb);
    g.h.move(thumb + Vec2{0, 100});
    EXPECT_EQ(g.s().scopeThumb->opacity(), game::held::inHand);
    g.h.up();
    EXPECT_EQ(g.s().scopeThumb->opacity(), game::held::free);
    EXPECT_EQ(g.s().touchLock, 1);
    g.h.wait(0.1);
    g.h.down(thumb);
    g.h.move(g.s().scopeRing->position() + Vec2{60, -60});
    g.h.up();
    EXPECT_EQ(g.step(), code(Step::Stethoscope));
    g.h.wait(0.6);
    EXPECT_EQ(g.s().touchLock, 0);
    EXPECT_TRUE(g.s().scopeThumb->isVisible());
    EXPECT_TRUE(g.s().hintHand->isVisible());
    EXPECT_EQ(g.s().hintHand->rotation(), 0);  // the drag hint's turn of this level's leaning hand
    g.h.down(thumb);
    g.h.move(g.s().scopeRing->position() + Vec2{60, -60});
    g.h.up();
    EXPECT_EQ(g.step(), code(Step::Heartbeat));
}

// The roll let go near its ring and touched again at once: the second touch is refused, and
// once the lock opens the roll still goes on to its wrapping taps.
TEST(ArmFrame, TheRollLetGoNearItsRingCanStillBeWrapped) {
    Arm g;
    ASSERT_TRUE(g.playUntil(Step::Roll));
    const game::ArmsurgeryView& s = g.s();
    const Vec2 roll = testkit::centreOf(*s.roll);
    const Vec2 ring = s.toWorldSpace(s.rollRing->position());
    g.h.down(roll);
    g.h.move(ring + Vec2{0, 150});
    g.h.up();
    g.h.down(roll);
    g.h.move(ring);
    g.h.up();
    EXPECT_EQ(g.step(), code(Step::Roll));
    g.h.wait(0.7);
    EXPECT_EQ(s.roll->opacity(), game::held::free);
    g.h.down(testkit::centreOf(*s.roll));
    g.h.move(ring);
    g.h.up();
    ASSERT_TRUE(g.waitForTouch(Step::Wrap, 3));
    g.h.tap(testkit::centreOf(*s.roll));
    EXPECT_EQ(g.s().wrapCount, 1);
}

// A germ caught drops the next spit and wander alone: the banner keeper goes on every second.
TEST(ArmFrame, CatchingAGermKeepsTheBannerKeeperRunning) {
    Arm g;
    ASSERT_TRUE(g.playUntil(Step::GermGame));
    const testkit::Outcome o = g.play(testkit::endedWhen<game::ArmsurgeryView>(
        testkit::armTable(), [](const game::ArmsurgeryView& s) { return s.germsCaught == 1; }));
    ASSERT_EQ(o.end, testkit::Outcome::End::Finished) << o.summary();
    const int before = g.count("host", "bannerHeight");
    g.h.wait(3);
    EXPECT_GE(g.count("host", "bannerHeight"), before + 2);
}

// The driver's loop ends with the last screw, so that nothing can wake it later; the plate's tap
// hint then points the leaning hand straight down.
TEST(ArmFrame, TheDriversLoopStopsWithTheLastScrew) {
    Arm g;
    ASSERT_TRUE(g.playUntil(Step::PlateTap));
    EXPECT_TRUE(g.h.saw("stop", "Screw_Fitting.mp3"));
    EXPECT_FALSE(g.h.sounding(g.s().driverLoop));
    ASSERT_TRUE(g.waitUntil([&g] { return g.s().hintHand->isVisible(); }, 3));
    EXPECT_EQ(g.s().hintHand->rotation(), -150);
}

// Between holes the holer is in the hand with no finger on it: a touch anywhere lets it go home,
// free at once with the touch locked while it flies, and the next hole's ring waits for it.
TEST(ArmFrame, TheHolerLetGoBetweenHolesGoesOnWithTheNextHole) {
    Arm g;
    ASSERT_TRUE(g.playUntil(Step::Holer));
    const game::ArmsurgeryView& s = g.s();
    auto drilledTo = [&g](int holes) {
        return g.play(testkit::endedWhen<game::ArmsurgeryView>(
            testkit::armTable(), [holes](const game::ArmsurgeryView& a) { return a.holeCount == holes; }));
    };
    ASSERT_EQ(drilledTo(2).end, testkit::Outcome::End::Finished);
    ASSERT_TRUE(g.waitUntil([&s] { return s.holerThumb->opacity() == game::held::inHand; }, 5));
    EXPECT_TRUE(s.holeRings[2]->isVisible());
    EXPECT_EQ(s.touchLock, 0);

    g.h.tap(Vec2{150, 600});
    EXPECT_EQ(s.holerThumb->opacity(), game::held::free);
    EXPECT_EQ(s.touchLock, 1);
    EXPECT_FALSE(s.holeRings[2]->isVisible());
    g.h.wait(0.7);
    EXPECT_EQ(s.touchLock, 0);
    EXPECT_TRUE(s.holerThumb->isVisible());
    EXPECT_FALSE(s.holer->isVisible());
    EXPECT_EQ(g.step(), code(Step::Holer));

    ASSERT_EQ(drilledTo(3).end, testkit::Outcome::End::Finished);
    for (std::size_t k = 0; k < 2; ++k) EXPECT_FLOAT_EQ(s.holeMarks[k]->scaleX(), s.units.scale());
}

// A syringe dropped on another line's ring: the red flash for 3 s, the ring's own burst (with a
// chime only for the red syringe on the green ring), nothing counted, and at 5 s the syringe,
// the ring and its dot are back as they were, so that the game still ends.
TEST(ArmFrame, ASyringeOnAnotherLinesRingCostsAFlashAndAWait) {
    Arm g;
    ASSERT_TRUE(g.playUntil(Step::Injections));
    const game::ArmsurgeryView& s = g.s();
    const Vec2 syringeTip{-93, -60};
    const int chimes = g.heard("starTouch.mp3");
    for (const std::size_t ring : {std::size_t{2}, std::size_t{1}}) {  // the blue ring, then the green
        g.h.down(testkit::centreOf(*s.syringeThumbs[0]));
        g.h.move(s.toWorldSpace(s.lineRings[ring]->position() - syringeTip));
        g.h.up();
        EXPECT_EQ(s.syringeMode, 10);
        EXPECT_TRUE(s.redScreen->isVisible());
        EXPECT_EQ(s.syringeThumbs[0]->opacity(), game::held::used);
        g.h.wait(3.1);
        EXPECT_FALSE(s.redScreen->isVisible());
        EXPECT_EQ(g.heard("starTouch.mp3"), chimes + (ring == 1 ? 1 : 0));
        EXPECT_FALSE(g.h.sounding(s.syringeLoop));
        ASSERT_TRUE(g.waitForTouch(Step::Injections, 3));
        EXPECT_EQ(s.syringeMode, 1);
        EXPECT_EQ(s.injectionCount, 0);
        EXPECT_EQ(s.syringeThumbs[0]->opacity(), game::held::free);
        EXPECT_TRUE(s.syringeThumbs[0]->isVisible());
        EXPECT_TRUE(s.lineRings[ring]->isVisible());
        EXPECT_EQ(s.lineDots[ring]->scaleX(), 0);
    }
    const testkit::Outcome o = g.play(testkit::armTable());
    ASSERT_TRUE(o.clean()) << o.summary();
}

// She lies with her head at the top of the screen: through both her moods, as she breathes and
// flinches, no dark hair reaches the screen's top rows, where it would be cut off.
TEST(ArmLevel, HerHairStaysOnTheScreenInEveryMood) {
    std::unique_ptr<testkit::Harness> h;
    try {
        h = std::make_unique<testkit::Harness>(
            testkit::HarnessOptions{.resources = BRACKENWOLD_RESOURCES, .drawing = true});
    } catch (const testkit::NoDrawing& why) {
        GTEST_SKIP() << why.what();
    }
    ASSERT_TRUE(h->open("ArmsurgeryView"));
    engine::Skeleton& patient = *testkit::armOf(*h->scene())->patient;
    for (const char* mood : {"Sad", "Shocked"}) {
        patient.setAnimation(0, mood, true);
        int darkest = 255;
        // A loop of either mood lasts 4 s at her time scale; a frame every 0.1 s over it.
        for (int frame = 0; frame < 40; ++frame) {
            h->wait(0.1);
            const auto image = h->pixels();
            ASSERT_TRUE(image);
            // The top three rows across her head (the picture's first rows).
            for (int row = 0; row < 3; ++row) {
                for (int x = 200; x < 520; ++x) {
                    const std::size_t at =
                        (static_cast<std::size_t>(row) * static_cast<std::size_t>(image->width) +
                         static_cast<std::size_t>(x)) *
                        4;
                    darkest = std::min(
                        {darkest, int(image->rgba[at]), int(image->rgba[at + 1]), int(image->rgba[at + 2])});
                }
            }
        }
        EXPECT_GT(darkest, 90) << mood << ": her hair runs off the top of the screen";
    }
}

TEST(ArmLevel, StorySixsIntroSkipsIntoTheArmSurgery) {
    testkit::Harness h({.resources = BRACKENWOLD_RESOURCES});
    game::StoryManage = 6;
    game::open_check = 0;
    ASSERT_TRUE(h.open("StoryPart"));
    h.wait(1);
    const auto* intro = testkit::layerOf<game::StoryPart>(*h.scene());
    ASSERT_NE(intro, nullptr);
    h.tap(testkit::centreOf(intro->skipButton()));
    EXPECT_EQ(game::LEVELNO, 6);
    h.wait(1);
    EXPECT_EQ(h.scene()->name(), "ArmsurgeryView");
}

}  // namespace
