#pragma once
// The shoulder surgery open on a fresh game, for the tests of every stretch: a stretch's test
// plays the earlier ones through the test player (`playUntil` its first step) and starts there.

#include <cstdint>

#include "scenes/shoulder/panel_moves.h"
#include "tests/kit/shoulder_player.h"
#include "tests/level_fixture.h"

namespace testkit {

struct Shoulder : LevelFixture<game::Shoulder_surgery> {
    /// A fresh game, its random source seeded with `seed`, with the shoulder surgery open.
    explicit Shoulder(std::uint32_t seed = 1) : LevelFixture("Shoulder_surgery", 3, seed) {}
    /// The scene as the player reads it.
    [[nodiscard]] const game::Shoulder_surgery& s() const { return *testkit::shoulderOf(*h.scene()); }
    /// The step code.
    [[nodiscard]] int step() const { return s().stepCode; }
    /// Steps the game until `due` is the step code, for at most `seconds`.
    bool waitFor(game::ShoulderStep due, double seconds = 10) {
        return waitUntil([this, due] { return step() == game::code(due); }, seconds);
    }
    /// Plays the test player's table, earlier stretches and all, until `due` is the step code.
    testkit::Outcome playUntil(game::ShoulderStep due) { return play(testkit::shoulderTableUntil(due)); }
    /// A design point on this window.
    [[nodiscard]] Vec2 at(Vec2 design) const { return game::at(s(), design); }
    /// The scene itself, for tests that start a routine the way a later step would.
    [[nodiscard]] game::Shoulder_surgery& m() const { return layer(); }
};

}  // namespace testkit
