#pragma once
// The hand surgery's test player, for tests that play a stretch of it and end it early.

#include <functional>
#include <vector>

#include "scenes/hand/hand_surgery.h"
#include "tests/kit/player.h"

namespace testkit {

/// The hand surgery's layer in a running scene, or null.
const game::Hand_Surgery* handOf(const engine::Scene& running);
/// The hand surgery's table: from the due step to the gesture a child would make.
Table<engine::Scene> handTable();
/// The same table, ended where `step` is due; `more` adds the tools that stretch also checks.
Table<engine::Scene> handTableUntil(
    game::Step step, std::function<void(const game::Hand_Surgery&, std::vector<ToolCheck>&)> more = {});

}  // namespace testkit
