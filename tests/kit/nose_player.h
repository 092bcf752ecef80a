#pragma once
// The nose surgery's test player: the surgery with its germ game and its magnifier game inside it.

#include "scenes/nose/nose_surgery.h"
#include "tests/kit/player.h"

namespace testkit {

/// The nose surgery's layer in a running scene, or null.
const game::Nose_Surgery* noseOf(const engine::Scene& running);
/// What is due, as the player reads it: in the surgery ten times the due tool's number plus
/// the stage of its job; in the germ game 200 plus the germs caught; in the magnifier 300 plus
/// the germs zapped.
int noseStep(const engine::Scene& running);
/// Where the finger goes for tool `n` to bring its working end onto `target`, a point of the layer.
Vec2 noseFinger(const game::Nose_Surgery& s, int n, Vec2 target);
/// The surgery's table: from what is due to the gesture a child would make.
Table<engine::Scene> noseTable();
/// The same table, ended once `step` is due.
Table<engine::Scene> noseTableUntil(int step);

}  // namespace testkit
