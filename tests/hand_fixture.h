#pragma once
// The hand surgery open on a fresh game, for the tests of every stretch: a stretch's fixture
// writes what the earlier stretches leave, or plays them through the test player (`playTo`).

#include <cstddef>
#include <cstdint>

#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"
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
    /// Every item of a job but the last is taken already, its ring gone; the job's tool is then
    /// taken from `thumb`, brought over the last item from y 300 and lifted on the very move that
    /// puts the finger on `onLast`.
    template <class Done, class Rings>
    void liftOnTheLastHit(Done& done, const Rings& rings, const engine::Node& thumb, Vec2 onLast) {
        for (std::size_t k = 0; k + 1 < done.size(); ++k) {
            done[k] = game::ItemTaken;
            rings[k]->setVisible(false);
        }
        h.down(centreOf(thumb));
        h.move({onLast.x, 300});
        h.moveAndUp(onLast);
    }
};

/// Stands for the front's first cleaning: the hint stopped, the scissors gone below the panel, and
/// the first cut's ring, the old bandage, the shards, stones, blood and dust all gone.
inline void clearTheFront(game::Hand_Surgery& s) {
    s.hint.stop();
    s.scissorsThumb->setPosition(s.scissorsThumb->position() - Vec2{0, game::panelRise});
    s.bandageRings[0]->setVisible(false);
    for (engine::Sprite* piece : s.oldBandage) piece->setVisible(false);
    for (auto* items : {&s.glassShards, &s.stones, &s.bloodStains})
        for (engine::Sprite* item : *items) item->setVisible(false);
    for (engine::Sprite* dust : s.dustSpots) dust->setVisible(false);
}

/// Makes `step` due as its tool's arrival does: the drag hint from `from` to `to` (design points).
inline void dueWithHint(game::Hand_Surgery& s, game::Step step, Vec2 from, Vec2 to) {
    s.hintStart = s.units.at(from.x, from.y);
    s.hintEnd = s.units.at(to.x, to.y);
    s.GenRightPointer_Method(1);
    s.stepCode = game::code(step);
}

}  // namespace testkit
