// The road into the game: splash, story select, title and story intro, played through the
// windowless harness with a phone side whose answers each test chooses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "app/globals.h"
#include "app/scene_table.h"
#include "bridge/phone_side.h"
#include "bridge/reward_callbacks.h"
#include "shell/splash.h"
#include "shell/story_intro.h"
#include "shell/story_select.h"
#include "shell/title.h"
#include "tests/kit/harness.h"
#include "tests/kit/level_table.h"

namespace {

using engine::Vec2;

// A phone side that answers text queries from a table and reports every call to the harness.
class ScriptedSide final : public bridge::PhoneSide {
public:
    // Keyed by the Java method name alone; class, signature and arguments play no part in the
    // lookup.
    std::map<std::string, std::string> answers;
    // Reporting the method name is what lets a test ask the harness whether it saw a "host" event.
    // The call always counts as delivered.
    bool callVoid(bridge::JavaClass, const char* method, const char*, std::initializer_list<int>) override {
        bridge::reportPhoneCall(method);
        return true;
    }
    bool callVoidWithText(bridge::JavaClass, const char* method, const char*, std::string_view) override {
        bridge::reportPhoneCall(method);
        return true;
    }
    std::optional<std::string> callText(bridge::JavaClass, const char* method, const char*,
                                        std::initializer_list<int>) override {
        bridge::reportPhoneCall(method);
        const auto it = answers.find(method);
        // A query the test has not scripted gets an empty text, not an absent one, so the game
        // sees a phone that answered but said neither "YES" nor anything else.
        return it == answers.end() ? std::string{} : it->second;
    }
};

// Letters are reached through the label itself, which hands out changeable sprites.
const engine::Sprite& letterOf(const engine::Label& label, std::size_t i) {
    // Label::letter needs a changeable label, hence the cast; callers get the sprite back as
    // const. The index must belong to a letter that has a sprite, because the result is
    // dereferenced.
    const engine::Sprite* letter = const_cast<engine::Label&>(label).letter(i);
    EXPECT_NE(letter, nullptr);
    return *letter;
}

class ShellRoad : public ::testing::Test {
protected:
    // The fixed seed makes every run draw the same random values, which the timing checks rely on
    // to be repeatable. The globals are set in the body, after the harness has been built, and the
    // scripted phone is not connected until a test asks for it.
    ShellRoad() : harness({.resources = BRACKENWOLD_RESOURCES, .seed = 1, .drawing = false}) {
        game::LEVELNO = 0;
        game::StoryManage = 1;
        game::FullAdIn2Min = 0;
        game::RateUsManage = false;
        game::LockManage = false;
        bridge::setGameThread();
    }
    // The phone is declared after the harness and so is destroyed before it. Disconnecting it
    // here, ahead of both, keeps the bridge from holding a pointer to a dead object while the
    // harness shuts down.
    ~ShellRoad() override { bridge::setPhoneSide(nullptr); }

    // Tests that skip this run against the desktop's own phone side, which always has an
    // interstitial ready.
    void usePhone() { bridge::setPhoneSide(&phone); }
    [[nodiscard]] std::string sceneName() const { return harness.scene() ? harness.scene()->name() : ""; }
    template <class L>
    L& layer() {
        // Takes the first child of the running scene and checks its type. The reference is good
        // only while that scene lives, so fetch it again after each scene change.
        L* found = dynamic_cast<L*>(harness.scene()->children().front().get());
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Runs until the running scene is `name`, at most `limit` seconds; the time it took.
    double waitForScene(const std::string& name, double limit) {
        // Advances step by step, so the result can exceed the true moment by up to one step.
        // Running out of time is not a failure here: the function simply returns about `limit`,
        // and the caller has to check the time or the scene name.
        const double start = harness.seconds();
        while (sceneName() != name && harness.seconds() - start < limit) harness.step();
        return harness.seconds() - start;
    }
    // Opens the story select and waits until its cards have rolled back to the left end.
    game::MainStory& openStories() {
        EXPECT_TRUE(harness.open("MainStory"));
        // Six seconds cover the rolling of the cards. A tap aimed earlier would be computed from a
        // card that is still moving.
        harness.wait(6);
        return layer<game::MainStory>();
    }

    testkit::Harness harness;
    ScriptedSide phone;
};

// --- splash -------------------------------------------------------------------------------

TEST_F(ShellRoad, SplashFillsQuicklyOnceAnInterstitialIsReadyAndArmsTheRatingFromTheSecondStart) {
    // The desktop's phone side always has an interstitial ready.
    ASSERT_TRUE(harness.open("Loding_Screen_Vantoro"));
    const double took = waitForScene("MainStory", 70);
    EXPECT_NEAR(took, 8.45, 0.1);
    EXPECT_TRUE(harness.saw("host", "AppOpenMethod"));
    // The first splash writes this flag into the settings. The harness keeps them between scenes,
    // so the second splash finds the flag set and arms the rating.
    EXPECT_TRUE(harness.director().settings().getBool("FirstTimeRateUs"));
    EXPECT_FALSE(game::RateUsManage) << "the first start never asks for a rating";

    ASSERT_TRUE(harness.open("Loding_Screen_Vantoro"));
    waitForScene("MainStory", 70);
    EXPECT_TRUE(game::RateUsManage);
}

TEST_F(ShellRoad, SplashWithoutAnInterstitialTakesAMinuteAfterTheTitleTurns) {
    usePhone();
    // The comparison is case-sensitive, so this lower-case answer stands for "no interstitial" and
    // leads to the slow filling.
    phone.answers["isLoadinterstitialAd"] = "yes";  // only exactly "YES" counts
    ASSERT_TRUE(harness.open("Loding_Screen_Vantoro"));
    auto& splash = layer<game::Loding_Screen_Vantoro>();
    harness.wait(2.4);
    EXPECT_EQ(splash.count(), 0) << "the bar waits for the title to turn";
    // 2.4 s and 0.8 s make 3.2 s since the start; the first count falls between the two checks.
    harness.wait(0.8);
    EXPECT_EQ(splash.count(), 1);
    EXPECT_EQ(splash.percentLabel().text(), "1");
    EXPECT_FLOAT_EQ(splash.bar().percentage(), 1);
    // waitForScene measures from now, so the 3.2 s already spent are added to get the whole stay
    // on the splash, about 62.5 s.
    EXPECT_NEAR(waitForScene("MainStory", 70) + 3.2, 62.5, 0.1);
}

TEST_F(ShellRoad, AnyKeyEndsTheGameOnTheSplash) {
    ASSERT_TRUE(harness.open("Loding_Screen_Vantoro"));
    harness.wait(1);
    // Shows that the splash does not end the game by itself, so the end seen below comes from the
    // key.
    EXPECT_FALSE(harness.director().hasEnded());
    harness.key();
    // The end is looked for after one more step, so that the director has had a frame in which to
    // act on the key.
    harness.step();
    EXPECT_TRUE(harness.director().hasEnded());
}

TEST_F(ShellRoad, AnyKeyEndsTheGameOnTheTitle) {
    ASSERT_TRUE(harness.open("MainScene"));
    harness.wait(1);
    harness.key();
    harness.step();
    EXPECT_TRUE(harness.director().hasEnded());
}

// --- story select ------------------------------------------------------------------------------

TEST_F(ShellRoad, LocksShowOnlyWhenARewardedVideoWasReportedBeforeTheScreenWasBuilt) {
    // Story 5 counts as opened although its stored value is 2, not the 1 that a watched video
    // writes.
    harness.director().settings().setInt("TarvolinLockOpen5", 2);
    struct Case {
        bool loadedBefore;
        bool loadedAfter;
        std::string shown;  // a digit for each story whose lock shows
    };
    // The second case reports the video only once the screen stands, and must show no locks, like
    // the first. In the third, stories 1 and 2 have no lock to show and story 5 is already opened,
    // which leaves 3, 4, 6, 7, 8 and 9, written as "346789".
    for (const Case& c : {Case{false, false, ""}, Case{false, true, ""}, Case{true, false, "346789"}}) {
        // Has to be set before openStories, since the screen decides about its locks while it is
        // being built.
        game::LockManage = c.loadedBefore;
        auto& stories = openStories();
        if (c.loadedAfter) bridge::rewardLoaded();
        std::string shown;
        for (int story = 1; story <= 9; ++story) {
            if (stories.lock(story).isVisible()) shown += std::to_string(story);
        }
        EXPECT_EQ(shown, c.shown) << "loaded before " << c.loadedBefore << ", after " << c.loadedAfter;
    }
}

TEST_F(ShellRoad, TheDoctorShowsOnlyHerElevenPartsAndNamesEachPartOnTheDebugStream) {
    // The slot names are written while the scene is being made, so the capture has to surround the
    // opening and nothing more.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(harness.open("MainStory"));
    const std::string log = testing::internal::GetCapturedStderr();
    const engine::Skeleton& doctor = layer<game::MainStory>().doctor();
    // With no slots the loop below would check nothing and the test would pass for no reason.
    ASSERT_FALSE(doctor.slotNames().empty());
    // These names must match the skeleton's data letter for letter, including their odd spelling
    // and capitals.
    const std::set<std::string> shown{"body",    "white",  "eyeball", "face",      "eare",  "nose",
                                      "eyebrow", "lips_1", "blink1",  "Drees_USe", "hair_1"};
    for (const std::string& name : doctor.slotNames()) {
        // The "slot " in front and the line break behind force a match of the whole name, so that
        // a longer name beginning the same way cannot stand in for it.
        EXPECT_NE(log.find("slot " + name + "\n"), std::string::npos) << name;
        EXPECT_EQ(const_cast<engine::Skeleton&>(doctor).findSlot(name)->alpha, shown.contains(name) ? 1 : 0)
            << name;
    }
}

TEST_F(ShellRoad, AWatchedVideoOpensTheLockedStoryForGood) {
    usePhone();
    // Locks appear only if this is set before the screen is built.
    game::LockManage = true;
    auto& stories = openStories();
    // Roll the cards along until story 3 is on screen, as a child would.
    harness.drag({{600, 250}, {250, 250}}, 600);
    harness.wait(2);
    const Vec2 play3 = testkit::centreOf(stories.playButton(3));
    // Makes sure the drag really brought the card onto the 768-wide screen; otherwise the tap
    // would miss and the later checks would fail for an unclear reason.
    ASSERT_LT(play3.x, 700);
    harness.tap(play3);
    harness.wait(0.5);
    // The press already selects story 3 although its lock holds, and shows the watch pop-up at the
    // origin instead of opening the intro.
    EXPECT_EQ(game::StoryManage, 3);
    EXPECT_EQ(sceneName(), "MainStory") << "a locked story does not open";
    EXPECT_EQ(stories.popup().position(), (Vec2{0, 0}));

    harness.tap(testkit::centreOf(stories.watchButton()));
    harness.wait(0.5);
    EXPECT_TRUE(harness.saw("host", "RewardVideoAD"));
    EXPECT_FLOAT_EQ(stories.popup().scaleX(), 0);
    // Pressing Watch registers the screen as the listener for the reward. The listener is global
    // and is cleared once the reward has been handed out.
    EXPECT_EQ(game::promolanceRewardListener, &stories);

    bridge::rewardEarned();
    EXPECT_FALSE(stories.lock(3).isVisible());
    EXPECT_EQ(harness.director().settings().getInt("TarvolinLockOpen3"), 1);
    EXPECT_EQ(game::promolanceRewardListener, nullptr);
    bridge::rewardEarned();  // a second one finds no listener and changes nothing
    EXPECT_EQ(harness.director().settings().getInt("TarvolinLockOpen3"), 1);

    // Builds the screen anew, so the missing lock on story 3 must come from the stored setting and
    // not from the old sprite. Story 4 still being locked shows that one video opens one story.
    // The earlier reference must not be used from here on.
    auto& again = openStories();
    EXPECT_FALSE(again.lock(3).isVisible());
    EXPECT_TRUE(again.lock(4).isVisible());
}

TEST_F(ShellRoad, AClosedWatchPopupGrowsAgainAndIgnoresAQuickSecondPress) {
    usePhone();
    game::LockManage = true;
    auto& stories = openStories();
    harness.drag({{600, 250}, {250, 250}}, 600);
    harness.wait(2);
    harness.tap(testkit::centreOf(stories.playButton(3)));
    harness.wait(0.5);
    harness.tap(testkit::centreOf(stories.closeButton()));
    // The closing movement takes less than 0.35 s, after which the pop-up is parked off the
    // screen.
    harness.wait(0.35);
    EXPECT_EQ(stories.popup().position(), (Vec2{2000, 2000}));
    EXPECT_TRUE(harness.saw("play", "button_sound.mp3"));

    harness.tap(testkit::centreOf(stories.playButton(3)));
    // A scale strictly between 0 and 1 catches the pop-up in the middle of growing. Had closing
    // left it at full size, it would be 1 at once.
    harness.wait(0.1);
    EXPECT_GT(stories.popup().scaleX(), 0);
    EXPECT_LT(stories.popup().scaleX(), 1) << "after a close the pop-up grows from nothing";
    harness.wait(0.25);
    // About 0.35 + 0.1 + 0.25 = 0.7 s have passed since Close, so the two buttons share one guard
    // of a second. The press must neither ask for a video nor shrink the pop-up, which is why the
    // scale is still 1 half a second later.
    harness.tap(testkit::centreOf(stories.watchButton()));  // within a second of the close
    harness.wait(0.5);
    EXPECT_FALSE(harness.saw("host", "RewardVideoAD"));
    EXPECT_FLOAT_EQ(stories.popup().scaleX(), 1);
}

TEST_F(ShellRoad, AnOpenStoryStartsItsIntroWithAnInterstitial) {
    auto& stories = openStories();
    EXPECT_EQ(letterOf(stories.welcome(), 0).opacity(), 255) << "the welcome has been typed";
    // Forgets what the story select itself caused, so that the interstitial and the drop sound can
    // only come from this tap.
    harness.clearEvents();
    harness.tap(testkit::centreOf(stories.playButton(2)));
    // The scene change is complete only after the following frames, so the name is read two steps
    // later.
    harness.step(2);
    EXPECT_EQ(sceneName(), "StoryPart");
    EXPECT_EQ(game::StoryManage, 2);
    EXPECT_TRUE(harness.saw("host", "interstitialAd"));
    EXPECT_TRUE(harness.saw("play", "drop.mp3"));
}

TEST_F(ShellRoad, TheBackKeyLeadsToTheTitleWhosePlayButtonLeadsBack) {
    openStories();
    harness.key();
    harness.step(2);
    ASSERT_EQ(sceneName(), "MainScene");
    auto& title = layer<game::MainScene>();
    EXPECT_TRUE(harness.saw("loop", "ambusd.mp3"));
    harness.wait(1);
    harness.tap(testkit::centreOf(title.playButton()));
    harness.step(2);
    EXPECT_EQ(sceneName(), "MainStory");
    // No loop of any kind may still be sounding, which also rules out a new one started by the
    // story select.
    EXPECT_TRUE(harness.soundingLoops().empty()) << "the siren stops with the title";
}

TEST_F(ShellRoad, TheRoadsKeepFollowingEachOtherAcrossTheScreen) {
    ASSERT_TRUE(harness.open("MainScene"));
    auto& title = layer<game::MainScene>();
    // Sixty samples half a second apart cover 30 s of scrolling.
    for (int i = 0; i < 60; ++i) {
        harness.wait(0.5);
        // The two roads take turns in the lead, so the test orders them by position on each sample
        // instead of trusting their numbers. The limits are half the 768-wide screen to either
        // side of zero.
        const float left = std::min(title.road(1).position().x, title.road(2).position().x);
        const float right = std::max(title.road(1).position().x, title.road(2).position().x);
        ASSERT_LE(left, 384) << "a road is always under the ambulance, at " << harness.seconds();
        ASSERT_GE(right, -384);
    }
}

// --- story intro ---------------------------------------------------------------------------------

TEST_F(ShellRoad, TheIntroTypesItsStoryAndSkipsIntoTheTablesSceneWithAShortFade) {
    game::StoryManage = 4;
    // Any value other than 0 or 1 would do: it lets the final 1 prove that the count was cleared
    // and then raised once, where a count merely raised would give 131.
    game::FullAdIn2Min = 130;
    ASSERT_TRUE(harness.open("StoryPart"));
    auto& intro = layer<game::StoryPart>();
    EXPECT_TRUE(harness.saw("play", "_levelaudio_4.mp3"));
    EXPECT_TRUE(harness.saw("host", "bannerAdTop"));
    harness.wait(0.5);
    const engine::Label& label = intro.storyLabel();
    EXPECT_EQ(letterOf(label, 0).opacity(), 255);
    EXPECT_EQ(letterOf(label, 0).color(), (engine::Color3B{235, 85, 119}));
    // The first letter is visible and the twenty-first is not, so after half a second the typing
    // is under way and runs from the front.
    EXPECT_EQ(letterOf(label, 20).opacity(), 0);

    // The splash and the title end the game on a key and the story select goes back to the title,
    // so the intro is the exception on this road.
    harness.key();  // keys are ignored here
    harness.wait(0.2);
    EXPECT_EQ(sceneName(), "StoryPart");
    EXPECT_FALSE(harness.director().hasEnded());

    harness.tap(testkit::centreOf(intro.skipButton()));
    // The level number is set by the tap itself, before the fade has brought the next scene.
    EXPECT_EQ(game::LEVELNO, 4);
    // Cleared by the skip, then counted once by the back surgery's banner keeper as it is made.
    EXPECT_EQ(game::FullAdIn2Min, 1);
    EXPECT_FALSE(intro.skipButton().isVisible());
    // Story 4 is the back surgery's.
    EXPECT_LT(waitForScene("Back_Surgery", 1), 0.15);
}

// Each story's card opens its intro, whose skip leads into that story's own surgery: the scene
// that `--level N` opens for it.
TEST_F(ShellRoad, EachStorysCardOpensItsIntroWhoseSkipLeadsIntoItsOwnSurgery) {
    for (int story = 1; story <= game::MainStory::stories; ++story) {
        SCOPED_TRACE("story " + std::to_string(story));
        // Looks the surgery up by level number in the same table the game uses, so a reordered
        // table needs no change here.
        const auto surgery = std::find_if(game::allScenes().begin(), game::allScenes().end(),
                                          [story](const game::SceneEntry& e) { return e.level == story; });
        ASSERT_NE(surgery, game::allScenes().end());
        // Clears the number left by the previous round, so the check at the end sees what this
        // round wrote.
        game::LEVELNO = 0;
        auto& stories = openStories();
        // The cards lie in a row far wider than the screen: the child swipes until the card shows.
        const auto shows = [&] {
            return testkit::insideScreen(testkit::centreOf(stories.playButton(story)));
        };
        // Each swipe pulls 200 units to the left, and 30 of them bound the search at 6000 units of
        // finger travel. If the card is still not showing, the assertion below fails instead of
        // the loop running on.
        for (int swipe = 0; swipe < 30 && !shows(); ++swipe) {
            harness.drag({{560, 200}, {360, 200}}, 400);
            harness.wait(0.5);
        }
        ASSERT_TRUE(shows());
        harness.tap(testkit::centreOf(stories.playButton(story)));
        harness.step(2);
        ASSERT_EQ(sceneName(), "StoryPart");
        EXPECT_EQ(game::StoryManage, story);
        harness.wait(1);
        harness.tap(testkit::centreOf(layer<game::StoryPart>().skipButton()));
        EXPECT_LT(waitForScene(std::string(surgery->name), 1), 0.5) << "on " << sceneName();
        EXPECT_EQ(game::LEVELNO, story);
    }
}

TEST_F(ShellRoad, TheBoxerTypesWhiteAndTheVolleyballFliesIn) {
    game::StoryManage = 8;
    ASSERT_TRUE(harness.open("StoryPart"));
    harness.wait(0.2);
    // Story 8 types in white, where story 4 uses (235, 85, 119).
    EXPECT_EQ(letterOf(layer<game::StoryPart>().storyLabel(), 0).color(), (engine::Color3B{255, 255, 255}));

    game::StoryManage = 9;
    ASSERT_TRUE(harness.open("StoryPart"));
    auto& intro = layer<game::StoryPart>();
    ASSERT_NE(intro.patient(), nullptr);
    ASSERT_NE(intro.ball(), nullptr);
    // Right after opening, the patient still waits beyond the right edge of the 768-wide screen.
    // After 1.2 s both patient and ball must rest exactly on their end points.
    EXPECT_GT(intro.patient()->position().x, 768);
    harness.wait(1.2);
    EXPECT_EQ(intro.patient()->position(), (Vec2{473, 95}));
    EXPECT_EQ(intro.ball()->position(), (Vec2{337, 469}));
    EXPECT_EQ(intro.patient()->animation(0), "Injured");
}

TEST_F(ShellRoad, AStoryOutsideOneToNineHasNoPatientAndSkipsNowhere) {
    game::StoryManage = 12;
    ASSERT_TRUE(harness.open("StoryPart"));
    auto& intro = layer<game::StoryPart>();
    EXPECT_EQ(intro.patient(), nullptr);
    EXPECT_EQ(intro.storyLabel().text(), "");
    harness.tap(testkit::centreOf(intro.skipButton()));
    harness.wait(0.5);
    // Skip still copies the story number into LEVELNO, but no scene in the table belongs to 12, so
    // the intro stays.
    EXPECT_EQ(game::LEVELNO, 12);
    EXPECT_EQ(sceneName(), "StoryPart");
}

}  // namespace

// --- typed text ---------------------------------------------------------------------------

// Every letter of the welcome and of each story's text lands on the screen once typed: the typed
// box is 750 wide, which would push the last word of a line past the right edge.
TEST_F(ShellRoad, TypedTextKeepsEveryLetterOnTheScreen) {
    // An ASSERT inside this lambda leaves only the lambda and not the test, so the remaining
    // stories are still measured after a failure.
    const auto lettersOnScreen = [this](const std::string& where) {
        engine::Label* label = nullptr;
        for (const auto& child : harness.scene()->children().front()->children()) {
            // Keeps the last Label among the layer's direct children. A screen that gains another
            // label after the typed one would have the wrong text measured.
            if (auto* found = dynamic_cast<engine::Label*>(child.get())) label = found;
        }
        ASSERT_NE(label, nullptr) << where;
        ASSERT_GT(label->length(), 0u) << where;
        for (std::size_t i = 0; i < label->length(); ++i) {
            const engine::Sprite* letter = label->letter(i);
            // Some indexes have no sprite to measure, so they are passed over.
            if (!letter) continue;
            const engine::Rect box = letter->boundingBox();
            // A letter's box is in the label's own coordinates. Both corners are turned into world
            // positions before being compared with the screen, which runs from 0 to 768.
            const engine::Vec2 left = label->toWorldSpace(box.origin);
            const engine::Vec2 right = label->toWorldSpace({box.maxX(), box.maxY()});
            EXPECT_GE(left.x, 0) << where << ", letter " << i;
            EXPECT_LE(right.x, 768) << where << ", letter " << i;
        }
    };
    ASSERT_TRUE(harness.open("MainStory"));
    // Measured straight after opening, with no wait for the typing: only the places of the letters
    // matter here, not whether they are visible yet.
    lettersOnScreen("the welcome");
    for (int story = 1; story <= 9; ++story) {
        game::StoryManage = story;
        ASSERT_TRUE(harness.open("StoryPart"));
        lettersOnScreen("story " + std::to_string(story));
    }
}
