#pragma once
// The mouth surgery's stretches, each giving the rows of its steps to the level's table, the mouth's
// way of writing a tool (taken at 255, held at 254, its in-hand code the next after its waiting
// one) and the small moves its stretches share.

#include <cstdint>
#include <functional>
#include <span>

#include "engine/action.h"
#include "scenes/common/opacity_tools.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/step_kit.h"
#include "scenes/mouth/mouth_surgery.h"

namespace game::mouth {

using Rows = steps::Rows<MouthSurgeryView>;
using engine::Vec2;

/// Every row of the treatment, the stretches joined in playing order.
Rows table(MouthSurgeryView& s);

// One stretch a file, in playing order.
/// cleaning.cpp: the two taps on the patient, the paste, the brush, the plucker and the spray.
Rows cleaning(MouthSurgeryView& s);
/// teeth.cpp: the cavities and the drill, the forceps, the box teeth, the ring and its buttons.
Rows teeth(MouthSurgeryView& s);
/// throat_and_lip.cpp: the injection, the tongue, the water, the lip's swab and cream, the gun.
Rows throatAndLip(MouthSurgeryView& s);

/// A tool of the mouth: taken at 255, held at 254, its in-hand code the next after its waiting one;
/// a release brings no hint back by itself (the level's release does).
using Tool = steps::OpacityTool<MouthSurgeryView, MouthStep>;
inline void tool(Rows& r, const Tool& t) {
    steps::opacityTool(r, t, {.inHandAfter = 1, .hintBack = steps::HintBack::None});
}

/// A tool in use that starts from its thumbnail's place.
template <engine::Sprite* MouthSurgeryView::*InUse, engine::Sprite* MouthSurgeryView::*Thumb>
void fromThumb(MouthSurgeryView& s) {
    (s.*InUse)->setPosition((s.*Thumb)->position());
}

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
