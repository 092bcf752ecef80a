// The game as a child meets it: from the splash, through story 1's intro, the hand surgery, the
// flu care's two rooms, the shoulder, back, leg, arm, knee and mouth surgeries, each ended by its next
// button and followed by the level-end screen, and the nose surgery with its two games, left
// through the exit pop-up's Yes, played by touches alone.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/globals.h"
#include "bridge/reward_callbacks.h"
#include "scenes/back/back_surgery.h"
#include "scenes/flu/flue_care_view.h"
#include "scenes/flu/flue_vew.h"
#include "scenes/hand/hand_surgery.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "shell/corner_buttons.h"
#include "shell/exit_popup.h"
#include "shell/story_intro.h"
#include "shell/story_select.h"
#include "tests/kit/arm_player.h"
#include "tests/kit/back_player.h"
#include "tests/kit/flu_care_player.h"
#include "tests/kit/flu_room_player.h"
#include "tests/kit/hand_player.h"
#include "tests/kit/harness.h"
#include "tests/kit/knee_player.h"
#include "tests/kit/leg_player.h"
#include "tests/kit/mouth_player.h"
#include "tests/kit/nose_player.h"
#include "tests/kit/player.h"
#include "tests/kit/shoulder_player.h"

namespace {

// Each screen of the road that ends on a next button, and where that button is once it shows.
struct Leg {
    std::string scene;
    std::function<const engine::Node*(const engine::Scene&)> next;
};

const std::vector<Leg>& legs() {
    static const std::vector<Leg> road{
        {"Hand_Surgery", [](const engine::Scene& s) { return testkit::handOf(s)->nextButton; }},
        {"FlueVew", [](const engine::Scene& s) { return testkit::roomOf(s)->nextButton; }},
        {"FlueCareVIew", [](const engine::Scene& s) { return testkit::fluCareOf(s)->nextButton; }},
        {"Shoulder_surgery", [](const engine::Scene& s) { return testkit::shoulderOf(s)->buttons.next; }},
        {"Back_Surgery", [](const engine::Scene& s) { return testkit::backOf(s)->nextButton; }},
        {"LegSurgery", [](const engine::Scene& s) { return testkit::legOf(s)->nextButton; }},
        {"ArmsurgeryView", [](const engine::Scene& s) { return testkit::armOf(s)->nextButton; }},
        {"KneeSurgery", [](const engine::Scene& s) { return testkit::kneeOf(s)->nextButton; }},
        {"MouthSurgeryView", [](const engine::Scene& s) { return testkit::mouthOf(s)->nextButton; }},
    };
    return road;
}

class WholeRoad : public ::testing::Test {
protected:
    WholeRoad() : h({.resources = BRACKENWOLD_RESOURCES, .seed = 7}) {
        game::LEVELNO = 0;
        game::StoryManage = 1;
        game::open_check = 0;
        bridge::setGameThread();
    }

    [[nodiscard]] std::string sceneName() const { return h.scene() ? h.scene()->name() : ""; }

    // Runs until `name` is on stage; false after `limit` seconds of game time.
    bool waitFor(const std::string& name, double limit) {
        const double start = h.seconds();
        while (sceneName() != name) {
            if (h.seconds() - start > limit) return false;
            h.step();
        }
        return true;
    }

    template <class L>
    L& layer() {
        return *dynamic_cast<L*>(h.scene()->children().front().get());
    }

    testkit::Harness h;
};

TEST_F(WholeRoad, FromTheSplashThroughAllNineLevelsByTouchesAlone) {
    ASSERT_TRUE(h.open("Loding_Screen_Vantoro"));
    ASSERT_TRUE(waitFor("MainStory", 30));
    h.wait(6);  // the story cards roll back to the first
    h.tap(testkit::centreOf(layer<game::MainStory>().playButton(1)));
    ASSERT_TRUE(waitFor("StoryPart", 5));
    h.wait(1);
    h.tap(testkit::centreOf(layer<game::StoryPart>().skipButton()));

    for (const Leg& leg : legs()) {
        SCOPED_TRACE(leg.scene);
        ASSERT_TRUE(waitFor(leg.scene, 30)) << "on " << sceneName();
        const auto player = testkit::findPlayer(leg.scene);
        ASSERT_NE(player, nullptr);
        const testkit::Outcome o = testkit::Autoplay(h, *player).toEnd();
        ASSERT_TRUE(o.clean()) << o.summary();
        const int level = game::LEVELNO;
        const engine::Node* next = leg.next(*h.scene());
        ASSERT_NE(next, nullptr);
        h.tap(testkit::centreOf(*next));
        h.wait(2);
        EXPECT_NE(sceneName(), leg.scene) << "the next button led nowhere";
        if (sceneName() == "loading_screen") {
            EXPECT_EQ(game::LEVELNO, level + 1);
        }
    }
    // The last level has no next button: it is played to its end and left through the exit pop-up.
    ASSERT_TRUE(waitFor("Nose_Surgery", 30)) << "on " << sceneName();
    const auto player = testkit::findPlayer("Nose_Surgery");
    ASSERT_NE(player, nullptr);
    const testkit::Outcome o = testkit::Autoplay(h, *player).toEnd();
    ASSERT_TRUE(o.clean()) << o.summary();
    EXPECT_EQ(game::LEVELNO, 9);
    const game::Nose_Surgery* nose = testkit::noseOf(*h.scene());
    ASSERT_NE(nose, nullptr);
    h.tap(testkit::centreOf(*nose->corner->levelButton()));
    h.wait(0.5);
    const game::Exit_PopUp_Ad_View* popUp = nullptr;
    for (const auto& child : nose->corner->children()) {
        if (const auto* p = dynamic_cast<const game::Exit_PopUp_Ad_View*>(child.get())) popUp = p;
    }
    ASSERT_NE(popUp, nullptr);
    h.tap(testkit::centreOf(*popUp->yesButton()));
    EXPECT_TRUE(waitFor("MainStory", 5)) << "on " << sceneName();
    EXPECT_EQ(game::LEVELNO, 9);
    EXPECT_TRUE(h.missingFiles().empty());

    // Every screen on the way, in order: each level's next button leads to the level-end screen
    // (the flu's bed-room to its care room), and the nose's two games are pushed over it and left.
    std::vector<std::string> road;
    for (const testkit::Event& e : h.events()) {
        if (e.kind == "scene" && (road.empty() || road.back() != e.name)) road.push_back(e.name);
    }
    const std::vector<std::string> expected{
        "Loding_Screen_Vantoro",
        "MainStory",
        "StoryPart",
        "Hand_Surgery",
        "loading_screen",
        "FlueVew",
        "FlueCareVIew",
        "loading_screen",
        "Shoulder_surgery",
        "loading_screen",
        "Back_Surgery",
        "loading_screen",
        "LegSurgery",
        "loading_screen",
        "ArmsurgeryView",
        "loading_screen",
        "KneeSurgery",
        "loading_screen",
        "MouthSurgeryView",
        "loading_screen",
        "Nose_Surgery",
        "Nose_Germ_Kill",
        "Nose_Surgery",
        "Nose_Magnifier",
        "Nose_Surgery",
        "MainStory",
    };
    EXPECT_EQ(road, expected);
}

}  // namespace
