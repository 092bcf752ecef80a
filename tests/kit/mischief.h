#pragma once
// A stretch of any treatment under mischief: the same play, seed after seed.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "tests/kit/player.h"

/// Plays `table` in a fresh `Game(seed)` for every seed from 1 to `seeds`, with that seed's
/// mischief between gestures. Every run must end clean, and the runs together must have used at
/// least `kinds` kinds of mischief.
template <class Game, class MakeTable>
void expectCleanUnderMischief(MakeTable makeTable, std::uint32_t seeds, std::size_t kinds) {
    std::set<std::string> tricks;
    for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
        Game g(seed);
        const auto player = testkit::makePlayer(makeTable());
        const testkit::Outcome o = testkit::Autoplay(g.h, *player, {.mischief = seed}).toEnd();
        EXPECT_TRUE(o.clean()) << "seed " << seed << ": " << o.summary();
        tricks.insert(o.tricks.begin(), o.tricks.end());
    }
    EXPECT_GE(tricks.size(), kinds);
}
