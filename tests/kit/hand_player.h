#pragma once
// The hand surgery's test player, for tests that play a stretch of it and end it early.

#include "scenes/hand/hand_surgery.h"
#include "tests/kit/player.h"

namespace testkit {

/// The hand surgery's layer in a running scene, or null.
const game::Hand_Surgery* handOf(const engine::Scene& running);
/// The hand surgery's table: from the due step to the gesture a child would make.
Table<engine::Scene> handTable();

}  // namespace testkit
