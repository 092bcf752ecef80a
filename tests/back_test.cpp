// The back surgery: its first stretch played by the test player through touches alone, cleanly
// and under mischief, and the rules of its step machine that a clean play does not reach: a
// job ends on the move that finishes it, and a tool caught on its way home stays in the hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tests/back_fixture.h"
#include "tests/kit/mischief.h"

namespace {

using game::code;
using testkit::Back;
using testkit::Vec2;
using Step = game::BackStep;

constexpr Vec2 tweezersSpot{396.0f, 93.7f};
constexpr Vec2 tweezersTip{-110, 0};

// Where the finger must be for the tweezers' tips to be on stone ring k.
Vec2 onStone(const Back& g, std::size_t k) {
    return g.s().toWorldSpace(g.s().stoneRings[k]->position() - g.at(tweezersTip));
}

// Lifts stones 1 to `n` one after another, each time waiting for the tweezers to be free.
void liftStones(Back& g, std::size_t n) {
    g.h.wait(1.2);  // the tweezers are on the panel
    for (std::size_t k = 0; k < n; ++k) {
        ASSERT_TRUE(g.waitFor(Step::Stones, 4)) << "stone " << k + 1;
        g.h.down(testkit::centreOf(*g.s().tweezersThumb));
        g.h.move(onStone(g, k));
        if (k + 1 < n) g.h.up();
    }
}

TEST(BackStones, PlaysCleanlyFromTheStonesToTheAnaesthesia) {
    Back g;
    const testkit::Outcome o = g.playUntil(Step::Anaesthesia);
    EXPECT_TRUE(o.clean()) << o.summary();
    // Only the fourth stone hurts.
    EXPECT_EQ(g.count("play", "Ouch.mp3"), 1);
    EXPECT_EQ(g.count("play", "Button_Drop_Sound.mp3"), 4);
    EXPECT_TRUE(g.h.saw("play", "x-ray.mp3"));
    EXPECT_EQ(g.s().dustBar->percentage(), 99);
}

TEST(BackStones, FinishesUnderMischiefWithSeveralSeeds) {
    expectCleanUnderMischief<Back>([] { return testkit::backTableUntil(Step::Anaesthesia); }, 8, 4);
}

TEST(BackLevel, PlaysCleanlyToTheNextButton) {
    Back g;
    const testkit::Outcome o = g.play(testkit::backTable());
    EXPECT_TRUE(o.clean()) << o.summary();
    EXPECT_EQ(g.step(), code(Step::Finished));
    EXPECT_TRUE(g.h.saw("play", "cheer.mp3"));
    EXPECT_TRUE(g.h.saw("play", "Page_Flip.mp3"));
    EXPECT_EQ(g.count("play", "Page_Flip.mp3"), 1);
}

TEST(BackLevel, FinishesUnderMischiefWithSeveralSeeds) {
    expectCleanUnderMischief<Back>([] { return testkit::backTable(); }, 8, 6);
}

TEST(BackStones, TheFourthStoneEndsTheJobOnItsOwnMoveEvenWhenTheFingerLiftsAtOnce) {
    Back g;
    liftStones(g, 4);
    EXPECT_EQ(g.step(), code(Step::StonesDone));
    g.h.up();
    // The stone's own return to the tweezers would have let them be picked again.
    g.h.wait(2.2);
    EXPECT_EQ(g.step(), code(Step::StonesDone));
    g.h.down(testkit::centreOf(*g.s().tweezersThumb));
    g.h.move(g.at({300, 500}));
    EXPECT_EQ(g.step(), code(Step::StonesDone));
    g.h.up();
    ASSERT_TRUE(g.waitFor(Step::Dust, 3));
    for (const engine::Sprite* frame : g.s().tweezersUse) EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(g.s().tweezersThumb->position(), (g.at(tweezersSpot) - Vec2{0, 500}));
}

TEST(BackStones, ToolsCaughtOnTheirWayHomeStayInTheHandAndGoBackToTheirPanelPlace) {
    Back g;
    ASSERT_TRUE(g.waitFor(Step::Stones));
    g.h.wait(1.2);
    const engine::Sprite& open = *g.s().tweezersUse[0];
    g.h.down(testkit::centreOf(*g.s().tweezersThumb));
    g.h.move(g.at({300, 300}));
    g.h.up();
    g.h.wait(0.2);
    // Caught in mid-air: the flight, the thumbnail's return and the hint all give way.
    g.h.down(testkit::centreOf(*g.s().tweezersThumb));
    g.h.wait(1);
    EXPECT_EQ(g.step(), code(Step::StonesInHand));
    EXPECT_TRUE(open.isVisible());
    EXPECT_FALSE(g.s().tweezersThumb->isVisible());
    EXPECT_FALSE(g.s().hintHand->isVisible());
    EXPECT_EQ(g.s().toolHome, g.at(tweezersSpot));
    g.h.move(g.at({250, 350}));
    g.h.up();
    g.h.wait(1);
    EXPECT_EQ(open.position(), g.at(tweezersSpot));
    EXPECT_FALSE(open.isVisible());
    EXPECT_TRUE(g.s().tweezersThumb->isVisible());
    // One hint runs, on its own path.
    g.h.wait(1);
    EXPECT_TRUE(g.s().hintHand->isVisible());
    EXPECT_EQ(g.s().hintHand->runningActions(), 1U);
}

// The dust as its job leaves it: the bar is full, and the next move ends the job.
void dustWiped(Back& g) {
    g.m().stepCode = code(Step::DustInHand);
    g.m().dustBar->setPercentage(100);
    g.h.down(g.at({700, 500}));
    g.h.move(g.at({690, 500}));
    g.h.up();
}

constexpr Vec2 needle{-95, -50};

// Within a hair of `b`: a place reached by a rise of 500 rounds a little differently.
bool near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; }
constexpr Vec2 xraySpot{384.0f, 85.6f};

TEST(BackPimples, TheThirdPimpleEndsTheJobOnItsOwnMoveAndTheSyringeGoesHomeForGood) {
    Back g;
    dustWiped(g);
    EXPECT_EQ(g.step(), code(Step::DustDone));
    ASSERT_TRUE(g.waitFor(Step::Pimples, 4));
    g.h.wait(0.5);
    for (std::size_t k = 0; k < 3; ++k) {
        ASSERT_TRUE(g.waitFor(Step::Pimples, 4)) << "pimple " << k + 1;
        g.h.down(testkit::centreOf(*g.s().pimpleSyringeThumb));
        g.h.move(g.s().toWorldSpace(g.s().pimpleRings[k]->position() - g.at(needle)));
        g.h.up();
    }
    EXPECT_EQ(g.step(), code(Step::PimplesDone));
    // The sinking thumbnail, caught and held, is no syringe to take.
    g.h.wait(3);
    g.h.down(testkit::centreOf(*g.s().pimpleSyringeThumb));
    g.h.move(g.at({300, 400}));
    EXPECT_EQ(g.step(), code(Step::PimplesDone));
    ASSERT_TRUE(g.waitFor(Step::Xray, 3));
    g.h.up();
    g.h.wait(1);
    for (const engine::Sprite* frame : g.s().pimpleSyringeUse) EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(g.count("play", "injection.mp3"), 3);
}

TEST(BackXray, TheMachineCaughtInMidAirRestsOnThePanelAndFindsTheSpine) {
    Back g;
    dustWiped(g);
    ASSERT_TRUE(g.waitFor(Step::Pimples, 4));
    g.h.wait(0.5);
    for (std::size_t k = 0; k < 3; ++k) {
        ASSERT_TRUE(g.waitFor(Step::Pimples, 4));
        g.h.down(testkit::centreOf(*g.s().pimpleSyringeThumb));
        g.h.move(g.s().toWorldSpace(g.s().pimpleRings[k]->position() - g.at(needle)));
        g.h.up();
    }
    ASSERT_TRUE(g.waitFor(Step::Xray, 6));
    const engine::Sprite& machine = *g.s().xrayMachine;
    g.h.down(testkit::centreOf(machine));
    g.h.move(g.at({600, 700}));
    g.h.up();
    g.h.wait(0.25);
    g.h.down(testkit::centreOf(machine));
    g.h.up();
    g.h.wait(1);
    EXPECT_TRUE(near(machine.position(), g.at(xraySpot)));
    EXPECT_TRUE(machine.isVisible());
    EXPECT_TRUE(near(g.s().windowStencil->position(), g.at(xraySpot)));

    g.h.down(testkit::centreOf(machine));
    g.h.move(g.at({390, 555}));
    EXPECT_EQ(g.step(), code(Step::XrayDone));
    EXPECT_TRUE(g.h.saw("play", "x-ray.mp3"));
    g.h.up();
    ASSERT_TRUE(g.waitFor(Step::Anaesthesia, 5));
    g.h.wait(1);
    EXPECT_TRUE(near(machine.position(), g.at(xraySpot) - Vec2{0, 500}));
    EXPECT_FALSE(g.s().windowStencil->isVisible());
}

// A child drops the stand where its hint ends, and it stands on the cut.
TEST(BackStand, TheStandDroppedWhereItsHintEndsIsSet) {
    Back g;
    ASSERT_EQ(g.playUntil(Step::Stand).end, testkit::Outcome::End::Finished);
    g.h.wait(1);
    g.h.down(testkit::centreOf(*g.s().stand));
    g.h.move(g.at({415.2f, 512.0f}));
    g.h.up();
    EXPECT_TRUE(g.waitUntil([&] { return g.step() >= code(Step::StandDone); }, 1)) << g.step();
}

// The stand has just been set: the first timing game is due.
void standSet(Back& g) {
    g.m().stepCode = game::code(Step::FirstTiming);
    for (engine::Sprite* part : g.m().timingPair1) part->setVisible(true);
}

// Waits until the marker's height is inside [low, high], for at most one whole slide.
bool markerBetween(Back& g, float low, float high) {
    return g.waitUntil(
        [&] {
            const float y = g.s().timingPair1[1]->position().y;
            return y >= low && y <= high;
        },
        4.5);
}

TEST(BackFirstTiming, MissesAreAnsweredAndRetriedAndAWinSpreadsTheCut) {
    Back g;
    standSet(g);
    const Vec2 zone = testkit::centreOf(*g.s().timingTapZone);
    const Vec2 panel = g.s().toolPanel->position();

    // Low: a "no", and the game again 2.1 s later; taps in the wait are not judged.
    ASSERT_TRUE(markerBetween(g, 400, 440));
    g.h.tap(zone);
    EXPECT_EQ(g.step(), code(Step::FirstTimingJudged));
    EXPECT_EQ(g.count("play", "no.mp3"), 1);
    g.h.wait(1);
    g.h.tap(zone);
    EXPECT_EQ(g.count("play", "no.mp3"), 1);
    ASSERT_TRUE(g.waitFor(Step::FirstTiming, 1.2));

    // High: a buzz, the pain and the red flash, and the game again 3.1 s later.
    ASSERT_TRUE(markerBetween(g, 590, 650));
    g.h.tap(zone);
    EXPECT_TRUE(g.h.saw("play", "Buzzer.mp3"));
    EXPECT_TRUE(g.h.saw("play", "Pain.mp3"));
    g.h.wait(0.5);
    EXPECT_EQ(g.s().redScreen->opacity(), 255);
    EXPECT_FALSE(g.waitFor(Step::FirstTiming, 2.4));
    ASSERT_TRUE(g.waitFor(Step::FirstTiming, 0.4));
    EXPECT_TRUE(g.s().hintHand->isVisible());

    // A win: the game is parked, the opened back widens and the stand's arms spread.
    ASSERT_TRUE(markerBetween(g, 480, 550));
    g.h.tap(zone);
    EXPECT_EQ(g.step(), code(Step::FirstTimingWon));
    ASSERT_TRUE(g.waitFor(Step::BonePopupTap, 1.3));
    for (const engine::Sprite* part : g.s().timingPair1) EXPECT_FALSE(part->isVisible());
    EXPECT_TRUE(g.s().openedBack->isVisible());
    EXPECT_FLOAT_EQ(g.s().openedBack->scaleX(), 1);
    EXPECT_FALSE(g.s().cutBack->isVisible());
    EXPECT_TRUE(near(g.s().toolPanel->position(), panel - Vec2{0, 500}));
    // The zone is parked; a tap there now lands on the opened back and opens the bone pop-up.
    g.h.tap(zone);
    EXPECT_EQ(g.step(), code(Step::BonePopupOpening));
}

// The nerve pop-up is open: the three nerves wait to be joined.
void nervesDue(Back& g) {
    g.m().stepCode = code(Step::Nerves);
    g.m().nervePopup->setScale(1);
}

constexpr std::array<Vec2, 3> leftHandles{{{264.0f, 712.1f}, {266.4f, 537.2f}, {300.0f, 404.7f}}};
constexpr std::array<Vec2, 3> rightHandles{{{544.8f, 415.5f}, {561.6f, 745.5f}, {502.8f, 329.9f}}};

TEST(BackNerves, AHandleCaughtOnItsWayBackStillGoesHomeToItsOwnNerveEnd) {
    Back g;
    nervesDue(g);
    const engine::Sprite& left1 = *g.s().leftNerveHandles[0];
    g.h.down(g.at(leftHandles[0]));
    g.h.move(g.at({330, 600}));
    g.h.up();
    g.h.wait(0.2);
    // Caught in mid-flight, and let go again.
    g.h.down(left1.position());
    EXPECT_EQ(g.s().leftNerveStates[0], 1);
    g.h.move(left1.position() + Vec2{5, 5});
    g.h.up();
    g.h.wait(0.7);
    EXPECT_TRUE(near(left1.position(), g.at(leftHandles[0])));
    EXPECT_EQ(g.s().leftNerveStates[0], 0);
    EXPECT_EQ(g.step(), code(Step::Nerves));
}

TEST(BackNerves, OneTouchTakesOneHandleAndThreeJoinsEndTheStep) {
    Back g;
    nervesDue(g);
    // Right end 3 let go beside right end 1: a touch where both lie takes only the first.
    const Vec2 right1 = g.at(rightHandles[0]);
    g.h.down(g.at(rightHandles[2]));
    g.h.move(right1 + Vec2{20, 20});
    g.h.up();
    g.h.down(right1 + Vec2{10, 10});
    EXPECT_EQ(g.s().rightNerveStates[0], 1);
    EXPECT_EQ(g.s().rightNerveStates[2], 0);
    g.h.move(g.at({450, 500}));
    EXPECT_TRUE(near(g.s().rightNerveHandles[0]->position(), g.at({450, 500})));
    g.h.up();
    g.h.wait(0.6);
    for (std::size_t k = 0; k < 3; ++k) {
        g.h.down(g.at(leftHandles[k]));
        g.h.move(g.at(rightHandles[k]));
        EXPECT_EQ(g.s().wholeNerves[k]->opacity(), k < 2 ? 250 : 255) << "nerve " << k + 1;
        g.h.up();
    }
    EXPECT_EQ(g.step(), code(Step::NervesDone));
    EXPECT_EQ(g.count("stop", "Electrick.mp3"), g.count("loop", "Electrick.mp3"));
    ASSERT_TRUE(g.waitFor(Step::SecondTiming, 4.5));
    for (const engine::Sprite* part : g.s().timingPair2) EXPECT_TRUE(part->isVisible());
}

TEST(BackGel, TheGelEndsOnExactlyTheTwoHundredAndFortyFifthCountedMove) {
    Back g;
    g.m().stepCode = code(Step::GelInHand);
    // The tube's nozzle, 95 left of the finger, on the gel zone.
    const Vec2 over = g.s().toWorldSpace(g.s().gelZone->position()) + g.at({95, 0});
    g.h.down(over);
    for (int move = 1; move <= 244; ++move) g.h.move(over + Vec2{static_cast<float>(move % 2), 0});
    EXPECT_EQ(g.step(), code(Step::GelInHand));
    EXPECT_EQ(g.s().gelZone->opacity(), 11);
    EXPECT_EQ(g.s().gelLayers[2]->opacity(), 255);  // the third coat is on
    g.h.move(over + Vec2{1, 0});
    EXPECT_EQ(g.step(), code(Step::GelDone));
    EXPECT_EQ(g.s().gelBar->percentage(), 99);
    g.h.up();
    // The clock ticks eight times while the back waits, and the marker comes.
    ASSERT_TRUE(g.waitFor(Step::Marker, 11.5));
    EXPECT_EQ(g.count("play", "timer_clock_tick_loop12.mp3"), 8);
    EXPECT_TRUE(g.h.saw("play", "particles_sparkle12.mp3"));
}

TEST(BackLaser, ALaserHeldExactlyOnTheTurningLineStillFollowsTheFinger) {
    Back g;
    g.m().stepCode = code(Step::LaserInHand);
    const float line = g.at({415, 0}).x;
    g.m().laserTool->setPosition({line, 300});
    g.h.down(g.at({600, 300}));
    g.h.move(g.at({300, 320}));
    EXPECT_EQ(g.s().laserTool->position(), g.at({300, 320}));
    // Drawn turned for that one move, it faces left on the next.
    EXPECT_TRUE(g.s().laserTool->flippedX());
    g.h.move(g.at({290, 320}));
    EXPECT_FALSE(g.s().laserTool->flippedX());
    g.h.up();
}

// The laser has come in over the open bone pop-up and waits on its rest.
void laserDue(Back& g) {
    g.m().stepCode = code(Step::Laser);
    g.m().bonePopup->setScale(1);
    g.m().laserTool->setPosition(g.at({667.2f, 112.7f}));
    g.m().laserLine->setPosition(g.at({470.4f, 200.1f}));
}

TEST(BackLaser, ALaserCaughtOnItsWayHomeKeepsItsBeamBesideIt) {
    Back g;
    laserDue(g);
    const engine::Sprite& laser = *g.s().laserTool;
    const engine::Sprite& beam = *g.s().laserLine;
    const Vec2 grip = g.s().toWorldSpace(laser.position());
    g.h.down(grip);
    g.h.move(g.at({300, 500}));
    g.h.move(g.at({290, 500}));
    const Vec2 beside = beam.position() - laser.position();
    g.h.up();
    g.h.wait(0.2);
    // Caught in mid-air and held still: the beam stays with the laser, not on its own way home.
    g.h.down(g.s().toWorldSpace(laser.position()));
    ASSERT_EQ(g.step(), code(Step::LaserInHand));
    g.h.wait(1);
    EXPECT_TRUE(beam.isVisible());
    const Vec2 gap = beam.position() - laser.position() - beside;
    EXPECT_LT(std::hypot(gap.x, gap.y), 5.0f) << "the beam is " << gap.x << ", " << gap.y << " off the laser";
    // Let go again, both go back to their rests.
    g.h.up();
    g.h.wait(0.7);
    EXPECT_TRUE(near(laser.position(), g.at({667.2f, 112.7f})));
    EXPECT_TRUE(near(beam.position(), g.at({470.4f, 200.1f})));
    EXPECT_FALSE(beam.isVisible());
    EXPECT_EQ(g.step(), code(Step::Laser));
}

// The hint-hand picture points up, its fingertip near the middle of its top edge. Each small
// pointer's fingertip must stand on what it points at: well inside a dust spot, on a laser dot.
TEST(BackPointers, EachSmallPointerEndsOnWhatItPointsAt) {
    Back g;
    g.m().bonePopup->setScale(1);  // the laser dots lie in the open bone pop-up
    struct Case {
        const char* name;
        const engine::Sprite* pointer;
        const engine::Sprite* target;
        float within;  // of the target's smaller side, from its middle
    };
    std::vector<Case> cases;
    for (std::size_t k = 0; k < 3; ++k)
        cases.push_back({"dust", g.s().dustPointers[k], g.s().dustSpots[k], 0.35f});
    for (std::size_t k = 0; k < 4; ++k)
        cases.push_back({"dot", g.s().dotPointers[k], g.s().laserDots[k], 0.65f});
    for (const Case& c : cases) {
        const engine::Size picture = c.pointer->contentSize();
        const Vec2 fingertip = c.pointer->toWorldSpace({picture.width / 2, picture.height});
        const engine::Size size = c.target->boundingBox().size;
        const Vec2 middle =
            c.target->toWorldSpace({c.target->contentSize().width / 2, c.target->contentSize().height / 2});
        const Vec2 off = fingertip - middle;
        EXPECT_LT(std::hypot(off.x, off.y), c.within * std::min(size.width, size.height))
            << c.name << " pointer ends " << off.x << ", " << off.y << " from the middle of its target";
    }
}

// The blood spots grow out of the cut from their anchored edges, and each spot's pointer crosses
// it close to that edge, where the spot's nick is drawn: the fingertip must rest well inside the
// grown spot, not on its edge or past it.
TEST(BackPointers, EachSpotPointerRestsInsideItsGrownBloodSpot) {
    Back g;
    constexpr float inset = 5;
    for (std::size_t k = 0; k < 3; ++k) {
        engine::Sprite& spot = *g.m().bloodSpots[k];
        spot.setScale(1);
        const engine::Sprite& pointer = *g.s().spotPointers[k];
        const engine::Size picture = pointer.contentSize();
        // The hand's fingertip is drawn 60 above the middle of its picture.
        const Vec2 fingertip = pointer.toWorldSpace({picture.width / 2, picture.height / 2 + 60});
        const Vec2 a = spot.toWorldSpace({0, 0});
        const Vec2 b = spot.toWorldSpace({spot.contentSize().width, spot.contentSize().height});
        const Vec2 in = g.at({inset, inset}) - g.at({0, 0});
        EXPECT_GT(fingertip.x, std::min(a.x, b.x) + in.x) << "spot " << k + 1;
        EXPECT_LT(fingertip.x, std::max(a.x, b.x) - in.x) << "spot " << k + 1;
        EXPECT_GT(fingertip.y, std::min(a.y, b.y) + in.y) << "spot " << k + 1;
        EXPECT_LT(fingertip.y, std::max(a.y, b.y) - in.y) << "spot " << k + 1;
    }
}

// The beam's picture is lit from the laser's nozzle towards the burn point only. Turned to
// the right the laser mirrors its beam too, or the beam would run on far past the dot.
TEST(BackLaser, TheBeamTurnsWithTheLaserAndComesHomeFacingLeft) {
    Back g;
    laserDue(g);
    const engine::Sprite& laser = *g.s().laserTool;
    const engine::Sprite& beam = *g.s().laserLine;
    g.h.down(g.s().toWorldSpace(laser.position()));
    ASSERT_EQ(g.step(), code(Step::LaserInHand));
    struct Case {
        float x;
        bool right;
    };
    // From its rest on the right, and back from the right, it is drawn turned for one more move.
    for (const Case c :
         std::array<Case, 5>{{{300, true}, {290, false}, {500, true}, {300, true}, {290, false}}}) {
        g.h.move(g.at({c.x, 500}));
        EXPECT_EQ(laser.flippedX(), c.right) << "at x " << c.x;
        EXPECT_EQ(beam.flippedY(), c.right) << "at x " << c.x;
    }
    // Let go while turned right: both face left again on their way home.
    g.h.move(g.at({600, 500}));
    g.h.up();
    EXPECT_FALSE(laser.flippedX());
    EXPECT_FALSE(beam.flippedY());
}

TEST(BackDust, AKeyThatOpensTheExitPopUpMidRubLetsGoOfTheTissue) {
    Back g;
    ASSERT_EQ(g.playUntil(Step::Dust).end, testkit::Outcome::End::Finished);
    g.h.wait(1.5);
    const Vec2 spot = g.s().toWorldSpace(g.s().dustSpots[0]->position());
    g.h.down(testkit::centreOf(*g.s().tissueThumb));
    for (int i = 0; i < 10; ++i) g.h.move(spot + Vec2{static_cast<float>(i % 2) * 10, 0});
    const float rubbed = g.s().dustBar->percentage();
    EXPECT_GT(rubbed, 0);
    g.h.key();
    // The pop-up pauses the level; the finger still moving rubs nothing under it.
    for (int i = 0; i < 10; ++i) g.h.move(spot + Vec2{static_cast<float>(i % 2) * 10, 5});
    EXPECT_EQ(g.s().dustBar->percentage(), rubbed);
    EXPECT_EQ(g.step(), code(Step::Dust));
    g.h.up();
    EXPECT_EQ(g.step(), code(Step::Dust));
}

// Every tool of the back with a loop starts it, paused, before the pick-up's click: the tissue's
// towel loop sounds first, then "button_touch123.mp3", in the same frame.
TEST(BackDust, TheTissuesLoopStartsBeforeItsPickUpClick) {
    Back g;
    ASSERT_EQ(g.playUntil(Step::Dust).end, testkit::Outcome::End::Finished);
    g.h.wait(1.5);
    const std::size_t from = g.h.events().size();
    g.h.down(testkit::centreOf(*g.s().tissueThumb));
    std::vector<std::string> heard;
    for (std::size_t i = from; i < g.h.events().size(); ++i) {
        const auto& e = g.h.events()[i];
        if (e.kind == "loop" || e.kind == "play") heard.emplace_back(e.name);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"towel.mp3", "button_touch123.mp3"}));
    EXPECT_EQ(g.step(), code(Step::DustInHand));
    g.h.up();
}

// A touch on the level button goes on to the step, as every corner-button touch does: with the
// tweezers' thumbnail under the button, the touch opens the exit pop-up and takes the tweezers,
// and then lets go of them at once, so that nothing treats under the paused pop-up.
TEST(BackStones, ALevelButtonTouchThatOpensTheExitPopUpStillReachesTheStepAndLetsGo) {
    Back g;
    g.h.wait(1.2);
    ASSERT_TRUE(g.waitFor(Step::Stones, 4));
    const Vec2 button = g.s().levelButton->position();
    g.m().tweezersThumb->setPosition(button);
    g.h.down(g.s().toWorldSpace(button));
    EXPECT_EQ(game::open_check, 1);
    // The button's click and the pick-up's, and the tweezers already on their way home.
    EXPECT_EQ(g.heard("button_touch123.mp3"), 2);
    EXPECT_TRUE(g.h.saw("play", "general_tools_back_to_place.mp3"));
    EXPECT_EQ(g.step(), code(Step::Stones));
    // The finger let go with the pop-up: moving on over a stone lifts nothing.
    g.h.move(onStone(g, 0));
    g.h.up();
    EXPECT_EQ(g.step(), code(Step::Stones));
    EXPECT_TRUE(g.s().stoneRings[0]->isVisible());
}

}  // namespace
