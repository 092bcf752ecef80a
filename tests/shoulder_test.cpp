// The shoulder surgery: its examination played by the test player through touches alone,
// cleanly and under mischief, and the rules of its step machine that a clean play does not reach.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/hand_mischief.h"
#include "tests/shoulder_fixture.h"

namespace {

using game::code;
using game::Shoulder_surgery;
using testkit::Shoulder;
using testkit::Vec2;
using Step = game::ShoulderStep;

TEST(ShoulderExamination, PlaysCleanlyFromTheHammerToTheGel) {
    Shoulder g;
    const testkit::Outcome o = g.playUntil(Step::GelWaiting);
    EXPECT_TRUE(o.clean()) << o.summary();
    // The child tapped the points in turn: two without pain, then the painful third.
    EXPECT_EQ(g.s().hammerHits, 3);
    for (const engine::Sprite* point : {g.s().redPoints[0], g.s().redPoints[1], g.s().redPoints[2]}) {
        EXPECT_EQ(point->opacity(), 250);
    }
    EXPECT_TRUE(g.h.saw("play", "ouchh_sound.mp3"));
    EXPECT_TRUE(g.h.saw("loop", "targetDetected.mp3"));
    EXPECT_TRUE(g.h.saw("play", "injection_levels11.mp3"));
    EXPECT_EQ(g.s().injectionThumb->pictureName(), "injection_use_0004qox.png");
}

TEST(ShoulderExamination, FinishesUnderMischiefWithSeveralSeeds) {
    expectCleanUnderMischief<Shoulder>([] { return testkit::shoulderTableUntil(Step::GelWaiting); }, 8, 4);
}

TEST(ShoulderExamination, ThePainfulTapHandsOverToTheXrayAndStaysThere) {
    // The hammer goes home as the thumbnail ends the test, in the same frame: the hand-over
    // must not be undone by the swing's end.
    Shoulder g;
    ASSERT_TRUE(g.waitFor(Step::HammerWaiting));
    g.h.wait(1);
    g.h.down(testkit::centreOf(*g.s().hammerThumb));
    g.h.move(g.at({339.2f, 635.3f}));
    EXPECT_EQ(g.step(), code(Step::HammerSwing));
    g.h.up();
    EXPECT_TRUE(g.waitFor(Step::XrayWaiting, 4));
    g.h.wait(2);
    EXPECT_EQ(g.step(), code(Step::XrayWaiting));
    EXPECT_TRUE(g.s().xrayThumb->isVisible());
}

TEST(ShoulderExamination, AToolCaughtWhileItRisesFliesBackToItsPanelPlace) {
    Shoulder g;
    // The panel is in at 0.8 s; the hammer rises for the next 0.8 s. The child touches it as
    // soon as it peeps over the bottom edge.
    const float spotY = g.at(game::shoulder::panelSpot).y;
    while (g.s().hammerThumb->position().y < 20 && g.h.seconds() < 3) g.h.step();
    ASSERT_EQ(g.step(), code(Step::HammerWaiting));
    ASSERT_LT(g.s().hammerThumb->position().y, spotY - 5);
    g.h.down(testkit::centreOf(*g.s().hammerThumb));
    EXPECT_EQ(g.step(), code(Step::HammerInHand));
    EXPECT_EQ(g.s().savedPosition, g.at(game::shoulder::panelSpot));
    g.h.up();
    EXPECT_EQ(g.step(), code(Step::FlyBack));
    EXPECT_TRUE(g.waitFor(Step::HammerWaiting, 1));
    g.h.wait(1);
    EXPECT_EQ(g.s().hammerThumb->position(), g.at(game::shoulder::panelSpot));
    EXPECT_TRUE(g.s().hammerThumb->isVisible());
}

TEST(ShoulderExamination, ATappedPointStaysHiddenAndAReleaseHidesThePoints) {
    Shoulder g;
    ASSERT_TRUE(g.waitFor(Step::HammerWaiting));
    g.h.wait(1);
    const Vec2 thumb = testkit::centreOf(*g.s().hammerThumb);
    // Point 1 does not hurt: the hammer swings, goes home, and the hammer waits again.
    g.h.down(thumb);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(g.s().redPoints[i]->isVisible());
    g.h.move(g.at({77.6f, 713.7f}));
    EXPECT_EQ(g.step(), code(Step::HammerSwing));
    g.h.up();
    EXPECT_EQ(g.step(), code(Step::HammerSwing)) << "a release during the swing does nothing";
    EXPECT_FALSE(g.h.saw("play", "ouchh_sound.mp3"));
    EXPECT_TRUE(g.waitFor(Step::HammerWaiting, 2));
    EXPECT_EQ(g.s().redPoints[0]->opacity(), 250);
    g.h.wait(0.2);
    // Only the points not yet tapped show at the next pick-up, and a release hides them again.
    g.h.down(thumb);
    EXPECT_FALSE(g.s().redPoints[0]->isVisible());
    EXPECT_TRUE(g.s().redPoints[1]->isVisible());
    EXPECT_TRUE(g.s().redPoints[2]->isVisible());
    g.h.up();
    EXPECT_FALSE(g.s().redPoints[1]->isVisible());
    EXPECT_FALSE(g.s().redPoints[2]->isVisible());
    EXPECT_TRUE(g.waitFor(Step::HammerWaiting, 1));
    EXPECT_TRUE(g.s().hintHand->isVisible()) << "the hint comes back with the hammer";
}

TEST(ShoulderExamination, TheXrayWindowShowsOnlyWhileTheLensMoves) {
    Shoulder g;
    ASSERT_EQ(g.playUntil(Step::XrayWaiting).end, testkit::Outcome::End::Finished);
    g.h.wait(1);
    g.h.down(testkit::centreOf(*g.s().xrayThumb));
    EXPECT_FALSE(g.s().skeleton->isVisible()) << "the window opens at the first move";
    g.h.move(g.at({300, 400}));
    EXPECT_TRUE(g.s().skeleton->isVisible());
    EXPECT_TRUE(g.s().xray.body->isVisible());
    EXPECT_EQ(g.s().xray.lens->position(), g.at({300, 400}));
    g.h.up();
    EXPECT_FALSE(g.s().skeleton->isVisible());
    EXPECT_FALSE(g.s().xray.lens->isVisible());
    EXPECT_FALSE(g.s().xray.body->isVisible());
    EXPECT_TRUE(g.waitFor(Step::XrayWaiting, 1));
}

TEST(ShoulderExamination, TheLensFliesHomeInTheMachineOnceTheFractureIsFound) {
    Shoulder g;
    ASSERT_EQ(g.playUntil(Step::XrayWaiting).end, testkit::Outcome::End::Finished);
    g.h.wait(1);
    g.h.down(testkit::centreOf(*g.s().xrayThumb));
    const Vec2 found = g.s().xrayTarget->position();
    g.h.move(g.s().toWorldSpace(found));
    ASSERT_EQ(g.step(), code(Step::FractureFound));
    g.h.wait(0.75);  // halfway home
    const Vec2 lens = g.s().xray.lens->position();
    const Vec2 machine = g.s().xrayInUse->position();
    EXPECT_GT(std::abs(lens.y - found.y), 50) << "the lens does not stay on the skin";
    EXPECT_NEAR(lens.x, machine.x, 0.01);
    EXPECT_NEAR(lens.y, machine.y, 0.01);
}

TEST(ShoulderRoutines, TheCalendarTurnsPagesTwoToElevenAndHandsOverToTheScissors) {
    Shoulder g;
    g.h.wait(2);
    // As the sticker step's done button leaves it: the calendar open, the step code 78.
    Shoulder_surgery& m = g.m();
    m.stepCode = code(Step::Calendar);
    m.calendar.open();
    g.h.wait(0.7);
    g.h.clearEvents();
    m.calenderAction(0);
    std::set<std::size_t> shown;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        g.h.step();
        for (std::size_t k = 0; k < m.calendar.pages; ++k) {
            if (m.calendar.page[k]->isVisible()) shown.insert(k + 1);
            EXPECT_EQ(m.calendar.page[k]->isVisible(), m.calendar.date[k]->isVisible()) << "page " << k + 1;
        }
    }
    EXPECT_EQ(shown, (std::set<std::size_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    int flips = 0;
    for (const testkit::Event& e : g.h.events()) flips += e.kind == "play" && e.name == "Page_Flip.mp3";
    EXPECT_EQ(flips, 1);
    // The close, as date 11 has folded: a burst on the wound's spot, the calendar shrinks away,
    // and the scissors come.
    g.h.step(2);
    ASSERT_NE(m.stepBurst, nullptr);
    EXPECT_EQ(m.stepBurst->position(), m.redPoints[2]->position());
    EXPECT_TRUE(g.waitFor(Step::ScissorsWaiting, 1.5));
    EXPECT_EQ(m.calendar.layer->scaleX(), 0);
    EXPECT_EQ(m.calendar.backdrop->opacity(), 0);
    g.h.wait(1);
    EXPECT_EQ(m.scissorsPanel->position(), g.at(game::shoulder::panelSpot));
}

TEST(ShoulderRoutines, TheScrewChainDrivesScrewsTwoToFourAndEndsTheDriver) {
    Shoulder g;
    g.h.wait(2);
    Shoulder_surgery& m = g.m();
    // Nothing happens but from holes 2 to 4.
    for (const int hole : {0, 1, 5}) {
        m.holeIndex = hole;
        m.ScrewManage(0);
        EXPECT_EQ(m.holeIndex, hole);
    }
    std::array<float, 4> before{};
    for (std::size_t k = 0; k < 4; ++k) before[k] = m.screws[k]->position().y;
    m.stepCode = code(Step::ScrewsTurning);
    m.holeIndex = 2;
    m.ScrewManage(0);
    EXPECT_TRUE(g.h.saw("loop", "K619_screw_rotate.mp3"));
    g.h.wait(3 * 1.2 + 0.1);
    // The chain leaves hole index 5 and calls the driver step's end, which writes 6.
    EXPECT_EQ(m.holeIndex, 6);
    EXPECT_EQ(m.stepCode, code(Step::ClosingTaps));
    EXPECT_FLOAT_EQ(before[0] - m.screws[0]->position().y, 0) << "screw 1 is the driver step's own";
    EXPECT_FLOAT_EQ(before[1] - m.screws[1]->position().y, 9);
    EXPECT_FLOAT_EQ(before[2] - m.screws[2]->position().y, 13);
    EXPECT_FLOAT_EQ(before[3] - m.screws[3]->position().y, 13);
    EXPECT_EQ(m.screws[3]->pictureName(), "scru_3.png");
    EXPECT_EQ(m.driverAtHole[0]->position(), g.at({881.2f, 628.3f}));
    EXPECT_TRUE(g.h.soundingLoops().empty());
}

TEST(ShoulderScene, KeysDoNothingAndTheLevelButtonOpensTheExitPopUpOnce) {
    Shoulder g;
    g.h.wait(2);
    g.h.key();
    g.h.step(2);
    EXPECT_EQ(game::open_check, 0);
    // The next button waits off screen: nothing there to touch.
    g.h.tap(g.at({764, 718.4f}));
    EXPECT_EQ(g.h.scene()->name(), "Shoulder_surgery");
    g.h.tap(testkit::centreOf(*g.s().buttons.level));
    EXPECT_EQ(game::open_check, 1);
    EXPECT_TRUE(g.h.saw("play", "button_touch.mp3"));
    game::open_check = 0;
}

TEST(ShoulderScene, TheNextButtonOnScreenHandsOverOnceForTwoTouchesInOneFrame) {
    Shoulder g;
    g.h.wait(2);
    // As the finale leaves it: on screen, untouched. Two touches reach the scene before the
    // level-end screen replaces it; only the first may count.
    Shoulder_surgery& m = g.m();
    m.buttons.next->setPosition(g.at({384, 718.4f}));
    const Vec2 p = m.toWorldSpace(m.buttons.next->position());
    const engine::Touch touch{.location = p, .previous = p, .start = p};
    m.touchBegan(touch);
    m.touchBegan(touch);
    EXPECT_EQ(game::LEVELNO, 4);
    EXPECT_EQ(m.buttons.next->opacity(), 254);
    g.h.step(2);
    EXPECT_EQ(g.h.scene()->name(), "loading_screen");
    game::LEVELNO = 3;
}

}  // namespace
