#pragma once
// The shoulder surgery's test player, for tests that play a stretch of it and end it early.

#include <functional>
#include <vector>

#include "scenes/shoulder/shoulder_surgery.h"
#include "tests/kit/player.h"

namespace testkit {

/// The shoulder surgery's layer in a running scene, or null.
const game::Shoulder_surgery* shoulderOf(const engine::Scene& running);
/// The shoulder surgery's table: from the due step to the gesture a child would make.
Table<engine::Scene> shoulderTable();
/// The same table, ended where `step` is due; `more` adds the tools that stretch also checks.
Table<engine::Scene> shoulderTableUntil(
    game::ShoulderStep step,
    std::function<void(const game::Shoulder_surgery&, std::vector<ToolCheck>&)> more = {});

}  // namespace testkit
