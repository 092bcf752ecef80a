#pragma once
// The back surgery open on a fresh game, for the tests of every stretch: a stretch's test plays
// the earlier ones through the test player (`playUntil` its first step) and starts there.

#include <cstdint>

#include "tests/kit/back_player.h"
#include "tests/level_fixture.h"

namespace testkit {

struct Back : LevelFixture<game::Back_Surgery> {
    /// A fresh game, its random source seeded with `seed`, with the back surgery open.
    explicit Back(std::uint32_t seed = 1) : LevelFixture("Back_Surgery", 4, seed) {}
    /// The scene as the player reads it.
    [[nodiscard]] const game::Back_Surgery& s() const { return *testkit::backOf(*h.scene()); }
    /// The step code.
    [[nodiscard]] int step() const { return s().stepCode; }
    /// Steps the game until `due` is the step code, for at most `seconds`.
    bool waitFor(game::BackStep due, double seconds = 10) {
        return waitUntil([this, due] { return step() == game::code(due); }, seconds);
    }
    /// Plays the test player's table, earlier stretches and all, until `due` is the step code.
    testkit::Outcome playUntil(game::BackStep due) { return play(testkit::backTableUntil(due)); }
    /// A design point on this window.
    [[nodiscard]] Vec2 at(Vec2 design) const { return game::at(s(), design); }
    /// The scene itself, for tests that write what an earlier step leaves.
    [[nodiscard]] game::Back_Surgery& m() const { return layer(); }
};

}  // namespace testkit
