// The exit pop-up and the corner-button layer that opens it in the nose scenes.

#include <gtest/gtest.h>

#include "shell/corner_buttons.h"
#include "shell/exit_popup.h"
#include "tests/shell_support.h"

namespace {

using shelltest::ScriptedPhone;

// A level of our own: one layer that counts the touches that reach it.
struct Level {
    // The scene belongs to this struct only until a test moves it into the harness or director.
    // The layer it points at stays where it is on the heap, so tests copy the raw layer pointer
    // first and go on using it after the move.
    std::unique_ptr<engine::Scene> scene = engine::make<engine::Scene>("Level");
    engine::Layer* layer = nullptr;
    int touches = 0;
    Level() {
        layer = scene->addChild(engine::make<engine::Layer>());
        engine::TouchListener l;
        // The listener captures `this`, so a Level must stay at one address and outlive the last
        // touch sent to its layer. It counts in `began`, which means a press alone raises the
        // count, before any release.
        l.began = [this](const engine::Touch&) {
            ++touches;
            return true;
        };
        engine::listenTouches(*layer, l);
    }
};

// Looks at direct children only, in child order. A pop-up closed with No stays a child of its
// opener, so the result counts the openings so far, not the pop-ups now showing.
std::vector<game::Exit_PopUp_Ad_View*> popUpsOf(const engine::Node& opener) {
    std::vector<game::Exit_PopUp_Ad_View*> found;
    for (const auto& child : opener.children())
        if (auto* p = dynamic_cast<game::Exit_PopUp_Ad_View*>(child.get())) found.push_back(p);
    return found;
}

// The phone is declared before the harness, so it is built first and destroyed last. Both already
// exist when SetUp resets the globals, because GoogleTest constructs the fixture before calling
// SetUp.
struct ExitPopUp : ::testing::Test {
    void SetUp() override { shelltest::freshGlobals(); }
    ScriptedPhone phone;
    testkit::Harness h{shelltest::baked()};
};

TEST_F(ExitPopUp, OpensOnceWhilePausedAndTakesEveryTouchOnItsBackground) {
    Level level;
    engine::Layer* layer = level.layer;
    h.open(std::move(level.scene));
    game::Exit_PopUp_Ad_View* popUp = game::openExitPopUp(*layer);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(game::open_check, 1);
    EXPECT_TRUE(h.director().isPaused());
    EXPECT_EQ(phone.count("hideBanner"), 1);
    EXPECT_EQ(phone.count("showRectangleBanner"), 1);
    EXPECT_EQ(phone.lastInts["showRectangleBanner"], std::vector<int>{1});
    // The refusal goes by the global open_check, which is 1 here, and comes back as a null pointer
    // that callers must expect.
    EXPECT_EQ(game::openExitPopUp(*layer), nullptr) << "a second opener must find the pop-up open";
    EXPECT_EQ(popUp->frame()->position(), (engine::Vec2{382.999f, 263.0f}));
    EXPECT_EQ(popUp->yesButton()->position(), (engine::Vec2{131.999f, 90.0f}));
    EXPECT_EQ(popUp->frame()->globalZOrder(), 10);

    h.tap({384, 700});  // on the backdrop, away from the frame
    EXPECT_EQ(level.touches, 0);
}

TEST_F(ExitPopUp, NoActsOnPressResumesTheLevelAndLeavesAParkedLayerBehind) {
    Level level;
    engine::Layer* layer = level.layer;
    h.open(std::move(level.scene));
    game::Exit_PopUp_Ad_View* first = game::openExitPopUp(*layer);
    h.step();
    // Only the press is sent, so the checks up to the release prove that No does its work without
    // waiting for the finger to lift.
    h.down(testkit::centreOf(*first->noButton()));
    EXPECT_EQ(game::open_check, 0);
    EXPECT_FALSE(h.director().isPaused());
    EXPECT_EQ(first->noButton()->position(), (engine::Vec2{10000, 10000}));
    EXPECT_EQ(first->backgroundButton()->position(), (engine::Vec2{10000, 10000}));
    EXPECT_EQ(first->frame()->position(), (engine::Vec2{10000, 10000}));
    h.up();
    // The press on No must not also count as a touch on the level, although the level is already
    // running again when the finger lifts.
    EXPECT_EQ(level.touches, 0);
    h.tap({384, 700});
    EXPECT_EQ(level.touches, 1) << "the level hears touches again";

    ASSERT_NE(game::openExitPopUp(*layer), nullptr);
    // Opening again builds a new pop-up beside the parked one, so the opener now holds two, and
    // the rectangle banner has been asked for once per opening.
    EXPECT_EQ(popUpsOf(*layer).size(), 2u);
    EXPECT_EQ(phone.count("showRectangleBanner"), 2);
}

TEST_F(ExitPopUp, MoreGamesKeepsItOpenAndYesGoesToTheStorySelect) {
    Level level;
    engine::Layer* layer = level.layer;
    h.open(std::move(level.scene));
    game::Exit_PopUp_Ad_View* popUp = game::openExitPopUp(*layer);
    h.step();
    h.down(testkit::centreOf(*popUp->moreButton()));
    EXPECT_TRUE(h.saw("host", "moreApps"));
    EXPECT_EQ(game::open_check, 1);
    EXPECT_TRUE(h.director().isPaused());
    h.up();
    // Drops the calls made by opening the pop-up and by More Games, so that the list starts with
    // what Yes itself sends.
    phone.calls.clear();
    h.down(testkit::centreOf(*popUp->yesButton()));
    EXPECT_EQ(game::open_check, 0);
    const std::vector<std::string> leaving{"bannerAdTop", "rectangleBannerHide", "interstitialAd"};
    // The screen opened next makes its own calls after these.
    ASSERT_GE(phone.calls.size(), leaving.size());
    // Compares just the first three calls and their order; whatever follows them is left free.
    EXPECT_EQ(std::vector<std::string>(phone.calls.begin(), phone.calls.begin() + leaving.size()), leaving);
    h.step();
    EXPECT_EQ(h.scene()->name(), "MainStory");
}

// The stack holds the surgery with the mini-game above it. If Yes replaced just the top scene, the
// surgery would remain below and the count would be 2; if it emptied the stack, there would be no
// story select to show. One scene and a director that has not ended rule out both.
TEST_F(ExitPopUp, YesOverAPushedMiniGameLeavesNothingOnTheStack) {
    h.open(engine::make<engine::Scene>("Nose_Surgery"));
    Level mini;
    engine::Layer* layer = mini.layer;
    h.director().pushScene(std::move(mini.scene));
    h.step();
    ASSERT_EQ(h.director().sceneCount(), 2u);
    game::Exit_PopUp_Ad_View* popUp = game::openExitPopUp(*layer);
    h.step();
    h.tap(testkit::centreOf(*popUp->yesButton()));
    h.step(2);
    EXPECT_EQ(h.scene()->name(), "MainStory");
    EXPECT_EQ(h.director().sceneCount(), 1u);
    EXPECT_FALSE(h.director().hasEnded());
}

// Inherits the phone, the harness and the reset, but GoogleTest does not run the ExitPopUp tests
// again for it.
struct CornerButtons : ExitPopUp {
    // Owned by the scene and null until openPanel has run. The panel is also the opener, so its
    // pop-ups are found among its children.
    game::coin_panal* panel = nullptr;
    void openPanel() {
        auto scene = engine::make<engine::Scene>("Nose_Surgery");
        panel = scene->addChild(engine::make<game::coin_panal>(), 200);
        h.open(std::move(scene));
    }
};

TEST_F(CornerButtons, TheBackKeyWorksFromOneAndAHalfSecondsAndAtMostOnceInTwo) {
    openPanel();
    h.wait(1.4);
    h.key();
    EXPECT_EQ(game::open_check, 0) << "too early";
    // 1.4 s and 0.2 s make 1.6 s since opening, just past the 1.5 s at which the key starts to
    // work.
    h.wait(0.2);
    h.key();
    ASSERT_EQ(popUpsOf(*panel).size(), 1u);
    h.key();
    EXPECT_EQ(popUpsOf(*panel).size(), 1u) << "the guard holds while the pop-up is open";

    // The guard stands still while paused: its 2 s start counting at No.
    h.wait(3);
    h.down(testkit::centreOf(*popUpsOf(*panel)[0]->noButton()));
    h.up();
    // This key comes 1.0 s after No but 4 s after the last accepted key. If the guard's time also
    // ran during the pause, it would be accepted here.
    h.wait(1.0);
    h.key();
    EXPECT_EQ(game::open_check, 0) << "a key within 2 s of the last is ignored";
    // 1.0 s and 1.1 s make 2.1 s of running time since No, which is past the 2 s guard.
    h.wait(1.1);
    h.key();
    EXPECT_EQ(game::open_check, 1);
    EXPECT_EQ(popUpsOf(*panel).size(), 2u);
}

TEST_F(CornerButtons, TheLevelButtonPulsesOnceThenOpensThePopUp) {
    openPanel();
    const engine::Vec2 level = testkit::centreOf(*panel->levelButton());
    EXPECT_EQ(level, (engine::Vec2{180, 960}));
    h.tap(level);
    h.wait(0.1);
    // The second tap lands 0.1 s into the pulse. It must neither start another pulse nor queue
    // another opening, hence the single pop-up and single tap sound at the end.
    h.tap(level);
    EXPECT_EQ(game::open_check, 0) << "the pop-up waits for the pulse";
    h.wait(0.5);
    EXPECT_EQ(game::open_check, 1);
    EXPECT_EQ(popUpsOf(*panel).size(), 1u);
    EXPECT_EQ(shelltest::timesOf(h, "play", "tapbutton.mp3").size(), 1u);
}

TEST_F(CornerButtons, MoreGamesAsksForThePageWithoutAPulse) {
    openPanel();
    h.tap(testkit::centreOf(*panel->moreGamesButton()));
    EXPECT_TRUE(h.saw("host", "moreApps"));
    // No running action right after the tap is what sets this button apart from the level button,
    // which pulses before it acts.
    EXPECT_EQ(panel->moreGamesButton()->runningActions(), 0u);
}

}  // namespace
