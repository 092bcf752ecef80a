#pragma once
// The arm surgery open on a fresh game, for the tests of every stretch: a stretch's test plays
// the earlier ones through the test player (`playUntil` its first step) and starts there.

#include <cstdint>

#include "tests/kit/arm_player.h"
#include "tests/level_fixture.h"

namespace testkit {

struct Arm : LevelFixture<game::ArmsurgeryView> {
    /// A fresh game, its random source seeded with `seed`, with the arm surgery open.
    explicit Arm(std::uint32_t seed = 1) : LevelFixture("ArmsurgeryView", 6, seed) {}
    /// The scene as the player reads it.
    [[nodiscard]] const game::ArmsurgeryView& s() const { return *testkit::armOf(*h.scene()); }
    /// The step code.
    [[nodiscard]] int step() const { return s().stepCode; }
    /// Steps the game until the touch lock opens at `due`, for at most `seconds`.
    bool waitForTouch(game::ArmStep due, double seconds = 30) {
        return waitUntil([this, due] { return step() == game::code(due) && s().touchLock == 0; }, seconds);
    }
    /// Plays the test player's table, earlier stretches and all, until `due` is the step code,
    /// and waits until its tool may be taken.
    bool playUntil(game::ArmStep due) {
        // Part way, a tool may still be where its step left it: only the end matters here.
        const testkit::Outcome o = play(testkit::armTableUntil(due));
        EXPECT_EQ(o.end, testkit::Outcome::End::Finished) << o.summary();
        return waitForTouch(due);
    }
};

}  // namespace testkit
