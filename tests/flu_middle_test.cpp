// The flu treatment's middle, played through its test player from the nose drops to the clean
// nose: cleanly, under mischief, the germ game's one-germ-a-touch rule, rubbing jobs let go
// half-way, and tools caught on their way home that used to go flat or vanish in the hand.

#include <gtest/gtest.h>

#include "app/globals.h"
#include "tests/flu_fixture.h"
#include "tests/kit/mischief.h"

namespace {

using engine::Vec2;
using game::FlueCareVIew;
using testkit::FluDue;
namespace flu = game::flu;

using Game = testkit::FluCare;

// The stretch ends where the blanket waits for its tap.
testkit::Table<engine::Scene> toTheBlanket() {
    return testkit::endedWhen<FlueCareVIew>(testkit::fluCareTable(), [](const FlueCareVIew& s) {
        return s.blanket->opacity() == flu::Available;
    });
}

TEST(FluMiddle, PlaysFromTheNoseDropsThroughTheMouthAndTheDripToTheCleanNose) {
    Game g;
    g.playUntil(FluDue::NoseDrops);
    const testkit::Outcome o = g.play(toTheBlanket());
    ASSERT_TRUE(o.clean()) << o.summary();
    const FlueCareVIew& s = *g.care;

    // The nose drops and the germ game.
    EXPECT_EQ(s.dropper->opacity(), flu::Placed);
    EXPECT_FALSE(s.noseDrop->isVisible());
    EXPECT_EQ(s.germsTapped, 8);
    EXPECT_EQ(s.germSpawningStopped, 1);
    EXPECT_FALSE(s.isScheduled("Random_obj"));
    EXPECT_GE(s.germTagCounter, 5008);
    EXPECT_EQ(s.germKiller->opacity(), flu::Done);
    EXPECT_FALSE(s.germKiller->isVisible());
    EXPECT_FALSE(s.germs->isVisible());

    // Both mouth jobs and the nose job: every item done, and each count at its total.
    for (const engine::Sprite* mark : s.laserMarks) {
        EXPECT_FLOAT_EQ(mark->rotation(), flu::Cleared);
        EXPECT_LT(mark->opacity(), 5);
    }
    for (const engine::Sprite* ring : s.laserMarkRings) EXPECT_FALSE(ring->isVisible());
    for (const engine::Sprite* mass : s.mouthMasses) EXPECT_FLOAT_EQ(mass->rotation(), flu::Cleared);
    for (const engine::Sprite* mass : s.noseMasses) EXPECT_FLOAT_EQ(mass->rotation(), flu::Cleared);
    for (const engine::Sprite* ring : s.noseMassRings) EXPECT_FALSE(ring->isVisible());
    EXPECT_EQ(s.laserMarksCleared, 4);
    EXPECT_EQ(s.mouthMassesCleared, 6);
    EXPECT_EQ(s.noseMassesCleared, 3);
    EXPECT_EQ(s.laser->opacity(), flu::Done);
    EXPECT_EQ(s.mouthCleaningTool->opacity(), flu::Done);
    EXPECT_EQ(s.noseCleaningTool->opacity(), flu::Done);
    EXPECT_FALSE(s.noseCleaningTool->isVisible());
    EXPECT_EQ(s.noseCleaningThumb->opacity(), flu::Available);
    EXPECT_FALSE(s.mouthDust->isVisible());
    EXPECT_FALSE(s.noseDust->isVisible());

    // The drip hangs by the bed; the needle gave its last drop and went.
    EXPECT_EQ(s.dripNeedle->opacity(), flu::Done);
    EXPECT_EQ(s.dripNeedle->pictureName(), "injection_use_01.png");
    EXPECT_GT(s.dripNeedle->position().x, 768);
    EXPECT_TRUE(s.dripBottle->isVisible());

    // Every pop-up of the stretch is closed, the nose is the clean one, the boy still sad until
    // the blanket, and the tap hint on the blanket.
    for (const engine::Layer* view : {s.mouthPopup, s.glucosePopup, s.nosePopup}) {
        EXPECT_FLOAT_EQ(view->scaleX(), 0);
    }
    EXPECT_EQ(s.noseTapTarget->opacity(), flu::Tapped);
    EXPECT_EQ(s.noseTapTarget->pictureName(), "flue_nose_normal.png");
    EXPECT_FALSE(s.noseTapTarget->isVisible());
    EXPECT_EQ(s.patient->animation(0), "Sad");
    EXPECT_TRUE(s.tapHintHand->isVisible());
    EXPECT_EQ(s.tapHintHand->position(), at(s, {370.8f, 503.9f}));
    EXPECT_EQ(s.progressFill->percentage(), 100);
    for (const char* sound : {"drop.mp3", "Germ_kill_4.mp3", "monsterKill.mp3", "injection_levels11.mp3",
                              "close_popup.mp3", "pop_up_open.mp3"}) {
        EXPECT_TRUE(g.h.saw("play", sound)) << sound;
    }
    EXPECT_TRUE(g.h.saw("loop", "electric.mp3"));
    EXPECT_TRUE(g.h.saw("loop", "rubbing_soap.mp3"));
}

TEST(FluMiddle, FinishesTheMiddleUnderMischiefWithEverySeed) {
    expectCleanUnderMischief<Game>(toTheBlanket, 6, 4);
}

// One touch kills one germ: the lock holds until half a second after the finger lifts. The first
// tap hides only the newest hint, and the eighth, exactly, brings the germ killer.
TEST(FluMiddle, EachTouchKillsOneGermAndTheEighthBringsTheGermKiller) {
    Game g;
    g.playUntil(FluDue::GermTap);
    FlueCareVIew& s = *g.care;
    // Let two germs rise, each with its own hint.
    while (s.germTagCounter < 5002) g.h.step();
    g.h.wait(0.5);
    const engine::Node& older = *s.childByTag(5001);
    const engine::Node& newer = *s.childByTag(5002);
    const engine::Sprite* newestHint = s.germTapHint;
    g.h.down(testkit::centreOf(newer));
    EXPECT_EQ(s.germsTapped, 1);
    EXPECT_FALSE(newer.isVisible());
    EXPECT_FLOAT_EQ(newer.rotation(), flu::Cleared);
    EXPECT_FALSE(newestHint->isVisible());
    EXPECT_EQ(s.germHintOff, 1);
    // The older hand keeps rising with its germ.
    std::size_t hands = 0;
    for (const auto& child : s.children()) {
        const auto* hand = dynamic_cast<const engine::Sprite*>(child.get());
        if (hand && hand != s.hintHand && hand != s.tapHintHand &&
            hand->pictureName() == "Hand_Indicator.png" && hand->isVisible()) {
            ++hands;
        }
    }
    EXPECT_EQ(hands, 1u);
    g.h.up();
    // Still locked: a touch on the older germ within the half second does nothing.
    g.h.tap(testkit::centreOf(older));
    EXPECT_EQ(s.germsTapped, 1);
    EXPECT_TRUE(older.isVisible());
    g.h.wait(0.6);
    EXPECT_EQ(s.germTapLock, 0);
    EXPECT_EQ(newer.opacity(), flu::Available) << "back at 255, but hidden and turned for good";
    // A germ already tapped never counts again.
    g.h.tap(testkit::centreOf(newer));
    EXPECT_EQ(s.germsTapped, 1);

    g.playUntil(FluDue::GermKiller);
    EXPECT_EQ(s.germsTapped, 8);
    EXPECT_EQ(s.dropZone->position(), at(s, {382.8f, 99.2f}));
    EXPECT_TRUE(s.hintHand->isVisible());
    const int counter = s.germTagCounter;
    g.h.wait(5);
    EXPECT_EQ(s.germTagCounter, counter) << "no germ rises after the eighth tap";
}

// A rubbing tool let go half-way flies home with its loop stopped; its items keep what they lost,
// and the next pick-up goes on from there.
TEST(FluMiddle, ARubLetGoHalfWayGoesOnWhereItStopped) {
    struct Case {
        FluDue due;
        engine::Sprite* (*grip)(const FlueCareVIew&);
        engine::Sprite* (*tool)(const FlueCareVIew&);
        engine::Sprite* (*item)(const FlueCareVIew&);
        Vec2 probe;
        Vec2 home;
    };
    const std::vector<Case> cases{
        {FluDue::Laser,
         [](const FlueCareVIew& s) { return s.laser; },
         [](const FlueCareVIew& s) { return s.laser; },
         [](const FlueCareVIew& s) { return s.laserMarks[0]; },
         {-400, 110},
         {712.8f, 70.3f}},
        {FluDue::MouthCleaning,
         [](const FlueCareVIew& s) { return s.mouthCleaningTool; },
         [](const FlueCareVIew& s) { return s.mouthCleaningTool; },
         [](const FlueCareVIew& s) { return s.mouthMasses[0]; },
         {30, 80},
         {657.6f, 147.8f}},
        {FluDue::NoseCleaning,
         [](const FlueCareVIew& s) { return s.noseCleaningThumb; },
         [](const FlueCareVIew& s) { return s.noseCleaningTool; },
         [](const FlueCareVIew& s) { return s.noseMasses[0]; },
         {30, 80},
         {381.6f, 82.9f}},
    };
    for (const Case& c : cases) {
        Game g;
        g.playUntil(c.due);
        g.h.wait(0.6);
        const FlueCareVIew& s = *g.care;
        engine::Sprite& tool = *c.tool(s);
        const engine::Sprite& item = *c.item(s);
        const Vec2 grip = c.due == FluDue::Laser ? s.toWorldSpace(tool.position()) + Vec2{-60, 80}
                                                 : testkit::centreOf(*c.grip(s));
        const Vec2 over = testkit::centreOf(item) - c.probe;
        auto rub = [&](int moves) {
            g.h.down(grip);
            g.h.move(over);
            for (int k = 0; k < moves; ++k) g.h.move(over + Vec2{k % 2 == 0 ? 4.0f : -4.0f, 0});
        };
        rub(20);
        const int worn = item.opacity();
        const float percent = s.progressFill->percentage();
        EXPECT_LT(worn, 250);
        EXPECT_GT(percent, 0);
        EXPECT_EQ(tool.opacity(), flu::InHand);
        g.h.clearEvents();
        g.h.up();
        EXPECT_EQ(tool.opacity(), flu::Available);
        EXPECT_TRUE(g.h.saw("stop", c.due == FluDue::Laser ? "electric.mp3" : "rubbing_soap.mp3"));
        g.h.wait(0.4);
        EXPECT_EQ(tool.position(), at(s, c.home));
        EXPECT_TRUE(g.h.soundingLoops().empty()) << g.h.soundingLoops().front();
        EXPECT_EQ(item.opacity(), worn);
        EXPECT_FLOAT_EQ(item.rotation(), flu::Pending);
        EXPECT_FLOAT_EQ(s.progressFill->percentage(), percent);
        if (c.due == FluDue::Laser) {
            EXPECT_FALSE(s.laserBeam->isVisible());
        }
        if (c.due == FluDue::NoseCleaning) {
            EXPECT_FALSE(tool.isVisible());
            EXPECT_EQ(s.noseCleaningThumb->opacity(), flu::Available);
        }
        // Picked again, it wears the same item on down and clears it.
        rub(140);
        EXPECT_FLOAT_EQ(item.rotation(), flu::Cleared);
        EXPECT_LT(item.opacity(), 5);
        g.h.up();
    }
}

// Rubbing over an item already done changes nothing: the laser still hums there, the mouth
// cleaning tool keeps quiet and shows no dust.
TEST(FluMiddle, ADoneItemNeitherWearsNorFillsTheBar) {
    Game g;
    g.playUntil(FluDue::Laser, 0.6);
    FlueCareVIew& s = *g.care;
    const Vec2 grip = s.toWorldSpace(s.laser->position()) + Vec2{-60, 80};
    const Vec2 over = testkit::centreOf(*s.laserMarks[0]) - Vec2{-400, 110};
    g.h.down(grip);
    for (int k = 0; k < 140; ++k) g.h.move(over + Vec2{k % 2 == 0 ? 4.0f : -4.0f, 0});
    ASSERT_FLOAT_EQ(s.laserMarks[0]->rotation(), flu::Cleared);
    const int opacity = s.laserMarks[0]->opacity();
    const float percent = s.progressFill->percentage();
    for (int k = 0; k < 10; ++k) g.h.move(over + Vec2{k % 2 == 0 ? 4.0f : -4.0f, 0});
    EXPECT_EQ(s.laserMarks[0]->opacity(), opacity);
    EXPECT_FLOAT_EQ(s.progressFill->percentage(), percent);
    EXPECT_EQ(s.laserMarksCleared, 1);
    EXPECT_TRUE(g.h.sounding(s.secondLoopId)) << "paused as the mark cleared, and humming again over it";
    g.h.up();

    g.playUntil(FluDue::MouthCleaning, 0.6);
    const Vec2 tool = testkit::centreOf(*s.mouthCleaningTool);
    const Vec2 onMass = testkit::centreOf(*s.mouthMasses[0]) - Vec2{30, 80};
    g.h.down(tool);
    for (int k = 0; k < 140; ++k) g.h.move(onMass + Vec2{k % 2 == 0 ? 4.0f : -4.0f, 0});
    ASSERT_FLOAT_EQ(s.mouthMasses[0]->rotation(), flu::Cleared);
    g.h.clearEvents();
    for (int k = 0; k < 10; ++k) g.h.move(onMass + Vec2{k % 2 == 0 ? 4.0f : -4.0f, 0});
    EXPECT_FALSE(g.h.saw("resume", "rubbing_soap.mp3"));
    EXPECT_FALSE(g.h.sounding(s.toolLoopId));
    EXPECT_FALSE(s.mouthDust->isVisible());
    EXPECT_EQ(s.mouthMassesCleared, 1);
    g.h.up();
}

// A tool let go and pressed again within its 0.3 s flight stays in the hand and works: the
// flight's end used to lay the dropper flat and pull it off the nose, hide the nose-cleaning tool
// in the finger beside its thumbnail, and the germ killer keeps its pulse.
TEST(FluMiddle, AToolCaughtOnItsWayHomeStaysInTheHandAndWorks) {
    {
        Game g;
        g.playUntil(FluDue::NoseDrops, 0.6);
        const FlueCareVIew& s = *g.care;
        g.catchOnItsWayHome(*s.dropper, Vec2{0, 30});
        EXPECT_EQ(s.dropper->opacity(), flu::InHand);
        EXPECT_FLOAT_EQ(s.dropper->rotation(), 40) << "held tilted, not laid down by the old flight";
        // Released and caught again, then dropped at once onto the nose: it stays there.
        g.h.up();
        g.h.step(3);
        g.h.down(testkit::centreOf(*s.dropper));
        const Vec2 from = g.h.finger();
        const Vec2 nose = g.screen({345.6f, 750.0f});
        for (int k = 1; k <= 20 && s.dropper->opacity() == flu::InHand; ++k) {
            g.h.move(from + (nose - from) * (k / 20.0f));
        }
        g.h.up();
        EXPECT_EQ(s.dropper->opacity(), flu::Placed);
        g.h.wait(0.5);
        EXPECT_EQ(s.dropper->position(), at(s, {420.0f, 831.1f}));
        EXPECT_FLOAT_EQ(s.dropper->rotation(), 40);
        EXPECT_FALSE(s.hintHand->isVisible());
    }
    {
        Game g;
        g.playUntil(FluDue::GermKiller, 0.6);
        const FlueCareVIew& s = *g.care;
        g.catchOnItsWayHome(*s.germKiller, Vec2{0, 20});
        EXPECT_EQ(s.germKiller->opacity(), flu::InHand);
        EXPECT_GT(s.germKiller->runningActions(), 0u) << "its pulse goes on";
        EXPECT_EQ(s.germKiller->position(), g.care->toNodeSpace(g.h.finger()));
        g.h.up();
    }
    Game g;
    g.playUntil(FluDue::NoseCleaning, 0.6);
    const FlueCareVIew& s = *g.care;
    const Vec2 thumb = testkit::centreOf(*s.noseCleaningThumb);
    g.catchOnItsWayHome(*s.noseCleaningThumb, Vec2{10, 40});
    EXPECT_EQ(g.h.finger(), (thumb + Vec2{10, 40})) << "the thumbnail stays where it was";
    EXPECT_EQ(s.noseCleaningTool->opacity(), flu::InHand);
    EXPECT_TRUE(s.noseCleaningTool->isVisible());
    EXPECT_EQ(s.noseCleaningThumb->opacity(), flu::ThumbAway);
    EXPECT_FALSE(s.hintHand->isVisible());
    g.h.up();
}

// The needle dropped short only follows the finger; on the stopper it draws the glucose, full to
// empty, and keeps the empty picture. The nose waits at 250 all the while and ignores a tap.
TEST(FluMiddle, TheDripNeedleWorksOnlyOnTheStopperAndTheNoseWaitsForTheDrip) {
    Game g;
    g.playUntil(FluDue::DripNeedle, 0.6);
    const FlueCareVIew& s = *g.care;
    g.h.tap(testkit::centreOf(*s.noseTapTarget));
    EXPECT_EQ(s.noseTapTarget->opacity(), flu::NotYet);
    const Vec2 needle = testkit::centreOf(*s.dripNeedle);
    g.h.down(needle);
    g.h.move(needle + Vec2{-40, 40});
    EXPECT_EQ(s.dripNeedle->opacity(), flu::InHand);
    EXPECT_EQ(s.dripNeedle->position(), g.care->toNodeSpace(needle + Vec2{-40, 40}));
    g.h.move(s.toWorldSpace(s.dropZone->position()));
    EXPECT_EQ(s.dripNeedle->opacity(), flu::Done);
    EXPECT_EQ(s.dripNeedle->position(), at(s, {508.8f, 689.6f}));
    g.h.up();
    g.h.wait(1.0);
    EXPECT_EQ(s.dripNeedle->pictureName(), "injection_use_02.png");
    g.h.wait(0.6);
    EXPECT_EQ(s.dripNeedle->pictureName(), "injection_use_01.png");
    EXPECT_EQ(s.dripNeedle->runningActions(), 0u);
    EXPECT_EQ(s.noseTapTarget->opacity(), flu::NotYet);
    ASSERT_TRUE(g.waitFor(FluDue::NoseTap));
    EXPECT_TRUE(s.dripBottle->isVisible());
    EXPECT_EQ(s.tapHintHand->position(), at(s, {363.6f, 666.6f}));
}

}  // namespace
