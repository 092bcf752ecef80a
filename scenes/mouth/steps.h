#pragma once
// The mouth surgery's table of steps and the small moves its stretches share.

#include <cstdint>
#include <functional>
#include <span>

#include "engine/action.h"
#include "scenes/common/rubbing.h"
#include "scenes/mouth/mouth_surgery.h"

namespace game::mouth {

using Rows = steps::Rows<MouthSurgeryView>;

/// Every row of the treatment: the taps, each tool's pick-up, drag and fly-back.
Rows table(MouthSurgeryView& s);

/// The hint an early release brings back at the waiting value `waiting`: 1 the drag, 2 the tap.
int releaseHint(int waiting);

/// A rub of the tool the level has put at the finger, its tip at the scene's probe: each of
/// `items` the probe meets and `takes` is rubbed by `step`, `loop` waking as it is met and the bar
/// gaining `share`; `onRub` runs after each rub.
RubMove rubAtProbe(MouthSurgeryView& s, std::span<engine::Sprite* const> items, RubStep step, float share,
                   std::uint32_t loop, std::function<bool(const engine::Sprite&)> takes,
                   std::function<void(std::size_t)> onRub = {});
/// The step code becomes `step`: the code, read as an int.
inline int code(MouthStep step) { return static_cast<int>(step); }
/// The in-hand value of a waiting step.
inline int inHandOf(MouthStep step) { return static_cast<int>(step) + 1; }

}  // namespace game::mouth
