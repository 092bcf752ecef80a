// The three screens that nothing opens: the older story screen, the grid level select and the
// template scene.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bridge/reward_callbacks.h"
#include "shell/grid_level_select.h"
#include "shell/older_story_screen.h"
#include "shell/praise_voices.h"
#include "shell/template_scene.h"
#include "tests/shell_support.h"

namespace {

using shelltest::ScriptedPhone;

// Members are built before `SetUp` runs, so the globals are reset after the harness exists but
// before a test opens a screen. `phone` stands before `h` because members are destroyed in
// reverse: the phone side stays registered until the harness has gone.
struct Unopened : ::testing::Test {
    void SetUp() override {
        shelltest::freshGlobals();
        bridge::setGameThread();
    }
    ScriptedPhone phone;
    testkit::Harness h{shelltest::baked()};
    // Opens `T`'s scene and hands back its first child as a `T`. The cast is unchecked, so this
    // fits only screens whose layer is the first child of their scene.
    template <class T>
    T* open() {
        h.open(T::createScene());
        return static_cast<T*>(h.scene()->children().front().get());
    }
};

TEST_F(Unopened, TheOlderStoryShowsAPictureAndAVoiceOnlyForTheNineLevels) {
    struct Case {
        int level;
        const char* picture;
        const char* voice;
    };
    // Levels 0 and 10 sit just outside the range 1 to 9. The picture's number follows the level
    // but the voice's does not (1 gives 5, 4 gives 1, 9 gives 10), so both names are spelled out.
    for (const Case c : {Case{0, nullptr, nullptr}, Case{1, "storypopup_1.png", "levelaudio_5.mp3"},
                         Case{4, "storypopup_4.png", "levelaudio_1.mp3"},
                         Case{9, "storypopup_9.png", "levelaudio_10.mp3"}, Case{10, nullptr, nullptr}}) {
        SCOPED_TRACE(c.level);
        game::LEVELNO = c.level;
        // Cleared before opening, since the voice starts as the screen comes up and the previous
        // case's voice would be counted too.
        h.clearEvents();
        auto* story = open<game::GameStory>();
        EXPECT_EQ(story->tag(), 1200);
        EXPECT_TRUE(h.missingFiles().empty());
        if (c.picture) {
            ASSERT_NE(story->storyPicture(), nullptr);
            EXPECT_EQ(story->storyPicture()->pictureName(), c.picture);
        } else {
            EXPECT_EQ(story->storyPicture(), nullptr);
        }
        // Counting by prefix also catches a wrong or second voice, which a check for the expected
        // name alone would miss.
        int voices = 0;
        for (const auto& e : h.events())
            voices += e.kind == "play" && e.name.starts_with("levelaudio_") ? 1 : 0;
        EXPECT_EQ(voices, c.voice ? 1 : 0);
        if (c.voice) {
            EXPECT_TRUE(h.saw("play", c.voice));
        }
    }
}

TEST_F(Unopened, TheOlderStorysCloseButtonReactsOnceAndOpensTheLevel) {
    // Level 0 has no surgery to open, so closing stays on `GameStory`; level 3 leads to the
    // shoulder.
    for (const int level : {0, 3}) {
        SCOPED_TRACE(level);
        game::LEVELNO = level;
        auto* story = open<game::GameStory>();
        h.clearEvents();
        const engine::Vec2 close = testkit::centreOf(*story->closeButton());
        h.tap(close);
        EXPECT_EQ(story->closeButton()->opacity(), 254);
        h.tap(close);
        EXPECT_EQ(shelltest::timesOf(h, "play", "button_touch.mp3").size(), 1u);
        h.wait(0.7);
        EXPECT_EQ(h.scene()->name(), level == 0 ? "GameStory" : "Shoulder_surgery");
    }
}

// The older story's praise is drawn by chance from the shell's voices, with its own file for the
// last one and one chance in eleven of silence.
TEST_F(Unopened, TheOlderStorysPraiseIsAShellVoiceOrSilence) {
    game::LEVELNO = 0;
    auto* story = open<game::GameStory>();
    std::set<std::string> allowed(game::praiseVoices.begin(), game::praiseVoices.end() - 1);
    allowed.insert(game::olderExcellent);
    h.clearEvents();
    // At one silence in eleven, 400 draws hold about 36 silences, and the chance of none is
    // (10/11)^400, roughly 3 in 10^17.
    constexpr int draws = 400;
    for (int k = 0; k < draws; ++k) story->appreciate_sound();
    std::set<std::string> said;
    int spoken = 0;
    for (const auto& e : h.events()) {
        if (e.kind != "play") continue;
        ++spoken;
        said.insert(e.name);
        EXPECT_TRUE(allowed.count(e.name)) << e.name;
    }
    EXPECT_EQ(said, allowed);  // every voice comes up in 400 draws
    EXPECT_LT(spoken, draws);  // and so does the silence
}

// The base `SetUp` must come first: it empties `LockButton` and drops the reward listener, both of
// which the opened grid has to have in place for the tests.
struct Grid : Unopened {
    game::LevelSceneNew* grid = nullptr;
    void SetUp() override {
        Unopened::SetUp();
        grid = open<game::LevelSceneNew>();
        h.wait(2.1);  // all three rows have come in
    }
};

TEST_F(Grid, LevelsOneToFiveOpenTheirOwnOrderAndASecondTapWithinHalfASecondIsIgnored) {
    EXPECT_EQ(game::promolanceRewardListener, grid);
    h.tap(testkit::centreOf(*grid->levelNumber(1)));
    EXPECT_EQ(game::LEVELNO, 1);
    // No time passes between the taps, so `LEVELNO` must still be 1 from the first.
    h.tap(testkit::centreOf(*grid->levelNumber(2)));
    EXPECT_EQ(game::LEVELNO, 1);
    EXPECT_EQ(game::promolanceRewardListener, nullptr);
    h.wait(0.6);
    // Its level 1 is the fourth surgery, the back.
    EXPECT_EQ(h.scene()->name(), "Back_Surgery");
}

TEST_F(Grid, ALockedLevelOpensTheWatchPopUpAndTheWatchedVideoUnlocksIt) {
    EXPECT_TRUE(game::LockButton[8]->isVisible());
    h.tap(testkit::centreOf(*grid->moreGamesButton()));
    EXPECT_TRUE(h.saw("host", "moreApps"));
    // With the listener gone here, finding the grid registered again further down proves that the
    // watch button did it.
    EXPECT_EQ(game::promolanceRewardListener, nullptr);

    h.tap(testkit::centreOf(*grid->levelNumber(8)));
    EXPECT_EQ(game::LEVELNO, 8);
    h.step();
    EXPECT_EQ(grid->watchPopUp()->position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(grid->watchPopUp()->scaleX(), 1) << "the first opening shows at once";
    h.tap(testkit::centreOf(*grid->watchButton()));
    EXPECT_TRUE(h.saw("host", "RewardVideoAD"));
    EXPECT_EQ(game::promolanceRewardListener, grid) << "the watch button listens for its reward";
    // The scripted phone only records the request for the video, so the test reports the reward
    // itself.
    bridge::rewardEarned();
    EXPECT_FALSE(game::LockButton[8]->isVisible());
    // True means the level has been unlocked, whatever the name suggests: `freshGlobals` starts it
    // at false while the lock shows.
    EXPECT_TRUE(game::is_level_lock[8]);
    h.wait(0.5);
    EXPECT_EQ(grid->watchPopUp()->position(), (engine::Vec2{10000, 10000}));

    // The same button now starts the level instead of the pop-up, raising this level's counter
    // from 0 to 1.
    h.tap(testkit::centreOf(*grid->levelNumber(8)));
    EXPECT_EQ(game::fulladmanage1[8], 1);
    h.wait(0.6);
    EXPECT_EQ(h.scene()->name(), "MouthSurgeryView");
}

// The reward goes by `LEVELNO`, so 2 and then 0 are tried while the grid still listens from its
// opening; the locks on 6 to 9 must stay.
TEST_F(Grid, ARewardForALevelWithoutALockIsIgnored) {
    game::LEVELNO = 2;
    bridge::rewardEarned();
    EXPECT_FALSE(game::is_level_lock[2]);
    game::LEVELNO = 0;
    bridge::rewardEarned();
    for (int level = 6; level <= 9; ++level)
        EXPECT_TRUE(game::LockButton[static_cast<std::size_t>(level)]->isVisible());
}

TEST_F(Unopened, TheTemplateSceneComesUpAndItsCloseButtonEndsTheGame) {
    h.open(game::HelloWorld::createScene());
    EXPECT_EQ(h.scene()->name(), "HelloWorld");
    EXPECT_TRUE(h.missingFiles().empty());
    // Ten units in from the right edge and ten up from the bottom, where the close button sits.
    h.tap({768 - 10, 10});
    EXPECT_TRUE(h.director().hasEnded());
}

}  // namespace
