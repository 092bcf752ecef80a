// The story intros' patients where their stories leave them: the volleyball girl stands above the
// panel that holds the story's words, and the back's boy stands down on the floor of his room,
// below the foot of the wall, rather than hanging against it. And every story's words, typed out
// to the end, stay whole on the screen.

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(StoryFigures, TheBackBoyHoldsHisBackWellInsideTheRightEdge) {
    // Once he has walked in, his hand rests on his back, not raised by the screen's right edge.
    // The rig's pictures are cut with a margin of some 30 around their lines, so the drawing
    // itself ends well inside the edge when the box ends a little past it; a raised fist took
    // the box to 806 through his limp.
    testkit::Harness h({.resources = BRACKENWOLD_RESOURCES});
    game::StoryManage = 4;
    game::open_check = 0;
    ASSERT_TRUE(h.open("StoryPart"));
    h.wait(5.5);
    const auto* intro = testkit::layerOf<game::StoryPart>(*h.scene());
    ASSERT_TRUE(intro && intro->patient());
    float right = 0;
    for (int step = 0; step < 32; ++step) {  // the loop is 1.2 s at a time scale of 0.4
        h.wait(0.1);
        const engine::Rect boy = testkit::screenBox(*intro->patient());
        right = std::max(right, boy.minX() + boy.size.width);
    }
    EXPECT_LE(right, 768 + 12);
}

TEST(StoryFigures, EveryStorysWordsStayOnTheScreenToTheirLastLine) {
    for (int story = 1; story <= 9; ++story) {
        SCOPED_TRACE(story);
        testkit::Harness h({.resources = BRACKENWOLD_RESOURCES});
        game::StoryManage = story;
        game::open_check = 0;
        ASSERT_TRUE(h.open("StoryPart"));
        h.wait(12);  // the longest story is typed out in 9 s
        const auto* intro = testkit::layerOf<game::StoryPart>(*h.scene());
        ASSERT_NE(intro, nullptr);
        int letters = 0;
        float lowest = 1024;
        for (const auto& child : intro->storyLabel().children()) {
            if (!child->isVisible()) continue;
            const engine::Rect box = testkit::screenBox(*child);
            EXPECT_GE(box.minX(), 0);
            EXPECT_LE(box.minX() + box.size.width, 768);
            lowest = std::min(lowest, box.minY());
            ++letters;
        }
        EXPECT_GT(letters, 60);
        // Each letter's picture holds its descender: its whole box is above the bottom edge.
        EXPECT_GE(lowest, 0);
    }
}

}  // namespace
