// The shoulder surgery's last stretch, from the closing taps to the level-end screen: played by
// the test player through touches alone, cleanly and under mischief, and the mends that a clean
// play does not show; and the whole level under mischief, from the hammer on.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/globals.h"
#include "scenes/shoulder/panel_moves.h"
#include "tests/hand_mischief.h"
#include "tests/shoulder_fixture.h"

namespace {

using game::code;
using testkit::Vec2;
using Step = game::ShoulderStep;

// The shoulder surgery as the bone pop-up's last call leaves it at 56, the screws in: this stands
// for the earlier stretches, which it writes the way their last callbacks and arrivals would.
struct ShoulderAtClosing : testkit::Shoulder {
    explicit ShoulderAtClosing(std::uint32_t seed = 1) : Shoulder(seed) {
        EXPECT_TRUE(waitFor(Step::HammerWaiting));
        h.wait(1);
        game::Shoulder_surgery& s = m();
        s.hint.stop();
        // The examination's tools have gone: used thumbnails wait below the panel.
        const Vec2 belowSpot = at(game::shoulder::panelSpot) - Vec2{0, 500};
        for (engine::Sprite* used : {s.hammerThumb, s.injectionThumb}) {
            used->stopAllActions();
            used->setPosition(belowSpot);
        }
        for (engine::Sprite* gone : {s.hammerInUse, s.xrayThumb, s.xrayInUse, s.injectionInUse}) {
            gone->setVisible(false);
        }
        for (engine::Sprite* point : s.redPoints) point->setVisible(false);
        // The wound is open: the marker line cut away, the cut hidden under the cracked bone,
        // both openers spread beside it.
        s.markerLine->setPercentage(0);
        s.cutLine->setPercentage(100);
        s.cutLine->setVisible(false);
        s.crackPicture->setPicture("crack_bone_frame_5.png");
        s.crackPicture->setVisible(true);
        const std::array<Vec2, 2> spread{Vec2{291.6f, 649.9f}, Vec2{606.0f, 860.8f}};
        for (std::size_t i = 0; i < 2; ++i) {
            engine::Sprite& opener = *s.openerInUse[i];
            opener.setPosition(at(spread[i]));
            opener.setOpacity(254);
            opener.setLocalZOrder(5);
            opener.setVisible(true);
        }
        s.openerSide = 3;
        s.woundTaps = 3;
        // The bone pop-up is open with the plates and screws in; its tools are hidden.
        s.bonePopup->setScale(1);
        for (engine::Sprite* tool : {s.blueBoneThumb, s.boneCutterThumb, s.boneCutterInUse, s.boneShape,
                                     s.spareScrew, s.driverThumb, s.driverInUse}) {
            tool->setVisible(false);
        }
        for (engine::Sprite* mark : s.plateMarks) mark->setVisible(false);
        for (engine::Sprite* mark : s.holeMarks) mark->setVisible(false);
        for (engine::Sprite* driver : s.driverAtHole) driver->setVisible(false);
        for (std::size_t i = 0; i < 2; ++i) s.plateThumbs[i]->setPosition(s.plateMarks[i]->position());
        for (std::size_t i = 0; i < 4; ++i) s.screws[i]->setPosition(s.holeMarks[i]->position());
        s.plateIndex = 3;
        s.holeIndex = 6;
        s.stepCode = code(Step::ClosingTaps);
        s.tool_come(0);
    }
};

// The whole table from here on: the earlier rows are never due.
testkit::Outcome playFromClosing(ShoulderAtClosing& g, std::optional<Step> until = std::nullopt) {
    return g.play(until ? testkit::shoulderTableUntil(*until) : testkit::shoulderTable());
}

int praises(const testkit::Harness& h) {
    static const std::set<std::string> voices{"amezing.mp3",   "wonderful.mp3", "great.mp3",   "wow.mp3",
                                              "fantastic.mp3", "welldone.mp3",  "awesome.mp3", "perfect.mp3"};
    return static_cast<int>(std::count_if(h.events().begin(), h.events().end(), [](const testkit::Event& e) {
        return e.kind == "play" && voices.count(e.name) != 0;
    }));
}

TEST(ShoulderLastStretch, PlaysCleanlyThroughTheNextButtonToTheLevelEnd) {
    ShoulderAtClosing g;
    const testkit::Outcome o = playFromClosing(g);
    ASSERT_TRUE(o.clean()) << o.summary();
    const game::Shoulder_surgery& s = g.s();
    EXPECT_EQ(g.step(), code(Step::Finished));
    // The wound closed, wiped, stitched and creamed, the plaster laid and cut away.
    EXPECT_EQ(s.openerSide, 4);
    EXPECT_EQ(s.closingTaps, 7);
    for (const engine::Sprite* spot : s.bloodSpots) EXPECT_EQ(spot->opacity(), 0);
    for (const engine::Sprite* pin : s.stitchPins) EXPECT_FALSE(pin->isVisible());
    EXPECT_EQ(s.stitchCreamLayer->opacity(), 0);
    EXPECT_EQ(s.plasterHalf1->percentage(), 100);
    EXPECT_EQ(s.plasterHalf2->percentage(), 100);
    EXPECT_GE(s.stickerLayer->children().size(), 3u);
    EXPECT_EQ(s.stickerState, 78);
    EXPECT_TRUE(g.h.saw("play", "Page_Flip.mp3"));
    EXPECT_TRUE(g.h.saw("loop", "art_paper_scissors.mp3"));
    EXPECT_TRUE(g.h.saw("play", "last_cheer.mp3"));
    ASSERT_NE(s.stepBurst, nullptr);
    EXPECT_EQ(s.stepBurst->pictureName(), "successSparkle_fullScreen.plist");
    EXPECT_EQ(s.buttons.next->position(), g.at({67.2f, 718.4f}));

    // Two quick touches on the next button: one level more, and the level-end screen.
    game::LEVELNO = 3;
    const Vec2 next = testkit::centreOf(*s.buttons.next);
    g.h.tap(next);
    g.h.tap(next);
    EXPECT_EQ(game::LEVELNO, 4);
    g.h.step(2);
    ASSERT_NE(g.h.scene(), nullptr);
    EXPECT_EQ(g.h.scene()->name(), "loading_screen");
}

TEST(ShoulderLastStretch, FinishesUnderMischiefWithSeveralSeeds) {
    expectCleanUnderMischief<ShoulderAtClosing>([] { return testkit::shoulderTable(); }, 8, 4);
}

// The whole level under mischief, no stand-in: each stretch hands the next the scene it really
// leaves. (The road's own test plays it cleanly.)
TEST(ShoulderLevel, FinishesUnderMischiefFromTheHammerToTheNextButton) {
    expectCleanUnderMischief<testkit::Shoulder>([] { return testkit::shoulderTable(); }, 4, 4);
}

TEST(ShoulderLastStretch, FastClosingTapsLeaveTheOpenersOnTheLastTapsPlacesAndPraiseEachTap) {
    ShoulderAtClosing g;
    g.h.wait(1.2);
    ASSERT_EQ(g.s().closingTaps, 1);
    const int before = praises(g.h);
    // A touch beside the wound does nothing.
    g.h.tap(g.at({100, 300}));
    EXPECT_EQ(g.s().closingTaps, 1);
    const Vec2 wound = testkit::centreOf(*g.s().crackPicture);
    for (int i = 0; i < 3; ++i) g.h.tap(wound);
    EXPECT_EQ(g.s().closingTaps, 400);
    EXPECT_EQ(g.step(), code(Step::OpenerOutWaiting));
    g.h.wait(1);
    EXPECT_EQ(g.s().openerInUse[0]->position(), g.at({387.6f, 697.7f}));
    EXPECT_EQ(g.s().openerInUse[1]->position(), g.at({544.8f, 808.6f}));
    EXPECT_EQ(praises(g.h) - before, 3);
    EXPECT_FALSE(g.s().crackPicture->isVisible());
    EXPECT_TRUE(g.s().cutLine->isVisible());
    EXPECT_TRUE(g.s().hintHand->isVisible());
}

TEST(ShoulderLastStretch, ASpotGoesAtItsSixteenthWipeAndTheCreamIsDoneAtItsHundredAndTwentySecondSmear) {
    ShoulderAtClosing g;
    ASSERT_TRUE(playFromClosing(g, Step::CottonWaiting).clean());
    const game::Shoulder_surgery& s = g.s();
    g.h.wait(1.5);
    // The cotton's tip is 75 right of and 60 above the finger; it dabs on spot 1 alone.
    const Vec2 onSpot = s.toWorldSpace(s.bloodSpots[0]->position() - Vec2{75, 60});
    g.h.down(testkit::centreOf(*s.cottonThumb));
    int wipes = 0;
    while (s.bloodSpots[0]->opacity() != 0 && wipes < 40) {
        g.h.move(onSpot + Vec2{wipes % 2 == 0 ? 1.0f : -1.0f, 0});
        ++wipes;
    }
    EXPECT_EQ(wipes, 16);
    EXPECT_FLOAT_EQ(s.progressBar->percentage(), 30);
    EXPECT_EQ(s.bloodSpots[1]->opacity(), 255);
    // Let go: the cotton goes home, and what it wiped stays wiped.
    g.h.up();
    ASSERT_TRUE(g.waitFor(Step::CottonWaiting, 1));
    EXPECT_EQ(s.bloodSpots[0]->opacity(), 0);
    EXPECT_FLOAT_EQ(s.progressBar->percentage(), 30);
    EXPECT_TRUE(g.h.soundingLoops().empty());

    ASSERT_EQ(playFromClosing(g, Step::CreamWaiting).end, testkit::Outcome::End::Finished);
    // The bottle caught while the cream set still rises: let go, applicator and cap go to their
    // places on the panel, not to where the touch found them.
    g.h.wait(0.75);
    ASSERT_NE(s.creamBottle->position(), g.at({354.0f, 123.5f}));
    g.h.tap(testkit::centreOf(*s.creamBottle));
    ASSERT_TRUE(g.waitFor(Step::CreamWaiting, 1));
    g.h.wait(0.1);
    EXPECT_EQ(s.creamApplicator->position(), g.at({476.4f, 57.7f}));
    EXPECT_EQ(s.creamCap->position(), g.at({369.6f, 220.8f}));
    EXPECT_EQ(s.creamBottle->position(), g.at({354.0f, 123.5f}));
    g.h.wait(1.5);
    // The cream's blob is 80 right of and 70 above the finger.
    const Vec2 onWound = s.toWorldSpace(s.stitchCreamLayer->position() - Vec2{80, 70});
    g.h.down(testkit::centreOf(*s.creamApplicator));
    int smears = 0;
    float barAt111 = 0;
    while (g.step() == code(Step::CreamInHand) && smears < 200) {
        g.h.move(onWound + Vec2{smears % 2 == 0 ? 2.0f : -2.0f, 0});
        if (++smears == 111) barAt111 = s.progressBar->percentage();
    }
    EXPECT_EQ(smears, 122);
    EXPECT_NEAR(barAt111, 99.9f, 0.01f);
    EXPECT_FLOAT_EQ(s.progressBar->percentage(), 100);
    g.h.up();
}

TEST(ShoulderLastStretch, AnOpenerLetGoBesideThePanelFliesBackAndOnlyTheDueOneCanBeTaken) {
    ShoulderAtClosing g;
    ASSERT_TRUE(playFromClosing(g, Step::OpenerOutWaiting).clean());
    g.h.wait(1);
    const game::Shoulder_surgery& s = g.s();
    const Vec2 home = s.openerInUse[0]->position();
    g.h.drag({testkit::centreOf(*s.openerInUse[0]), g.at({380, 400})});
    EXPECT_TRUE(g.waitFor(Step::OpenerOutWaiting, 1));
    EXPECT_EQ(s.openerInUse[0]->position(), home);
    // Out goes opener 1; opener 2 is due, and a touch on where opener 1 stood takes nothing.
    g.h.drag({testkit::centreOf(*s.openerInUse[0]), g.at({380.4f, 63.1f})});
    EXPECT_EQ(s.openerSide, 2);
    ASSERT_TRUE(g.waitFor(Step::OpenerOutWaiting, 2));
    g.h.down(g.at({387.6f, 697.7f}));
    EXPECT_EQ(g.step(), code(Step::OpenerOutWaiting));
    g.h.up();
}

TEST(ShoulderLastStretch, TheRollTappedWhileItStillRollsLaysTheSecondHalfWhole) {
    ShoulderAtClosing g;
    // The rip still sounds as the first half is laid: only the end counts here.
    ASSERT_EQ(playFromClosing(g, Step::PlasterRoll).end, testkit::Outcome::End::Finished);
    const game::Shoulder_surgery& s = g.s();
    g.h.wait(0.5);
    ASSERT_EQ(s.plasterHalves, 2);
    g.h.tap(testkit::centreOf(*s.plasterInUse));
    ASSERT_EQ(s.plasterHalves, 3);
    EXPECT_TRUE(s.plasterInUse->flippedX());
    // The first roll no longer pulls it back: the second one ends where it should, still ripping.
    g.h.wait(1.35);
    EXPECT_EQ(s.plasterInUse->position(), g.at({736.8f, 729.2f}));
    EXPECT_TRUE(g.waitFor(Step::Stickers, 5));
    EXPECT_EQ(s.plasterHalf2->percentage(), 100);
}

TEST(ShoulderLastStretch, AMissedStickerFliesBackOnceAndEachTouchMakesOneSticker) {
    ShoulderAtClosing g;
    ASSERT_TRUE(playFromClosing(g, Step::Stickers).clean());
    game::Shoulder_surgery& s = g.m();
    g.h.wait(1.5);
    // Two thumbnails under one finger still give one sticker.
    s.stickerThumbs[1]->setPosition(s.stickerThumbs[0]->position());
    const Vec2 thumb = testkit::centreOf(*s.stickerThumbs[0]);
    g.h.down(thumb);
    EXPECT_EQ(s.stickerLayer->children().size(), 1u);
    // Dropped high above the plaster, on no spot: one flight home, then out of sight.
    g.h.move(g.at({384, 300}));
    g.h.up();
    engine::Sprite* missed = s.stickerInHand;
    EXPECT_EQ(missed->runningActions(), 1u);
    EXPECT_EQ(s.stickerState, 1);
    g.h.wait(0.35);
    EXPECT_FALSE(missed->isVisible());
    g.h.wait(0.2);
    EXPECT_EQ(s.stickerLayer->toWorldSpace(missed->position()), g.at(game::parked));
    EXPECT_FALSE(s.stickerDoneButton->isVisible());
}

TEST(ShoulderLastStretch, TheDoneButtonPressedByASecondFingerTakesTheHeldStickerAway) {
    ShoulderAtClosing g;
    ASSERT_TRUE(playFromClosing(g, Step::Stickers).clean());
    game::Shoulder_surgery& s = g.m();
    g.h.wait(1.5);
    // The finger leaves the sticker a little past where its last move took it: it lands there.
    const Vec2 spot = s.toWorldSpace(s.stickerSpots[0]->position());
    g.h.down(testkit::centreOf(*s.stickerThumbs[2]));
    g.h.move(spot);
    engine::Sprite* placed = s.stickerInHand;
    const Vec2 lift = spot + Vec2{6, -4};
    s.touchEnded({.location = lift, .previous = spot, .start = spot});
    g.h.up();
    ASSERT_TRUE(s.stickerDoneButton->isVisible());
    EXPECT_EQ(placed->opacity(), 254);
    EXPECT_EQ(s.stickerLayer->toWorldSpace(placed->position()), lift);
    g.h.wait(0.5);
    g.h.down(testkit::centreOf(*s.stickerThumbs[3]));
    engine::Sprite* held = s.stickerInHand;
    ASSERT_EQ(s.stickerState, 2);
    const Vec2 done = testkit::centreOf(*s.stickerDoneButton);
    s.touchBegan({.location = done, .previous = done, .start = done});
    EXPECT_EQ(g.step(), code(Step::Calendar));
    EXPECT_FALSE(held->isVisible());
    g.h.up();
    EXPECT_FALSE(held->isVisible());
    EXPECT_EQ(s.stickerState, 78);
    // The calendar turns its pages and brings the scissors.
    EXPECT_TRUE(g.waitFor(Step::ScissorsWaiting, 8));
}

TEST(ShoulderLastStretch, TheScissorsEndTheLevelOnceTheirCutIsDone) {
    ShoulderAtClosing g;
    ASSERT_TRUE(playFromClosing(g, Step::ScissorsWaiting).clean());
    const game::Shoulder_surgery& s = g.s();
    g.h.wait(1.5);
    // Any touch takes the scissors, and a release before the cut sends them home.
    g.h.tap(g.at({700, 950}));
    EXPECT_TRUE(g.waitFor(Step::ScissorsWaiting, 1));
    g.h.down(g.at({700, 300}));
    g.h.move(g.at({700, 310}));
    EXPECT_EQ(g.step(), code(Step::ScissorsInHand));
    g.h.move(testkit::centreOf(*s.plasterHalf1) + Vec2{90, -30});
    ASSERT_EQ(g.step(), code(Step::PlasterCut));
    g.h.up();
    EXPECT_TRUE(s.cottonParticles->isVisible());
    EXPECT_TRUE(g.waitFor(Step::Finished, 3));
    EXPECT_FALSE(s.scissorsInUse->isVisible());
    EXPECT_FALSE(s.cottonParticles->isVisible());
    EXPECT_TRUE(g.h.soundingLoops().empty());
}

}  // namespace
