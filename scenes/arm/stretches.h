#pragma once
// The arm surgery's stretches, each giving the rows of its steps to the level's table, and the
// arm's own way of writing a tool: taken at opacity 255, held at 254, and let go at once.

#include <cstdint>
#include <vector>

#include "scenes/arm/arm_surgery.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/step_kit.h"

namespace game::arm {

using Rows = steps::Rows<ArmsurgeryView>;
using Extra = steps::Extra<ArmsurgeryView>;
using Check = steps::Check<ArmsurgeryView>;
using Handler = steps::Handler<ArmsurgeryView>;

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

/// A tool of the arm. `picked` is what the finger lands on, free at 255 and held at 254; where
/// the tool has a separate tool in use (`inUse`), the pick-up hides `picked` and shows it, and a
/// release flies it home and hides it, `picked` showing again 0.5 s later; a tool that is its own
/// thumbnail flies home itself and stays in sight. `ring` shows at the pick-up and hides at the
/// release; `loop` starts paused at the pick-up and stops at the release. A release frees the
/// tool at once, locks the touch until 0.6 s and brings the drag hint back then; `letGo` runs
/// besides (and must call `ArmsurgeryView::afterRelease` itself).
struct Tool {
    ArmStep waiting;
    engine::Sprite* picked;
    Handler drag;
    engine::Sprite* inUse = nullptr;
    std::vector<engine::Node*> rings{};
    std::uint32_t ArmsurgeryView::*loop = nullptr;
    const char* loopFile = nullptr;
    Extra then = nullptr;
    Extra letGo = nullptr;
    /// Due at any step while this holds (the syringes), rather than at `waiting`.
    Check dueWhile = nullptr;
    /// Their actions end at the release, before the fly-back; these hide with it.
    std::vector<engine::Node*> stops{};
    std::vector<engine::Node*> hides{};
    /// The tool in use jumps to the finger at the pick-up.
    bool toFinger = false;
};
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
/// One jump of height 50 to `to` in 1 s, with "bubble_pop.mp3" as it starts.
engine::Action hop(engine::Vec2 to);
/// After `wait`, a call of `then`.
engine::Action later(engine::Seconds wait, std::function<void()> then);
/// A rubbing move: `tool` follows the finger, its tip probe `tip` away, and works `item` by
/// `step`, the bar gaining `share` a rub and `loop` waking after a rub. True once the bar stands
/// above 98 %, which ends the job.
bool rubbed(ArmsurgeryView& s, engine::Sprite* tool, engine::Vec2 p, engine::Vec2 tip, engine::Sprite* item,
            RubStep step, float share, std::uint32_t loop);
/// True while the node's opacity is `value`.
bool reads(const engine::Node* n, int value);
/// The tip probe at `p + by`; true when its box meets `target`'s.
bool probeMeets(ArmsurgeryView& s, engine::Vec2 p, engine::Vec2 by, const engine::Node& target);

}  // namespace game::arm
