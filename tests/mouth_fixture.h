#pragma once
// The mouth surgery open on a fresh game, for the tests of every stretch: a stretch's test plays
// the earlier ones through the test player (`playUntil` its first step) and starts there.

#include <cstdint>

#include "tests/kit/mouth_player.h"
#include "tests/level_fixture.h"

namespace testkit {

struct Mouth : LevelFixture<game::MouthSurgeryView> {
    /// A fresh game, its random source seeded with `seed`, with the mouth surgery open.
    explicit Mouth(std::uint32_t seed = 1) : LevelFixture("MouthSurgeryView", 8, seed) {}
    /// The scene as the player reads it.
    [[nodiscard]] const game::MouthSurgeryView& s() const { return *testkit::mouthOf(*h.scene()); }
    /// The step code.
    [[nodiscard]] int step() const { return s().stepCode; }
    /// Steps the game until the touch lock opens at `due`, for at most `seconds`.
    bool waitForTouch(game::MouthStep due, double seconds = 30) {
        return waitUntil([this, due] { return step() == game::code(due) && s().touchLock == 0; }, seconds);
    }
    /// Plays the test player's table, earlier stretches and all, until `due` is the step code,
    /// and waits until its tool may be taken.
    bool playUntil(game::MouthStep due) {
        const testkit::Outcome o = play(testkit::mouthTableUntil(due));
        EXPECT_EQ(o.end, testkit::Outcome::End::Finished) << o.summary();
        return waitForTouch(due);
    }
};

}  // namespace testkit
