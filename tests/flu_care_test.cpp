// The flu treatment, played through its test player from the mask to the nose drops: cleanly,
// under mischief, and the early releases and quick fingers that used to strand a tool or leave
// a beep behind.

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

testkit::Table<engine::Scene> toTheNoseDrops() { return testkit::fluCareTableUntil(FluDue::NoseDrops); }

// What the first touch finds: every pop-up closed, every stage's tools away, the mixing dropper
// below the state its tap needs, and the scene's counters at their starts.
TEST(FluCare, OpensWithEveryStageAwayAndEveryPopUpClosed) {
    Game g;
    const FlueCareVIew& s = *g.care;
    EXPECT_EQ(s.tag(), 800);
    EXPECT_EQ(s.germTagCounter, 5000);
    for (const engine::Layer* view : {s.mixingPopup, s.mouthPopup, s.glucosePopup, s.nosePopup, s.handPopup,
                                      s.bloodTestPopup, s.eyePopup}) {
        EXPECT_FLOAT_EQ(view->scaleX(), 0);
        EXPECT_EQ(view->position(), (Vec2{1200, 0}));
    }
    for (const engine::Sprite* tool :
         {s.toolPanel, s.maskThumb, s.thermometerThumb, s.dropper, s.laser, s.mouthCleaningTool, s.nosePanel,
          s.scissorCottonThumb, s.syringe, s.eyeDropBottle, s.eyeCleanStick}) {
        EXPECT_LT(tool->position().y, 0) << tool->pictureName();
    }
    for (const engine::Sprite* tool : {s.dripNeedle, s.bloodTestSyringe, s.nextButton, s.progressFrame}) {
        EXPECT_GT(tool->position().x, 768) << tool->pictureName();
    }
    // At 250 an early tap on it would skip the mixing.
    EXPECT_EQ(s.mixingDropper->opacity(), flu::MixingWaits);
    EXPECT_EQ(s.wornMask->opacity(), flu::Available);
    EXPECT_FALSE(s.wornMask->isVisible());
    EXPECT_EQ(s.patient->animation(0), "Sad");
    EXPECT_EQ(s.progressFill->percentage(), 100);
    // The hand ring is the scene's own, drawn over the whole hand pop-up when it opens.
    EXPECT_EQ(s.handRing->parent(), &s);
    EXPECT_TRUE(g.h.missingFiles().empty()) << g.h.missingFiles().front();
}

TEST(FluCare, PlaysFromTheMaskThroughTheMixingToTheNoseDrops) {
    Game g;
    // Nothing of the first stage shows until 0.3 s after the scene is made.
    EXPECT_LT(g.care->maskThumb->position().y, 0);
    g.h.wait(0.25);
    EXPECT_LT(g.care->maskThumb->position().y, 0);
    const testkit::Outcome o = g.play(toTheNoseDrops());
    EXPECT_TRUE(o.clean()) << o.summary();
    const FlueCareVIew& s = *g.care;
    EXPECT_EQ(s.patient->animation(0), "Happy");
    EXPECT_EQ(s.wornMask->pictureName(), "flue_use_mask_02.png");
    EXPECT_EQ(s.wornMask->opacity(), flu::Tapped);
    for (const std::size_t k : {9, 3, 5, 6}) EXPECT_FALSE(s.bottles[k]->isVisible()) << "bottle " << k + 1;
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(s.bowlFills[k]->percentage(), 100) << "fill " << k + 1;
    EXPECT_EQ(s.recipeLiquids[0]->opacity(), flu::Poured);
    EXPECT_EQ(s.dropperTapped, 1);
    // Stage 3 has arrived: the panel and the dropper are up, and the dropper's hint runs.
    g.h.wait(0.6);
    EXPECT_FLOAT_EQ(s.mixingPopup->scaleX(), 0);
    EXPECT_NEAR(s.dropper->position().x, 369.6f, 0.01f);
    EXPECT_NEAR(s.dropper->position().y, 109.1f, 0.01f);
    EXPECT_TRUE(s.hintHand->isVisible());
    EXPECT_TRUE(g.h.saw("play", "beep.mp3") || g.h.saw("loop", "beep.mp3"));
}

// The made bed's next button fades into the treatment, on the same level, and the mask arrives.
TEST(FluCare, TheBedRoomsNextButtonOpensTheTreatmentOnTheSameLevel) {
    testkit::FluRoom g;
    testkit::Harness& h = g.h;
    const auto room = testkit::makePlayer(testkit::fluRoomTable());
    const testkit::Outcome o = testkit::Autoplay(h, *room).toEnd();
    ASSERT_TRUE(o.clean()) << o.summary();
    h.wait(1);
    h.tap(testkit::centreOf(*testkit::roomOf(*h.scene())->nextButton));
    h.wait(1.5);
    ASSERT_EQ(h.scene()->name(), "FlueCareVIew");
    EXPECT_EQ(game::LEVELNO, 2);
    const FlueCareVIew& s = *testkit::fluCareOf(*h.scene());
    EXPECT_EQ(s.maskThumb->position(), at(s, {376.8f, 82.0f}));
}

TEST(FluCare, FinishesTheMaskAndMixingUnderMischiefWithEverySeed) {
    expectCleanUnderMischief<Game>(toTheNoseDrops, 8, 4);
}

// A tool let go short of its target flies home in 0.3 s, is available at once, and its hint
// comes back as it lands.
TEST(FluCare, ToolsLetGoEarlyFlyHomeAndTheirHintReturns) {
    struct Case {
        FluDue due;
        engine::Sprite* (*carrier)(const FlueCareVIew&);
        engine::Sprite* (*moved)(const FlueCareVIew&);
        Vec2 home;
    };
    const std::vector<Case> cases{
        {FluDue::Mask,
         [](const FlueCareVIew& s) { return s.wornMask; },
         [](const FlueCareVIew& s) { return s.maskThumb; },
         {376.8f, 82.0f}},
        {FluDue::Thermometer,
         [](const FlueCareVIew& s) { return s.thermometerInUse; },
         [](const FlueCareVIew& s) { return s.thermometerInUse; },
         {376.8f, 82.0f}},
        {FluDue::Bottle10,
         [](const FlueCareVIew& s) { return s.bottles[9]; },
         [](const FlueCareVIew& s) { return s.bottles[9]; },
         {638.4f, 492.2f}},
        {FluDue::MixingDropper,
         [](const FlueCareVIew& s) { return s.mixingDropper; },
         [](const FlueCareVIew& s) { return s.mixingDropper; },
         {649.2f, 82.0f}},
    };
    for (const Case& c : cases) {
        Game g;
        g.playUntil(c.due);
        g.h.wait(0.6);
        const FlueCareVIew& s = *g.care;
        engine::Sprite& moved = *c.moved(s);
        const Vec2 from = testkit::centreOf(c.due == FluDue::Thermometer ? *s.thermometerThumb : moved);
        g.h.down(from);
        g.h.move(from + Vec2{0, 60});
        g.h.move(from + Vec2{0, 120});
        EXPECT_EQ(c.carrier(s)->opacity(), flu::InHand);
        EXPECT_FALSE(s.hintHand->isVisible());
        g.h.up();
        EXPECT_EQ(c.carrier(s)->opacity(), flu::Available) << "available from the release on";
        g.h.wait(0.4);
        EXPECT_EQ(moved.position(), at(s, c.home));
        EXPECT_TRUE(s.hintHand->isVisible());
        EXPECT_TRUE(g.h.saw("play", "tool_fly_back.mp3"));
        if (c.due == FluDue::Thermometer) {
            EXPECT_FALSE(s.thermometerInUse->isVisible());
            EXPECT_EQ(s.thermometerThumb->opacity(), flu::Available);
        }
        if (c.due == FluDue::MixingDropper) {
            EXPECT_FLOAT_EQ(s.mixingDropper->rotation(), 90);
        }
        if (c.due == FluDue::Bottle10) {
            EXPECT_GT(s.recipeLiquids[3]->runningActions(), 0u);
        }
    }
}

// The thermometer's beep waits paused while it is held. Let go early, it used to stay paused for
// good, and the next pick-up lost its id: a loop left behind for anything that wakes paused sounds.
TEST(FluCare, AThermometerLetGoEarlyStopsItsBeep) {
    Game g;
    g.playUntil(FluDue::Thermometer, 0.6);
    const FlueCareVIew& s = *g.care;
    const Vec2 thumb = testkit::centreOf(*s.thermometerThumb);
    g.h.down(thumb);
    g.h.move(thumb + Vec2{0, 100});
    const std::uint32_t beep = s.secondLoopId;
    ASSERT_NE(beep, 0u);
    g.h.clearEvents();
    g.h.up();
    EXPECT_TRUE(g.h.saw("stop", "beep.mp3"));
    // The exit pop-up's No wakes what it paused, and nothing of the beep is left to wake.
    g.h.key();
    g.h.wait(1);
    const auto no = testkit::fluCareTable().exitNo(*g.h.scene());
    ASSERT_TRUE(no.has_value());
    g.h.tap(*no);
    g.h.wait(1);
    EXPECT_EQ(game::open_check, 0);
    EXPECT_FALSE(g.h.sounding(beep));
    EXPECT_TRUE(g.h.soundingLoops().empty()) << g.h.soundingLoops().front();
}

// A tool let go and pressed again within its 0.3 s flight stays in the hand: the flight's end
// used to hide the thermometer in the finger, show its thumbnail again, and lay a held dropper
// flat.
TEST(FluCare, AToolCaughtOnItsWayHomeStaysInTheHandAndWorks) {
    {
        Game g;
        g.playUntil(FluDue::Thermometer, 0.6);
        FlueCareVIew& s = *g.care;
        const Vec2 thumb = testkit::centreOf(*s.thermometerThumb);
        g.catchOnItsWayHome(*s.thermometerThumb, Vec2{10, 40});
        EXPECT_EQ(g.h.finger(), (thumb + Vec2{10, 40})) << "the thumbnail stays where it was";
        EXPECT_EQ(s.thermometerInUse->opacity(), flu::InHand);
        EXPECT_TRUE(s.thermometerInUse->isVisible());
        EXPECT_EQ(s.thermometerThumb->opacity(), flu::ThumbAway);
        const Vec2 from = g.h.finger();
        const Vec2 forehead = g.screen({474.0f, 807.7f});
        for (int k = 1; k <= 30; ++k) g.h.move(from + (forehead - from) * (k / 30.0f));
        EXPECT_EQ(s.thermometerInUse->opacity(), flu::Done);
        g.h.up();
    }
    Game d;
    d.playUntil(FluDue::MixingDropper, 0.6);
    const FlueCareVIew& m = *d.care;
    d.catchOnItsWayHome(*m.mixingDropper, std::nullopt);
    EXPECT_EQ(m.mixingDropper->opacity(), flu::InHand);
    EXPECT_FLOAT_EQ(m.mixingDropper->rotation(), 0) << "held upright, not laid down by the old flight";
    d.h.up();
}

}  // namespace
