// The common rubbing words on one sprite: a rub that lays on or wipes away an opacity until it
// has passed its bound, and the loop that starts with the first rub only.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "scenes/common/rubbing.h"
#include "tests/kit/harness.h"

namespace {

TEST(Rubbing, ARubMovesTheOpacityUntilItHasPassedItsBound) {
    struct Case {
        game::RubStep step;
        int before;
        bool done;
        int after;
    };
    const Case cases[] = {
        {{.by = 2, .until = 200}, 0, false, 2},       // gel: lays on from nothing
        {{.by = 2, .until = 200}, 200, false, 202},   // the bound itself still takes a rub
        {{.by = 2, .until = 200}, 202, true, 202},    // past it: done, and nothing changes
        {{.by = -1, .until = 241}, 255, false, 254},  // a blood spot fades
        {{.by = -1, .until = 241}, 241, false, 240}, {{.by = -1, .until = 241}, 240, true, 240},
    };
    for (const Case& c : cases) {
        engine::Sprite spot("Hand_Indicatorkvx.png");
        spot.setOpacity(c.before);
        EXPECT_EQ(game::rubOnce(spot, c.step), c.done) << c.before << " by " << c.step.by;
        EXPECT_EQ(spot.opacity(), c.after) << c.before << " by " << c.step.by;
    }
}

TEST(Rubbing, TheLoopStartsWithTheFirstRubOnly) {
    testkit::Harness h({.resources = BRACKENWOLD_RESOURCES});
    h.open(engine::make<engine::Scene>("Rubbing"));
    engine::Sprite* tool = h.scene()->addChild(engine::make<engine::Sprite>("Hand_Indicatorkvx.png"));
    const engine::Action keep = engine::forever(engine::delay(std::chrono::duration<double>{0.1}));
    EXPECT_TRUE(game::startRubLoop(*tool, keep, "rubbing_cream.mp3"));
    EXPECT_FALSE(game::startRubLoop(*tool, keep, "rubbing_cream.mp3"));
    EXPECT_TRUE(h.saw("loop", "rubbing_cream.mp3"));
    // Once the tool is put down and its actions end, the next rub starts the loop again.
    tool->stopAllActions();
    EXPECT_TRUE(game::startRubLoop(*tool, keep, "rubbing_cream.mp3"));
}

}  // namespace
