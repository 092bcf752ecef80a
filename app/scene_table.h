#pragma once
// The one table that knows every screen: by class name (for `--scene` and tools) and the
// surgeries by level number.

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "engine/node.h"

namespace game {

/// A screen the game can open, by the name of its class.
struct SceneEntry {
    std::string_view name;
    std::function<std::unique_ptr<engine::Scene>()> create;
    int level = 0;  ///< the surgery's level number, 0 for other screens
};

/// Every screen, in the order of the road.
std::span<const SceneEntry> allScenes();
/// The screen called `name`, or null when there is none.
const SceneEntry* findScene(std::string_view name);
/// The surgery scene of `level` (1 to 9), or null for a number outside them.
std::unique_ptr<engine::Scene> surgeryScene(int level);

}  // namespace game
