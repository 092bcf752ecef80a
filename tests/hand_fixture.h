#pragma once
// The hand surgery open on a fresh game, for the tests of every stretch: a stretch's fixture
// writes what the earlier stretches leave, or plays them through the test player (`playTo`).

#include <cstdint>

#include "tests/kit/hand_player.h"
#include "tests/level_fixture.h"

namespace testkit {

struct Hand : LevelFixture<game::Hand_Surgery> {
    /// A fresh game, its random source seeded with `seed`, with the hand surgery open; the level
    /// count is left as it is.
    explicit Hand(std::uint32_t seed = 1) : LevelFixture("Hand_Surgery", std::nullopt, seed) {}
    [[nodiscard]] game::Hand_Surgery& hand() const { return layer(); }
    /// Plays the table until `step` is due, and lets the screen settle for `settle` seconds.
    void playTo(game::Step step, double settle = 1.5) {
        playThrough(handTableUntil(step));
        h.wait(settle);
    }
};

}  // namespace testkit
