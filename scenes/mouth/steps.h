#pragma once
// The mouth surgery's table of steps and the small moves its stretches share.

#include <functional>

#include "engine/action.h"
#include "scenes/mouth/mouth_surgery.h"

namespace game::mouth {

using Rows = steps::Rows<MouthSurgeryView>;

/// Every row of the treatment: the taps, each tool's pick-up, drag and fly-back.
Rows table(MouthSurgeryView& s);

/// The hint an early release brings back at the waiting value `waiting`: 1 the drag, 2 the tap.
int releaseHint(int waiting);

/// One jump of height 50 to `to` (a point of the scene) in 1 s, with "bubble_pop.mp3" as it starts.
engine::Action hop(engine::Vec2 to);
/// The tip probe at `p + by` (points); true when its box meets `target`'s.
bool probeMeets(MouthSurgeryView& s, engine::Vec2 p, engine::Vec2 by, const engine::Node& target);
/// True when the boxes of `a` and `b` meet.
bool meets(const engine::Node& a, const engine::Node& b);
/// The step code becomes `step`: the code, read as an int.
inline int code(MouthStep step) { return static_cast<int>(step); }
/// The in-hand value of a waiting step.
inline int held(MouthStep step) { return static_cast<int>(step) + 1; }

}  // namespace game::mouth
