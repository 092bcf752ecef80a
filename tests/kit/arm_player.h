#pragma once
// The arm surgery's test player, for tests that play a stretch of it and end it early.

#include <functional>
#include <vector>

#include "scenes/arm/arm_surgery.h"
#include "tests/kit/player.h"

namespace testkit {

/// The arm surgery's layer in a running scene, or null.
const game::ArmsurgeryView* armOf(const engine::Scene& running);
/// The arm surgery's table: from the due step to the gesture a child would make.
Table<engine::Scene> armTable();
/// The same table, ended where `step` is due; `more` adds the tools that stretch also checks.
Table<engine::Scene> armTableUntil(
    game::ArmStep step, std::function<void(const game::ArmsurgeryView&, std::vector<ToolCheck>&)> more = {});

}  // namespace testkit
