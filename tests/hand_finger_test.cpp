// The hand surgery's broken finger, played through its test player from the x-ray to the turn of
// the hand: the finger surgery, the close-up with its germs, the staples and the finger tape; and
// the faults a quick or clumsy finger used to find there.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/globals.h"
#include "scenes/common/tool_moves.h"
#include "tests/hand_fixture.h"
#include "tests/hand_mischief.h"

namespace {

using engine::Vec2;
using game::code;
using game::Hand_Surgery;
using game::Step;

// The table, ended where the back of the hand's tweezers are due.
testkit::Table<engine::Scene> toTheBack() {
    // The x-ray machine waits in sight below the screen until its step, and hides at its drop.
    return testkit::handTableUntil(Step::BackGlass,
                                   [](const Hand_Surgery& s, std::vector<testkit::ToolCheck>& tools) {
                                       tools.push_back({"x-ray machine", s.xrayMachine, std::nullopt});
                                   });
}

struct Game : testkit::Hand {
    explicit Game(std::uint32_t seed = 1) : Hand(seed) {
        h.wait(1.5);
        standInForTheFront();
    }

    // Stands for the front of the hand up to the stone wound's plaster: its items are gone, the
    // scissors have left the panel, the x-ray machine has risen onto it with its hint, and the
    // plaster's last callback has made the x-ray due.
    void standInForTheFront() {
        Hand_Surgery& s = hand();
        testkit::clearTheFront(s);
        s.stoneWound->setVisible(false);
        s.xrayMachine->setPosition(s.xrayMachine->position() + Vec2{0, game::panelRise});
        testkit::dueWithHint(s, Step::XRay, {418.799f, 67.606f}, {454.799f, 800.451f});
    }
};

TEST(HandFinger, PlaysCleanlyFromTheXrayToTheBackOfTheHand) {
    Game g;
    const testkit::Outcome o = g.play(toTheBack());
    EXPECT_TRUE(o.clean()) << o.summary();
    // x-ray, cutter, two parts, two taps, plate, magnifier, three lenses, the fifth germ, three
    // germs joined, four germs burnt, the closing tap, gun, stapling, tape and its design.
    EXPECT_EQ(o.gestures, 24);
    const Hand_Surgery& s = g.hand();
    EXPECT_EQ(g.heard("x-ray.mp3"), 1);
    for (const char* file : {"Ouch.mp3", "germs_out_1.mp3", "germs_out_3.mp3", "germs_out_4.mp3",
                             "paper-rip.mp3", "cheer.mp3", "Stapler_1.mp3"})
        EXPECT_TRUE(g.h.saw("play", file) || g.h.saw("loop", file)) << file;
    for (int done : s.laserGermDone) EXPECT_EQ(done, game::ItemClosed);
    for (const engine::Sprite* mark : s.stitches) {
        EXPECT_EQ(mark->opacity(), 0);  // under the tape, parked
        EXPECT_GT(mark->position().x, 1000);
    }
    // The hand has turned: the back with four nails, the tape dressed with the chosen design.
    EXPECT_FALSE(s.handSprite->isVisible());
    EXPECT_TRUE(s.backSideView->isVisible());
    EXPECT_FALSE(s.backNails[3]->isVisible());
    EXPECT_TRUE(s.backNails[4]->isVisible());
    EXPECT_EQ(s.fingerTapes[0]->pictureName(), "F_Patto_03kvxkvx.png");
    EXPECT_EQ(s.toolPanel->localZOrder(), 0);
    EXPECT_TRUE(s.backGlassRings[0]->isVisible());
    // The tools that were used are off the panel, or hidden on it.
    for (const engine::Sprite* thumb : {s.cutterThumb, s.plateThumb, s.magnifierThumb, s.laserThumb,
                                        s.stapleGunThumb, s.lensThumbs[0], s.lensThumbs[1]})
        EXPECT_TRUE(!thumb->isVisible() || thumb->position().y < 0) << thumb->pictureName();
}

// Under mischief, and on over the turn of the hand to the level's next button: the back of the hand
// finds what the turn left for it.
TEST(HandFinger, FinishesTheLevelUnderMischiefWithEverySeed) {
    expectCleanUnderMischief<Game>(testkit::handTable, 12, 6);
}

// A touch on two free germ ends takes only the nearer one, and an end let go, even one caught on
// its way back and let go again, returns to where it was made.
TEST(HandFinger, AGermEndGoesBackToItsOwnPlace) {
    Game g;
    g.playTo(Step::GermJoin);
    Hand_Surgery& s = g.hand();
    const Vec2 b1Home = s.germSpots2[0]->position();
    const Vec2 b2Home = s.germSpots2[1]->position();
    // Where the boxes of B1 and B2 meet (they do while the probe picture is larger than 40), touch
    // where they do, a little nearer B2; otherwise on B2 alone.
    const engine::Rect b1 = s.germSpots2[0]->boundingBox();
    const engine::Rect b2 = s.germSpots2[1]->boundingBox();
    Vec2 touch = s.germSpots2[1]->position();
    if (b1.intersects(b2)) {
        touch = {std::max(b1.minX(), b2.minX()),
                 (std::max(b1.minY(), b2.minY()) + std::min(b1.maxY(), b2.maxY())) / 2};
        ASSERT_TRUE(b1.contains(touch) && b2.contains(touch));
    }
    g.h.down(s.toWorldSpace(touch));
    EXPECT_EQ(s.germStateB[0] + s.germStateB[1], 1);
    const int taken = s.germStateB[1] == game::ItemTaken ? 1 : 0;
    g.h.move({200, 300});
    g.h.up();
    g.h.step(10);  // on its way back
    const Vec2 midway = s.toWorldSpace(s.germSpots2[taken]->position());
    g.h.down(midway);
    EXPECT_EQ(s.germStateB[taken], game::ItemTaken);
    g.h.move({600, 250});
    g.h.up();
    g.h.wait(0.6);
    EXPECT_EQ(s.germSpots2[0]->position(), b1Home);
    EXPECT_EQ(s.germSpots2[1]->position(), b2Home);
    EXPECT_EQ(s.germStateB[0] + s.germStateB[1], 0);
    EXPECT_TRUE(g.h.soundingLoops().empty());
}

// Let go on the fourth germ: the laser flies home and one drag hint comes back; the next move of
// the laser closes the close-up.
TEST(HandFinger, TheLaserClosesOnTheMoveAfterTheFourthGerm) {
    Game g;
    g.playTo(Step::LaserGerms);
    Hand_Surgery& s = g.hand();
    const Vec2 tip = s.toWorldSpace(s.germRings[3]->position() + s.units.at(225, -60));
    g.liftOnTheLastHit(s.laserGermDone, s.germRings, *s.laserThumb, tip);  // three burnt already
    EXPECT_EQ(s.laserGermDone[3], game::ItemTaken);
    EXPECT_EQ(s.stepCode, code(Step::LaserGerms));
    g.h.wait(1);
    EXPECT_EQ(s.hintHand->runningActions(), 1u);
    g.h.down(testkit::centreOf(*s.laserThumb));
    g.h.move({500, 400});
    EXPECT_EQ(s.stepCode, code(Step::LaserGermsDone));
    g.h.up();
    g.h.wait(3.2);
    EXPECT_EQ(s.stepCode, code(Step::CloseTap));
    EXPECT_FALSE(s.laserUse->isVisible());
    EXPECT_FALSE(s.laserBeam->isVisible());
}

// The gun slides on its track whatever the finger does; only the tip follows the finger's height.
// A stapled mark can be stapled again; the job closes on the first move that meets no mark after
// the tenth, and only once. A release mid-way leaves the gun and stops its noise.
TEST(HandFinger, TheStapleGunKeepsToItsTrackAndClosesPastTheLastMark) {
    Game g;
    g.playTo(Step::Stapling);
    Hand_Surgery& s = g.hand();
    const Vec2 gun = testkit::centreOf(*s.stapleGunUse[0]);
    g.h.down(gun);
    ASSERT_EQ(s.stepCode, code(Step::Stapling) + 1);
    g.h.move({700, 900});
    EXPECT_EQ(s.stapleGunUse[0]->position(), s.units.at(424, 689));
    EXPECT_EQ(s.stapleGunTip->position().y, s.toNodeSpace({700, 900}).y + 60 * s.units.fy);
    g.h.move({100, 100});
    EXPECT_EQ(s.stapleGunUse[0]->position(), s.units.at(414, 326));
    // Halfway down the cut, let go: the gun stays, the noise stops, the marks stay stapled.
    const auto along = [&](int y) {
        return s.toWorldSpace({s.stitches[0]->position().x, static_cast<float>(y) * s.units.fy});
    };
    for (int y = 680; y >= 500; y -= 10) g.h.move(along(y));
    const Vec2 left = s.stapleGunUse[0]->position();
    g.h.up();
    EXPECT_EQ(s.stepCode, code(Step::Stapling));
    EXPECT_EQ(s.stapleGunUse[0]->position(), left);
    EXPECT_TRUE(g.h.soundingLoops().empty());
    EXPECT_EQ(s.stitches[0]->opacity(), 255);
    EXPECT_EQ(s.stitches[9]->opacity(), 5);
    // Back up over stapled marks and down to the end.
    g.h.down(testkit::centreOf(*s.stapleGunUse[0]));
    for (int y = 500; y <= 680; y += 10) g.h.move(along(y));
    EXPECT_EQ(s.stepCode, code(Step::Stapling) + 1);
    for (int y = 680; y >= 350; y -= 10) g.h.move(along(y));
    ASSERT_EQ(s.stitches[9]->opacity(), 255);
    EXPECT_EQ(s.stepCode, code(Step::Stapling) + 1);  // still on the tenth mark
    g.h.move(along(300));
    EXPECT_EQ(s.stepCode, code(Step::StaplingDone));
    for (const engine::Sprite* mark : s.stitches) EXPECT_EQ(mark->opacity(), 254);
    g.h.move(along(280));
    g.h.up();
    g.h.wait(3.2);
    EXPECT_EQ(s.stepCode, code(Step::FingerTape));
    EXPECT_FALSE(s.stapleGunUse[0]->isVisible());
    EXPECT_TRUE(g.h.soundingLoops().empty());
}

}  // namespace
