#pragma once
// The knee surgery's test player, for tests that play a stretch of it and end it early.

#include <functional>
#include <vector>

#include "scenes/knee/knee_surgery.h"
#include "tests/kit/player.h"

namespace testkit {

/// The knee surgery's layer in a running scene, or null.
const game::KneeSurgery* kneeOf(const engine::Scene& running);
/// The knee surgery's table: from the due step to the gesture a child would make.
Table<engine::Scene> kneeTable();
/// The same table, ended where `step` is due; `more` adds the tools that stretch also checks.
Table<engine::Scene> kneeTableUntil(
    game::KneeStep step, std::function<void(const game::KneeSurgery&, std::vector<ToolCheck>&)> more = {});

}  // namespace testkit
