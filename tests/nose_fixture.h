#pragma once
// The nose surgery open on a fresh game, for its tests: a test plays the earlier tools through
// the test player (`playUntil` what it starts at) and goes on by hand from there.

#include <cstdint>

#include "engine/director.h"
#include "shell/hint_layer.h"
#include "tests/kit/nose_player.h"
#include "tests/level_fixture.h"

namespace testkit {

struct Nose : LevelFixture<game::Nose_Surgery> {
    /// A fresh game, its random source seeded with `seed`, with the nose surgery open.
    explicit Nose(std::uint32_t seed = 1) : LevelFixture("Nose_Surgery", 9, seed), surgery(&layer()) {}
    /// The surgery's layer, also while a game it pushed covers it.
    [[nodiscard]] const game::Nose_Surgery& s() const { return *surgery; }
    /// What the player reads as due.
    [[nodiscard]] int due() const { return noseStep(*h.scene()); }
    /// Plays the test player's table until `step` is due.
    void playUntil(int step) {
        const Outcome o = play(noseTableUntil(step));
        ASSERT_EQ(o.end, Outcome::End::Finished) << o.summary();
    }
    /// Plays the rest of the level through the test player; it must end clean.
    void playToTheEnd() {
        const Outcome o = play(noseTable());
        EXPECT_TRUE(o.clean()) << o.summary();
    }
    /// Where a point of the surgery's layer is on the screen.
    [[nodiscard]] Vec2 onScreen(Vec2 layerPoint) const { return surgery->toWorldSpace(layerPoint); }
    /// The screen point of thumbnail `n`'s slot.
    [[nodiscard]] Vec2 slot(int n) const { return onScreen(surgery->Tool_Pos[static_cast<std::size_t>(n)]); }
    /// Picks up thumbnail `n` where it is now and moves the finger so that the tool's working
    /// end reaches `target` (a point of the layer), without lifting it.
    void takeTo(const engine::Node& thumb, Vec2 finger) {
        h.down(centreOf(thumb));
        h.step();
        h.move(finger);
        h.step();
    }
    /// Scenes on the director's stack.
    [[nodiscard]] std::size_t stacked() const { return h.director().sceneCount(); }

    game::Nose_Surgery* surgery;
};

}  // namespace testkit
