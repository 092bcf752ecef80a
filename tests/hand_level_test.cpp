// The whole hand surgery, from the first snip to the next button, played by its test player
// through touches alone: once cleanly, then over several seeds with mischief between gestures.

#include <gtest/gtest.h>

#include "app/globals.h"
#include "tests/kit/hand_player.h"

namespace {

using game::Hand_Surgery;

testkit::Outcome playTheLevel(std::uint32_t seed, std::uint32_t mischief) {
    testkit::Harness h({.resources = BRACKENWOLD_RESOURCES, .seed = seed});
    game::open_check = 0;
    game::LEVELNO = 1;
    EXPECT_TRUE(h.open("Hand_Surgery"));
    const auto player = testkit::makePlayer(testkit::handTable());
    testkit::Outcome outcome = testkit::Autoplay(h, *player, {.mischief = mischief}).toEnd();
    if (outcome.clean()) {
        // The next button ends the level: it adds 1 to the level and opens the level-end screen.
        const Hand_Surgery& s = *testkit::handOf(*h.scene());
        h.tap(testkit::centreOf(*s.nextButton));
        h.step(2);
        EXPECT_EQ(game::LEVELNO, 2);
        EXPECT_EQ(h.scene()->name(), "loading_screen");
    }
    return outcome;
}

TEST(HandLevel, PlaysCleanlyFromTheFirstSnipToTheNextButton) {
    const testkit::Outcome o = playTheLevel(1, 0);
    EXPECT_TRUE(o.clean()) << o.summary();
}

TEST(HandLevel, FinishesUnderMischiefWithSeveralSeeds) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        const testkit::Outcome o = playTheLevel(seed, seed);
        EXPECT_TRUE(o.clean()) << "seed " << seed << ": " << o.summary();
    }
}

}  // namespace
