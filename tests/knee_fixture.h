#pragma once
// The knee surgery open on a fresh game, for the tests of every stretch: a stretch's test plays
// the earlier ones through the test player (`playUntil` its first step) and starts there.

#include <cstdint>

#include "tests/kit/knee_player.h"
#include "tests/level_fixture.h"

namespace testkit {

struct Knee : LevelFixture<game::KneeSurgery> {
    /// A fresh game, its random source seeded with `seed`, with the knee surgery open.
    explicit Knee(std::uint32_t seed = 1) : LevelFixture("KneeSurgery", 7, seed) {}
    /// The scene as the player reads it.
    [[nodiscard]] const game::KneeSurgery& s() const { return *testkit::kneeOf(*h.scene()); }
    /// The step code.
    [[nodiscard]] int step() const { return s().step; }
    /// Steps the game until `due` is the step code, for at most `seconds`.
    bool waitFor(game::KneeStep due, double seconds = 10) {
        return waitUntil([this, due] { return step() == game::code(due); }, seconds);
    }
    /// Steps the game until the touch lock opens at `due`, for at most `seconds`.
    bool waitForTouch(game::KneeStep due, double seconds = 10) {
        return waitUntil([this, due] { return step() == game::code(due) && s().touch_lock == 0; }, seconds);
    }
    /// Plays the test player's table, earlier stretches and all, until `due` is the step code.
    testkit::Outcome playUntil(game::KneeStep due) { return play(testkit::kneeTableUntil(due)); }
    /// A point of the knee's layer, on the screen.
    [[nodiscard]] Vec2 onScreen(Vec2 layerPoint) const { return s().toWorldSpace(layerPoint); }
    /// A design point on this window, in the layer's space.
    [[nodiscard]] Vec2 at(Vec2 design) const { return game::at(s(), design); }
};

}  // namespace testkit
