// The shoulder surgery's middle stretch, from the gel to the last screw: played by the test
// player from the start of the level, cleanly and under mischief, and the mends of three ways a
// quick child could spoil it.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "tests/kit/mischief.h"
#include "tests/shoulder_fixture.h"

namespace {

using game::code;
using game::Shoulder_surgery;
using testkit::Shoulder;
using testkit::ToolCheck;
using testkit::Vec2;
using Step = game::ShoulderStep;

// Where the stretch ends: the bone pop-up closes and the wound is to be closed.
constexpr Step stretchEnd = Step::ClosingTaps;

// The tools this stretch leaves behind: away, hidden, or laid where they belong.
void middleTools(const Shoulder_surgery& s, std::vector<ToolCheck>& tools) {
    const auto at = [&s](Vec2 p) { return game::at(s, p); };
    const Vec2 below{0, 300};
    const Vec2 belowPanel = at(game::shoulder::panelSpot) - Vec2{0, 500};
    tools.insert(tools.end(), {
                                  {"gel bottle", s.gelBottle, at(game::shoulder::panelSpot) - below},
                                  {"gel applicator", s.gelApplicator, at({476.4f, 57.7f}) - below},
                                  {"loaded gel tip", s.gelApplicatorLoaded, std::nullopt},
                                  {"marker", s.markerInUse, std::nullopt},
                                  {"marker thumbnail", s.markerThumb, belowPanel},
                                  {"cutter", s.cutterInUse, std::nullopt},
                                  {"cutter thumbnail", s.cutterThumb, belowPanel},
                                  {"opener thumbnail", s.openerThumb, std::nullopt},
                                  {"bone cutter", s.boneCutterInUse, std::nullopt},
                                  {"bone cutter thumbnail", s.boneCutterThumb, std::nullopt},
                                  {"blue piece", s.blueBoneThumb, std::nullopt},
                                  {"plate 1", s.plateThumbs[0], at({336.0f, 472.3f})},
                                  {"plate 2", s.plateThumbs[1], at({460.8f, 524.6f})},
                                  {"driver", s.driverInUse, std::nullopt},
                                  {"driver thumbnail", s.driverThumb, std::nullopt},
                              });
}

testkit::Table<engine::Scene> middleTable() { return testkit::shoulderTableUntil(stretchEnd, middleTools); }

// A game whose earlier stretch has been played: the gel is due.
struct AtTheGel : Shoulder {
    explicit AtTheGel(std::uint32_t seed = 1) : Shoulder(seed) {
        EXPECT_TRUE(playUntil(Step::GelWaiting).clean());
    }
};

testkit::Outcome playMiddle(Shoulder& g) { return g.play(middleTable()); }

// Touches down where `node` is now, then moves one frame at a time to `to`, and lifts.
void dragFrom(Shoulder& g, const engine::Node& node, Vec2 to) {
    const Vec2 from = testkit::centreOf(node);
    g.h.drag({from, to});
}

TEST(ShoulderMiddle, PlaysCleanlyFromTheGelToTheLastScrew) {
    AtTheGel g;
    const testkit::Outcome o = playMiddle(g);
    ASSERT_TRUE(o.clean()) << o.summary();
    const Shoulder_surgery& s = g.s();
    // The pop-up starts to close a second after the last screw.
    g.h.wait(1.5);
    // The gel soaked in after the clock, whose tick was heard.
    EXPECT_EQ(s.gelLayer->opacity(), 0);
    EXPECT_TRUE(g.h.saw("loop", "timer_clock_tick_loop12.mp3"));
    EXPECT_FLOAT_EQ(s.clock.clockHand2->rotation(), 360);
    // The line was drawn, then cut, and the cut gave way to the open wound.
    EXPECT_EQ(s.markerLine->scaleX(), 0);
    EXPECT_FLOAT_EQ(s.cutLine->percentage(), 100);
    EXPECT_FALSE(s.cutLine->isVisible());
    EXPECT_EQ(s.crackPicture->pictureName(), "body_bone_plate.png");
    EXPECT_EQ(s.woundTaps, 3);
    // Both openers hold the wound where the third tap spread them.
    EXPECT_EQ(s.openerSide, 3);
    EXPECT_EQ(s.openerInUse[0]->position(), g.at({291.6f, 649.9f}));
    EXPECT_EQ(s.openerInUse[1]->position(), g.at({606.0f, 860.8f}));
    EXPECT_EQ(s.openerInUse[0]->opacity(), 254);
    // In the pop-up: the piece cut out, the blue piece shaped and in, the plates laid.
    EXPECT_EQ(s.popupBone->pictureName(), "popup_cut_bone.png");
    EXPECT_FALSE(s.boneDisc->isVisible());
    EXPECT_FALSE(s.boneShapeMark->isVisible());
    EXPECT_TRUE(s.blueBone->isVisible());
    EXPECT_EQ(s.plateIndex, 3);
    // The four screws turned into their holes, each sunk by its own depth.
    EXPECT_EQ(s.holeIndex, 6);
    const std::array<Vec2, 4> sunk{Vec2{332.4f, 495.8f}, Vec2{340.8f, 472.1f}, Vec2{464.4f, 547.2f},
                                   Vec2{461.4f, 517.2f}};
    for (std::size_t i = 0; i < sunk.size(); ++i) {
        EXPECT_LT((s.screws[i]->position() - g.at(sunk[i])).length(), 0.01f) << "screw " << i + 1;
        EXPECT_EQ(s.screws[i]->pictureName(), "scru_3.png");
    }
    for (const char* loop : {"rubbing_cream.mp3", "water-glass-fill-1.mp3", "maker_knife_cut.mp3",
                             "cutter_1.mp3", "K619_screw_rotate.mp3"}) {
        EXPECT_TRUE(g.h.saw("loop", loop)) << loop;
    }
}

TEST(ShoulderMiddle, FinishesUnderMischiefWithSeveralSeeds) {
    expectCleanUnderMischief<AtTheGel>(middleTable, 12, 7);
}

TEST(ShoulderMiddle, TheExitPopUpOpensFromTheLevelButtonAndNoGoesOn) {
    // Keys do nothing here, so the player's exit mischief taps the level button instead.
    AtTheGel g;
    const auto player = testkit::makePlayer(middleTable());
    const std::optional<Vec2> opener = player->exitTap(*g.h.scene());
    ASSERT_TRUE(opener.has_value());
    g.h.key();
    g.h.step(5);
    EXPECT_EQ(game::open_check, 0) << "the back key opens nothing here";
    g.h.tap(*opener);
    g.h.step(30);
    EXPECT_EQ(game::open_check, 1);
    const std::optional<Vec2> no = player->exitNo(*g.h.scene());
    ASSERT_TRUE(no.has_value());
    g.h.tap(*no);
    g.h.step(30);
    EXPECT_EQ(game::open_check, 0);
    EXPECT_EQ(g.step(), code(Step::GelWaiting));
    // And the same run goes on to the end of the stretch.
    EXPECT_TRUE(testkit::Autoplay(g.h, *player).toEnd().clean());
}

TEST(ShoulderMiddle, TheBoneCutterCaughtWhileItRisesStillBringsThePopUpsToolsIntoSight) {
    Shoulder g;
    ASSERT_TRUE(g.playUntil(Step::BoneCutterWaiting).clean());
    const Shoulder_surgery& s = g.s();
    EXPECT_FALSE(s.blueBoneThumb->isVisible()) << "the opening hides the pop-up's later tools";
    // Mid-rise, unseen: the child presses the panel spot and cuts in one stroke.
    g.h.wait(0.9);
    ASSERT_FALSE(s.boneCutterThumb->isVisible());
    dragFrom(g, *s.boneCutterThumb, s.toWorldSpace(s.redPoints[0]->position()));
    EXPECT_EQ(g.step(), code(Step::BoneCutting));
    for (const engine::Sprite* tool : {s.blueBoneThumb, s.plateThumbs[0], s.plateThumbs[1], s.driverThumb,
                                       s.screws[0], s.spareScrew, s.driverInUse}) {
        EXPECT_TRUE(tool->isVisible());
    }
    EXPECT_FALSE(s.boneCutterThumb->isVisible()) << "the picked cutter's thumbnail stays hidden";
    // The blue piece arrives where the child can see it, and the plates after it.
    const testkit::Outcome o = g.play(testkit::shoulderTableUntil(Step::PlateWaiting));
    EXPECT_TRUE(o.clean()) << o.summary();
    EXPECT_TRUE(s.plateThumbs[0]->isVisibleOnScreen());
}

TEST(ShoulderMiddle, TheDriverCaughtWhileItRisesFindsTheFirstScrew) {
    Shoulder g;
    ASSERT_TRUE(g.playUntil(Step::DriverWaiting).clean());
    const Shoulder_surgery& s = g.s();
    // The driver starts to rise after 0.5 s; the hint that shows hole mark 1 comes after 1.3 s.
    g.h.wait(0.8);
    ASSERT_FALSE(s.holeMarks[0]->isVisible());
    const Vec2 onTheScrew = s.bonePopup->toWorldSpace(s.holeMarks[0]->position()) + Vec2{20, 70};
    g.h.down(testkit::centreOf(*s.driverThumb));
    ASSERT_EQ(g.step(), code(Step::DriverInHand));
    EXPECT_TRUE(s.holeMarks[0]->isVisible()) << "the pick-up shows the mark the driver needs";
    EXPECT_GT(s.holeMarks[0]->runningActions(), 0u) << "and makes it pulse";
    g.h.move(onTheScrew - Vec2{0, 200});
    g.h.move(onTheScrew);
    EXPECT_EQ(g.step(), code(Step::ScrewsTurning));
    g.h.up();
    EXPECT_TRUE(g.waitFor(stretchEnd, 6));
    EXPECT_EQ(s.holeIndex, 6);
}

TEST(ShoulderMiddle, QuickWoundTapsLeaveTheOpenersOnTheLastTapsPlaces) {
    Shoulder g;
    ASSERT_TRUE(g.playUntil(Step::WoundTaps).clean());
    const Shoulder_surgery& s = g.s();
    g.h.wait(1);
    const Vec2 wound = testkit::centreOf(*s.cutLine);
    g.h.clearEvents();
    // Three taps within a tenth of a second: each one's spread still runs when the next comes.
    for (int i = 0; i < 3; ++i) g.h.tap(wound);
    EXPECT_EQ(g.step(), code(Step::LastWoundTap));
    g.h.wait(0.6);
    EXPECT_LT((s.openerInUse[0]->position() - g.at({291.6f, 649.9f})).length(), 0.01f);
    EXPECT_LT((s.openerInUse[1]->position() - g.at({606.0f, 860.8f})).length(), 0.01f);
    // Every tap was praised, and the third opened the bone pop-up.
    const std::set<std::string> voices{"amezing.mp3",   "wonderful.mp3", "great.mp3",   "wow.mp3",
                                       "fantastic.mp3", "welldone.mp3",  "awesome.mp3", "perfect.mp3"};
    const auto praises =
        std::count_if(g.h.events().begin(), g.h.events().end(),
                      [&](const testkit::Event& e) { return e.kind == "play" && voices.count(e.name) > 0; });
    EXPECT_EQ(praises, 3);
    EXPECT_EQ(g.step(), code(Step::BoneCutterWaiting));
    EXPECT_EQ(s.crackPicture->pictureName(), "crack_bone_frame_5.png");
}

TEST(ShoulderMiddle, TheGelThickensOnlyWhileTheTipIsOnItAndKeepsItsProgressOverARelease) {
    AtTheGel g;
    const Shoulder_surgery& s = g.s();
    g.h.wait(2);
    // The bottle gives the applicator; beside the gel nothing fills and nothing sounds.
    g.h.down(testkit::centreOf(*s.gelBottle));
    EXPECT_EQ(g.step(), code(Step::GelInHand));
    g.h.move({150, 300});
    g.h.move({160, 300});
    EXPECT_EQ(s.progressBar->percentage(), 0);
    EXPECT_FALSE(g.h.saw("loop", "rubbing_cream.mp3"));
    // On it, the first rub starts the sound and the next ones thicken the gel.
    const Vec2 onGel = s.toWorldSpace(s.gelLayer->position()) - Vec2{80, 70};
    for (int i = 0; i < 11; ++i) g.h.move(onGel + Vec2{i % 2 == 0 ? 5.0f : -5.0f, 0});
    EXPECT_TRUE(g.h.saw("loop", "rubbing_cream.mp3"));
    EXPECT_EQ(s.gelLayer->opacity(), 20);
    EXPECT_NEAR(s.progressBar->percentage(), 9.9f, 0.01f);
    // Let go: the cap comes back beside the bottle, the gel and the bar stay.
    const Vec2 capAside = s.gelCap->position();
    g.h.up();
    EXPECT_EQ(g.step(), code(Step::FlyBack));
    EXPECT_TRUE(g.waitFor(Step::GelWaiting, 1));
    EXPECT_NE(s.gelCap->position(), capAside);
    EXPECT_EQ(s.gelCap->position(), g.at({375.6f, 132.5f}));
    EXPECT_EQ(s.gelLayer->opacity(), 20);
    // The applicator itself takes the gel again; the first rub after it only restarts the sound.
    g.h.down(testkit::centreOf(*s.gelApplicator));
    g.h.move(onGel);
    EXPECT_EQ(s.gelLayer->opacity(), 20);
    g.h.move(onGel + Vec2{5, 0});
    EXPECT_EQ(s.gelLayer->opacity(), 22);
    g.h.up();
}

}  // namespace
