#pragma once
// The leg care open on a fresh game, for its tests.

#include <cstdint>

#include "tests/kit/foot_care_player.h"
#include "tests/level_fixture.h"

namespace testkit {

struct FootCare : LevelFixture<game::footCareView> {
    explicit FootCare(std::uint32_t seed = 1)
        : LevelFixture("footCareView", std::nullopt, seed), care(&layer()) {}
    /// Plays cleanly until `due` comes due, and lets the screen settle for `settle` seconds.
    void playUntil(FootDue due, double settle = 0) {
        playThrough(footCareTableUntil(due));
        h.wait(settle);
    }
    /// Steps the game until `due` is due, for at most `seconds`.
    bool waitFor(FootDue due, double seconds = 20) {
        return waitUntil([this, due] { return footCareDue(*care) == due; }, seconds);
    }
    /// A design point of the scene on the screen.
    [[nodiscard]] Vec2 screen(Vec2 design) const { return care->toWorldSpace(game::at(*care, design)); }
    game::footCareView* care;
};

}  // namespace testkit
