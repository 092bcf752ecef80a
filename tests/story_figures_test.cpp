// The story intros' patients where their stories leave them: the volleyball girl stands above the
// panel that holds the story's words, and the back's boy stands down on the floor of his room,
// below the foot of the wall, rather than hanging against it.

#include <gtest/gtest.h>

#include "app/globals.h"
#include "engine/effects.h"
#include "shell/story_intro.h"
#include "tests/kit/harness.h"
#include "tests/kit/level_table.h"

namespace {

// The story's words sit on a panel along the bottom of the screen, 150 high; the back's room has
// the foot of its wall 464 above the bottom.
constexpr float wordsPanelTop = 150;
constexpr float footOfTheWall = 464;

engine::Rect patientAfter(int story, double seconds) {
    testkit::Harness h({.resources = BRACKENWOLD_RESOURCES});
    game::StoryManage = story;
    game::open_check = 0;
    EXPECT_TRUE(h.open("StoryPart"));
    h.wait(seconds);
    const auto* intro = testkit::layerOf<game::StoryPart>(*h.scene());
    EXPECT_NE(intro, nullptr);
    if (!intro || !intro->patient()) {
        ADD_FAILURE() << "story " << story << " has no patient";
        return {};
    }
    return testkit::screenBox(*intro->patient());
}

TEST(StoryFigures, TheVolleyballGirlStandsAboveTheStorysWords) {
    const engine::Rect girl = patientAfter(9, 3);
    EXPECT_GE(girl.minY(), wordsPanelTop);
    EXPECT_LE(girl.minY() + girl.size.height, 1024);
}

TEST(StoryFigures, TheBackBoyStandsOnTheFloorOfHisRoomOnceHeHasWalkedIn) {
    const engine::Rect boy = patientAfter(4, 6);
    EXPECT_LT(boy.minY(), footOfTheWall - 40);
    EXPECT_GT(boy.minY(), wordsPanelTop);
    EXPECT_LE(boy.minY() + boy.size.height, 1024);
}

}  // namespace
