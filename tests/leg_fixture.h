#pragma once
// The leg surgery open on a fresh game, for the tests of every stretch: a stretch's test plays
// the earlier ones through the test player (`playUntil` its first step) and starts there.

#include <cstdint>

#include "tests/kit/leg_player.h"
#include "tests/level_fixture.h"

namespace testkit {

struct Leg : LevelFixture<game::LegSurgery> {
    /// A fresh game, its random source seeded with `seed`, with the leg surgery open.
    explicit Leg(std::uint32_t seed = 1) : LevelFixture("LegSurgery", 5, seed) {}
    /// The scene as the player reads it.
    [[nodiscard]] const game::LegSurgery& s() const { return *testkit::legOf(*h.scene()); }
    /// The step code.
    [[nodiscard]] int step() const { return s().stepCode; }
    /// Steps the game until `due` is the step code, for at most `seconds`.
    bool waitFor(game::LegStep due, double seconds = 10) {
        return waitUntil([this, due] { return step() == game::code(due); }, seconds);
    }
    /// Steps the game until the touch lock opens at `due`, for at most `seconds`.
    bool waitForTouch(game::LegStep due, double seconds = 10) {
        return waitUntil([this, due] { return step() == game::code(due) && s().touchLock == 0; }, seconds);
    }
    /// Plays the test player's table, earlier stretches and all, until `due` is the step code.
    testkit::Outcome playUntil(game::LegStep due) { return play(testkit::legTableUntil(due)); }
    /// A point of the leg's layer, on the screen.
    [[nodiscard]] Vec2 onScreen(Vec2 layerPoint) const { return s().toWorldSpace(layerPoint); }
    /// A design point on this window, in the layer's space.
    [[nodiscard]] Vec2 at(Vec2 design) const { return game::at(s(), design); }
};

}  // namespace testkit
