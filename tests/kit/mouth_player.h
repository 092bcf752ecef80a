#pragma once
// The mouth surgery's test player, for tests that play a stretch of it and end it early.

#include <functional>
#include <vector>

#include "scenes/mouth/mouth_surgery.h"
#include "tests/kit/player.h"

namespace testkit {

/// The mouth surgery's layer in a running scene, or null.
const game::MouthSurgeryView* mouthOf(const engine::Scene& running);
/// The mouth surgery's table: from the due step to the gesture a child would make.
Table<engine::Scene> mouthTable();
/// The same table, ended where `step` is due and its tool may be taken; `more` adds the tools that stretch
/// also checks.
Table<engine::Scene> mouthTableUntil(
    game::MouthStep step,
    std::function<void(const game::MouthSurgeryView&, std::vector<ToolCheck>&)> more = {});

}  // namespace testkit
