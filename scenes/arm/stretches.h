#pragma once
// The arm surgery's stretches, each giving the rows of its steps to the level's table, and the
// arm's own way of writing a tool: taken at opacity 255, held at 254, and let go at once.

#include <cstdint>
#include <vector>

#include "scenes/arm/arm_surgery.h"
#include "scenes/common/opacity_tools.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/step_kit.h"

namespace game::arm {

using Rows = steps::Rows<ArmsurgeryView>;
using Extra = steps::Extra<ArmsurgeryView>;
using Check = steps::Check<ArmsurgeryView>;
using Handler = steps::Handler<ArmsurgeryView>;
using engine::Vec2;

/// Every row of the treatment, the stretches joined in playing order.
Rows table(ArmsurgeryView& s);

// One stretch a file, in playing order.
/// examination.cpp: the stethoscope, the pain spray, the mask, the germ game and the clock.
Rows examination(ArmsurgeryView& s);
/// close_up.cpp: the drip, the close-up of the wound, the iodine and the pin.
Rows closeUp(ArmsurgeryView& s);
/// cut_and_plate.cpp: the cutter, the opener and its taps, the plate.
Rows cutAndPlate(ArmsurgeryView& s);
/// holes_and_screws.cpp: the four holes and the four screws.
Rows holesAndScrews(ArmsurgeryView& s);
/// injections.cpp: the plate tap and the three syringes.
Rows injections(ArmsurgeryView& s);
/// closing.cpp: the wound closed, the staples, the cream, the plaster and the finale.
Rows closing(ArmsurgeryView& s);

/// A tool of the arm: taken at opacity 255, held at 254, its in-hand code its waiting one. A
/// release frees the tool at once, locks the touch until 0.6 s and brings the drag hint back
/// then; a tool's own `letGo` runs instead of `ArmsurgeryView::afterRelease` (and must call it).
using Tool = steps::OpacityTool<ArmsurgeryView, ArmStep>;
void tool(Rows& r, const Tool& t);

/// The thumbnail's rise of 500 onto the panel in 1 s, easing out, with "panel_come.mp3" or silent.
engine::Action rise(bool sounds = true);
/// The sink of 500 off the panel in 1 s, easing in, with "tool_back_to_place.mp3" or silent.
engine::Action sink(bool sounds = true);
/// A pop-up view grows to the design scale in 0.5 s with "pop_up_open.mp3", and shrinks away in
/// 1 s with "popup_close.mp3".
engine::Action popupOpens(const DesignUnits& u);
engine::Action popupCloses();
/// Off the panel to `to`, its waiting place below it, as `sink` goes.
engine::Action leaveTo(engine::Vec2 to);
/// A move to `to` in `d` with `sound` as it starts.
engine::Action moveWith(engine::Seconds d, engine::Vec2 to, const char* sound);
/// After `wait`, a call of `then`.
engine::Action later(engine::Seconds wait, std::function<void()> then);
/// A rubbing move: `tool` follows the finger, its tip probe `tip` away, and works `item` by
/// `step`, the bar gaining `share` a rub and `loop` waking after a rub. True once the bar stands
/// above 98 %, which ends the job.
bool rubbed(ArmsurgeryView& s, engine::Sprite* tool, engine::Vec2 p, engine::Vec2 tip, engine::Sprite* item,
            RubStep step, float share, std::uint32_t loop);
/// True while the node's opacity is `value`.
bool reads(const engine::Node* n, int value);

}  // namespace game::arm
