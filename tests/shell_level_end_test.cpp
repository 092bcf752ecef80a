// The level-end screen: the bar's pace and label, the rating request, the icon ad, its two
// buttons, and the hand-over to the next level through the scene table.

#include <gtest/gtest.h>

#include "shell/level_end_screen.h"
#include "tests/shell_support.h"

namespace {

using shelltest::ScriptedPhone;

struct LevelEnd : ::testing::Test {
    void SetUp() override { shelltest::freshGlobals(); }
    ScriptedPhone phone;
    testkit::Harness h{shelltest::baked()};
    game::loading_screen* open() {
        h.open(game::loading_screen::createScene());
        return static_cast<game::loading_screen*>(h.scene()->children().front().get());
    }
};

TEST_F(LevelEnd, FillsTwoPercentATenthAfterHalfASecondAndLabelsItWithOnePercentSign) {
    game::loading_screen* screen = open();
    h.wait(0.5);
    EXPECT_EQ(screen->bar()->percentage(), 0);
    EXPECT_EQ(screen->percentLabel()->text(), "0%");
    h.wait(0.12);
    EXPECT_EQ(screen->bar()->percentage(), 2);
    EXPECT_EQ(screen->percentLabel()->text(), "  2%");
    h.wait(0.5);
    EXPECT_EQ(screen->bar()->percentage(), 12);
    EXPECT_EQ(screen->percentLabel()->text(), " 12%");
    h.wait(4.4);  // 5.52 s: the fiftieth tick
    EXPECT_EQ(screen->bar()->percentage(), 100);
    EXPECT_EQ(screen->percentLabel()->text(), "100%");
    EXPECT_TRUE(screen->percentLabel()->isVisible());
    h.wait(0.1);
    EXPECT_FALSE(screen->percentLabel()->isVisible());
}

TEST_F(LevelEnd, HandsOverHalfASecondAfterTheBarIsFullToTheSceneOfTheLevel) {
    game::LEVELNO = 9;
    game::FullAdIn2Min = 77;
    open();
    h.wait(6.0);
    EXPECT_FALSE(h.saw("host", "interstitialAd"));
    EXPECT_EQ(h.scene()->name(), "loading_screen");
    phone.calls.clear();
    h.wait(0.2);
    const std::vector<std::string> handOver{"rectangleBannerHide", "showIconAd", "interstitialAd",
                                            "bannerAdTop"};
    // The screen opened next makes its own calls after these.
    ASSERT_GE(phone.calls.size(), handOver.size());
    EXPECT_EQ(std::vector<std::string>(phone.calls.begin(), phone.calls.begin() + handOver.size()), handOver);
    // The hand-over resets the count; the surgery opened next counts its own first banner call.
    EXPECT_EQ(game::FullAdIn2Min, 1);
    EXPECT_TRUE(game::is_level_lock[9]);
    h.wait(0.6);  // through the 0.5 s fade
    EXPECT_EQ(h.scene()->name(), "Nose_Surgery");
}

TEST_F(LevelEnd, ANumberOutsideTheLevelsStaysOnThisScreen) {
    game::LEVELNO = 12;
    open();
    h.wait(8);
    EXPECT_TRUE(h.saw("host", "interstitialAd"));
    EXPECT_TRUE(game::is_level_lock[12]);
    EXPECT_EQ(h.scene()->name(), "loading_screen");
}

TEST_F(LevelEnd, AsksForARatingOnceOnTheTickThatFindsTheBarPastHalfWhenAllowed) {
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        game::RateUsManage = allowed;
        h.clearEvents();
        const double start = h.seconds();
        open();
        h.wait(7);
        const auto asked = shelltest::timesOf(h, "host", "Review_Popup");
        if (!allowed) {
            EXPECT_TRUE(asked.empty());
            continue;
        }
        ASSERT_EQ(asked.size(), 1u);
        // 0.5 s, then 26 ticks to reach 52 %, and the 27th finds it.
        EXPECT_NEAR(asked[0] - start, 0.5 + 2.7, 0.05);
    }
}

TEST_F(LevelEnd, ShowsTheIconAdOnlyWhenOneIsLoaded) {
    for (const bool loaded : {true, false}) {
        SCOPED_TRACE(loaded);
        phone.answers["isIconLoaded"] = loaded ? "YES" : "NO";
        game::loading_screen* screen = open();
        const engine::Vec2 at = screen->iconAd()->position();
        const std::vector<int> box = phone.lastInts["showIconAd"];
        ASSERT_EQ(box.size(), 4u);
        if (loaded) {
            EXPECT_EQ(at, (engine::Vec2{91, 92}));
            EXPECT_EQ(game::StoreiconadY, 103);
            // The box is centred on (91, 103) and measured from the top of the screen.
            EXPECT_EQ(box, (std::vector<int>{41, 1024 - 103 - 50, 100, 100}));
        } else {
            EXPECT_EQ(at, (engine::Vec2{10000, 10000}));
            EXPECT_EQ(box, (std::vector<int>{0, 1024, 0, 0}));
        }
    }
}

TEST_F(LevelEnd, MoreGamesAndTheVideoButtonActOnPress) {
    game::loading_screen* screen = open();
    h.down(testkit::centreOf(*screen->moreGames()));
    EXPECT_TRUE(h.saw("host", "moreApps"));
    EXPECT_TRUE(h.saw("play", "button_sound.mp3"));
    h.up();
    h.down(testkit::centreOf(*screen->videoButton()));
    EXPECT_TRUE(h.saw("host", "showVideoSponsorAdsMethod"));
    EXPECT_TRUE(h.saw("play", "bring2.mp3"));
    h.up();
}

}  // namespace
