// The flu bed-room, played by its test player through touches alone: once cleanly to the next
// button, then over several seeds with mischief; the things a quick finger used to strand; and
// the panel-stage routines the two flu scenes share.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/globals.h"
#include "app/scene_table.h"
#include "scenes/common/panel_stage.h"
#include "shell/exit_popup.h"
#include "tests/flu_fixture.h"
#include "tests/kit/mischief.h"

namespace {

using engine::Vec2;
using game::FlueVew;
using testkit::RoomDue;

using Room = testkit::FluRoom;

TEST(FluRoom, PlaysCleanlyToTheNextButtonWhichFadesToTheTreatmentOnce) {
    Room g;
    const testkit::Outcome o = g.play(testkit::fluRoomTable());
    ASSERT_TRUE(o.clean()) << o.summary();
    // Eleven pieces, the cloth, the cover, the sheet and four taps; a piece tried in the moment
    // after the last one, when none can be taken, is tried once more.
    EXPECT_GE(o.gestures, 18);
    EXPECT_LE(o.gestures, 18 + 11);
    const FlueVew& s = g.room();
    EXPECT_EQ(s.binnedCount, 11);
    EXPECT_EQ(s.bedSheet->pictureName(), "flue_bedsheet_05.png");
    EXPECT_FALSE(s.tapHintHand->isVisible());

    const Vec2 next = testkit::centreOf(*s.nextButton);
    g.h.tap(next);
    g.h.tap(next);
    g.h.wait(1);
    // The treatment opens by name once it is in the scene table; until then the story select.
    const std::string expected = game::findScene("FlueCareVIew") ? "FlueCareVIew" : "MainStory";
    EXPECT_EQ(g.h.scene()->name(), expected);
    EXPECT_EQ(g.count("scene", expected), 1);
    EXPECT_EQ(game::LEVELNO, 2);
}

TEST(FluRoom, FinishesUnderMischiefWithSeveralSeeds) {
    expectCleanUnderMischief<Room>(testkit::fluRoomTable, 8, 5);
}

TEST(FluRoom, TheTapHintHandClimbsTheBedWithEachTap) {
    Room g;
    g.playUntil(RoomDue::Spread);
    const FlueVew& s = g.room();
    for (const float y : {51.4f, 151.4f, 251.4f, 351.4f}) {
        ASSERT_EQ(testkit::roomDue(s), RoomDue::Spread);
        EXPECT_TRUE(s.tapHintHand->isVisible());
        EXPECT_NEAR(s.tapHintHand->position().y, y, 0.01f);
        EXPECT_NEAR(s.tapHintHand->position().x, 390.0f, 0.01f);
        g.h.tap(testkit::centreOf(*s.tapHintHand));
        // A second tap before the sparkle is over counts for nothing.
        g.h.wait(0.5);
        g.h.tap(testkit::centreOf(*s.tapHintHand));
        g.h.wait(0.6);
    }
    EXPECT_EQ(s.sheetTaps, 4);
    EXPECT_EQ(testkit::roomDue(s), RoomDue::Next);
}

TEST(FluRoom, ALitterItemLetGoFliesHomeAndWaitsOutItsLock) {
    Room g;
    g.playUntil(RoomDue::Litter);
    const FlueVew& s = g.room();
    const engine::Sprite& item = *s.litter[10];
    const Vec2 home = item.position();
    const Vec2 at = testkit::centreOf(item);
    g.h.tap(at);
    g.h.wait(0.35);
    EXPECT_EQ(item.position(), home);
    EXPECT_TRUE(g.h.saw("play", "tool_fly_back.mp3"));
    g.h.wait(0.1);
    // Available again from 0.4 s, but the lock holds until 0.5 s.
    EXPECT_EQ(item.opacity(), game::LitterAvailable);
    g.h.down(at);
    EXPECT_EQ(item.opacity(), game::LitterAvailable);
    g.h.up();
    g.h.wait(0.1);
    g.h.down(at);
    EXPECT_EQ(item.opacity(), game::LitterInHand);
    g.h.up();
}

// A second press while the cloth flies back used to leave the floor cloth lying after the
// carried one was binned; the pick-up now cancels the flight.
TEST(FluRoom, TheClothCaughtOnItsWayBackGoesIntoTheBinAndLeavesNothingOnTheFloor) {
    Room g;
    g.playUntil(RoomDue::Cloth);
    const FlueVew& s = g.room();
    const Vec2 cloth = testkit::centreOf(*s.floorCloth);
    g.h.down(cloth);
    g.h.move(cloth + Vec2{-40, 0});
    g.h.up();
    g.h.step(6);
    g.h.down(cloth);
    g.h.wait(0.5);  // past the old flight's landing
    EXPECT_TRUE(s.carriedCloth->isVisible());
    EXPECT_EQ(s.carriedCloth->opacity(), game::CarriedInHand);
    EXPECT_EQ(s.floorCloth->opacity(), game::LyingLifted);
    const Vec2 bin = s.toWorldSpace(s.binZone->position());
    // Nine moves, a tenth of the way each (the tenth tenth adds up to just over one and is left out).
    float t = 0.1f;
    for (int k = 0; k < 9; ++k, t += 0.1f) g.h.move(cloth + (bin - cloth) * t);
    g.h.up();
    g.h.wait(1.5);
    EXPECT_FALSE(s.carriedCloth->isVisible());
    EXPECT_EQ(s.floorCloth->opacity(), game::LyingLifted);
    EXPECT_EQ(testkit::roomDue(s), RoomDue::Cover);
}

// The same for the clean sheet: the old landing used to make it available in mid-drag, so that
// it stopped following the finger, or after the drop, so that it could be laid twice.
TEST(FluRoom, TheSheetCaughtOnItsWayBackFollowsTheFingerAndIsLaidOnce) {
    Room g;
    g.playUntil(RoomDue::Sheet);
    const FlueVew& s = g.room();
    const Vec2 sheet = testkit::centreOf(*s.panelSheet);
    g.h.down(sheet);
    g.h.move(sheet + Vec2{0, 60});
    g.h.up();
    g.h.step(6);
    const Vec2 caught = testkit::centreOf(*s.panelSheet);
    g.h.down(caught);
    g.h.wait(0.5);
    EXPECT_EQ(s.panelSheet->opacity(), game::SheetInHand);
    const Vec2 bed = s.toWorldSpace(s.bedZone->position());
    g.h.move(caught + Vec2{0, 40});
    EXPECT_EQ(s.panelSheet->position(), s.toNodeSpace(caught + Vec2{0, 40}));
    float t = 0.1f;
    for (int k = 0; k < 9; ++k, t += 0.1f) g.h.move(caught + (bed - caught) * t);
    g.h.up();
    EXPECT_EQ(s.panelSheet->opacity(), game::SheetLaid);
    g.h.wait(1.5);
    EXPECT_EQ(s.panelSheet->opacity(), game::SheetLaid);
    EXPECT_EQ(g.count("play", "item_dust.mp3"), 14);  // eleven pieces, cloth, cover and this one sheet
    EXPECT_EQ(testkit::roomDue(s), RoomDue::Spread);
}

TEST(FluRoom, TheBackKeyOpensOneExitPopUpAtATime) {
    Room g;
    g.h.wait(1);
    const FlueVew& s = g.room();
    auto popUps = [&] {
        return std::count_if(s.children().begin(), s.children().end(), [](const auto& child) {
            return dynamic_cast<const game::Exit_PopUp_Ad_View*>(child.get()) != nullptr;
        });
    };
    g.h.key();
    EXPECT_EQ(game::open_check, 1);
    EXPECT_EQ(popUps(), 1);
    g.h.key();
    g.h.tap(testkit::centreOf(*s.levelButton));
    EXPECT_EQ(popUps(), 1);
    EXPECT_TRUE(g.h.director().isPaused());
}

TEST(PanelStage, BurstsHintsAndTheBarKeepToTheirCases) {
    Room g;
    g.h.wait(1);
    FlueVew& s = g.room();
    auto bursts = [&] {
        return std::count_if(s.children().begin(), s.children().end(), [](const auto& child) {
            return dynamic_cast<const engine::ParticleSystem*>(child.get()) != nullptr;
        });
    };
    // Kinds without a file only sound.
    const auto before = bursts();
    g.h.clearEvents();
    s.ParticleCallTools(0);
    s.ParticleCallTools(5);
    EXPECT_EQ(bursts(), before);
    EXPECT_EQ(g.count("play", "Change_Sound.mp3"), 2);
    // Two step-done bursts close together: each at its own spot, the second kept.
    engine::ParticleSystem* first = s.toolBursts.stepDone(s, {100, 100}, false, s.units);
    engine::ParticleSystem* second = s.toolBursts.stepDone(s, {600, 700}, true, s.units);
    EXPECT_EQ(first->position(), (Vec2{100, 100}));
    EXPECT_EQ(second->position(), (Vec2{600, 700}));
    EXPECT_EQ(s.toolBursts.latest(3), second);

    // A hint without a case leaves the running one running: 0.7 s to the end, hidden on arrival,
    // 0.3 s back, shown again.
    s.handAction(game::RoomHint::SheetToBed);
    s.handAction(static_cast<game::RoomHint>(7));
    EXPECT_TRUE(s.hintHand->isVisible());
    EXPECT_EQ(s.hintHand->position(), (Vec2{388.8f, 120.8f}));
    EXPECT_FLOAT_EQ(s.hintHand->rotation(), -90);
    g.h.wait(0.35);
    EXPECT_GT(s.hintHand->position().y, 120.8f);
    g.h.wait(0.3);
    EXPECT_TRUE(s.hintHand->isVisible());
    EXPECT_GT(s.hintHand->position().y, 350);
    g.h.wait(0.15);
    EXPECT_FALSE(s.hintHand->isVisible()) << "no rest at the end of the drag";
    g.h.wait(0.3);
    EXPECT_TRUE(s.hintHand->isVisible());
    EXPECT_LT(s.hintHand->position().y, 200);

    // A bar sent out while it slides in turns back from where it is.
    auto* frame = s.addChild(engine::make<engine::Sprite>("CloseSelected.png"));
    auto* fill = frame->addChild(engine::make<engine::ProgressBar>("CloseSelected.png"));
    frame->setPosition({1698.4f, 511.1f});
    fill->setPercentage(40);
    game::panel::progressBarComesOut(*frame, *fill, 1, s.units);
    EXPECT_EQ(fill->percentage(), 0);
    g.h.wait(0.25);
    const float midway = frame->position().x;
    EXPECT_LT(midway, 1698.4f);
    EXPECT_GT(midway, 698.4f);
    game::panel::progressBarComesOut(*frame, *fill, 2, s.units);
    g.h.wait(0.1);
    EXPECT_GT(frame->position().x, midway);
    g.h.wait(0.5);
    EXPECT_EQ(frame->position(), (Vec2{1698.4f, 511.1f}));
    game::panel::progressBarComesOut(*frame, *fill, 3, s.units);
    EXPECT_EQ(frame->runningActions(), 0u);
}

}  // namespace
