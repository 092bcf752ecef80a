#pragma once
// The back surgery's test player, for tests that play a stretch of it and end it early.

#include <functional>
#include <vector>

#include "scenes/back/back_surgery.h"
#include "tests/kit/player.h"

namespace testkit {

/// The back surgery's layer in a running scene, or null.
const game::Back_Surgery* backOf(const engine::Scene& running);
/// The back surgery's table: from the due step to the gesture a child would make.
Table<engine::Scene> backTable();
/// The same table, ended where `step` is due; `more` adds the tools that stretch also checks.
Table<engine::Scene> backTableUntil(
    game::BackStep step, std::function<void(const game::Back_Surgery&, std::vector<ToolCheck>&)> more = {});

}  // namespace testkit
