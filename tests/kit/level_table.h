#pragma once
// What the levels' tables share: the level's layer in the running scene, rows that aim from that
// layer, the screen a child can reach, the exit pop-up's No, and a table ended part way.

#include <functional>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "tests/kit/player.h"

namespace testkit {

/// The first child of `running` that is a `Layer` (a level keeps its layer there), or null.
template <class Layer>
const Layer* layerOf(const engine::Scene& running) {
    for (const auto& child : running.children()) {
        if (const auto* layer = dynamic_cast<const Layer*>(child.get())) return layer;
    }
    return nullptr;
}

/// A row's gesture made from the level's layer rather than from the scene.
template <class Layer, class F>
std::function<Gesture(const engine::Scene&)> onLayer(F make) {
    return [make](const engine::Scene& running) { return make(*layerOf<Layer>(running)); };
}

/// True when a point of the screen lies on the screen, edges included.
bool insideScreen(Vec2 p);
/// True when `node` is shown and its middle is on the screen, where a finger can reach it.
bool showsOnScreen(const engine::Node& node);

/// Where the No of the exit pop-up on `layer` is while it is open and on the screen, or nothing
/// (also when there is no layer).
std::optional<Vec2> exitPopupNo(const engine::Node* layer);

/// `table` ended where `done` holds of the level's layer; `more`, when given, adds the tools
/// that stretch also checks.
template <class Layer>
Table<engine::Scene> endedWhen(Table<engine::Scene> table, std::function<bool(const Layer&)> done,
                               std::function<void(const Layer&, std::vector<ToolCheck>&)> more = {}) {
    table.done = [done](const engine::Scene& s) {
        const Layer* layer = layerOf<Layer>(s);
        return layer && done(*layer);
    };
    if (more) {
        const auto tools = table.tools;
        table.tools = [tools, more](const engine::Scene& running) {
            std::vector<ToolCheck> all = tools(running);
            more(*layerOf<Layer>(running), all);
            return all;
        };
    }
    return table;
}

}  // namespace testkit
