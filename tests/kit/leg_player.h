#pragma once
// The leg surgery's test player, for tests that play a stretch of it and end it early.

#include <functional>
#include <vector>

#include "scenes/leg/leg_surgery.h"
#include "tests/kit/player.h"

namespace testkit {

/// The leg surgery's layer in a running scene, or null.
const game::LegSurgery* legOf(const engine::Scene& running);
/// The leg surgery's table: from the due step to the gesture a child would make.
Table<engine::Scene> legTable();
/// The same table, ended where `step` is due; `more` adds the tools that stretch also checks.
Table<engine::Scene> legTableUntil(
    game::LegStep step, std::function<void(const game::LegSurgery&, std::vector<ToolCheck>&)> more = {});

}  // namespace testkit
