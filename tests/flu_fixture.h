#pragma once
// The flu's two screens open on a fresh game at level 2, for the tests of every stretch: the
// bed room (`FluRoom`) and the treatment (`FluCare`).

#include <cstdint>
#include <optional>

#include "tests/kit/flu_care_player.h"
#include "tests/kit/flu_room_player.h"
#include "tests/level_fixture.h"

namespace testkit {

struct FluRoom : LevelFixture<game::FlueVew> {
    explicit FluRoom(std::uint32_t seed = 1) : LevelFixture("FlueVew", 2, seed) {}
    [[nodiscard]] game::FlueVew& room() const { return layer(); }
    /// Plays the table until `due` comes, and lets the screen settle.
    void playUntil(RoomDue due) {
        playThrough(fluRoomTableUntil(due));
        h.wait(0.5);
    }
};

struct FluCare : LevelFixture<game::FlueCareVIew> {
    explicit FluCare(std::uint32_t seed = 1) : LevelFixture("FlueCareVIew", 2, seed), care(&layer()) {}
    /// Plays cleanly until `due` comes due, and lets the screen settle for `settle` seconds.
    void playUntil(FluDue due, double settle = 0) {
        playThrough(fluCareTableUntil(due));
        h.wait(settle);
    }
    /// Steps the game until `due` is due, for at most `seconds`.
    bool waitFor(FluDue due, double seconds = 20) {
        return waitUntil([this, due] { return fluCareDue(*care) == due; }, seconds);
    }
    /// A tool let go and pressed again within its 0.3 s flight home: `tool` is tapped, pressed
    /// again three frames later where it is then, and carried by `carry` (or held still); then
    /// half a second passes.
    void catchOnItsWayHome(const engine::Node& tool, std::optional<Vec2> carry) {
        h.tap(centreOf(tool));
        h.step(3);
        const Vec2 caught = centreOf(tool);
        h.down(caught);
        if (carry) h.move(caught + *carry);
        h.wait(0.5);
    }
    /// A design point of the scene on the screen.
    [[nodiscard]] Vec2 screen(Vec2 design) const { return care->toWorldSpace(game::at(*care, design)); }
    game::FlueCareVIew* care;
};

}  // namespace testkit
