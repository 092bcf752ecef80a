#pragma once
// The hand surgery's stretches, each giving the rows of its steps to the level's table, and the
// hand's own way of writing a row: the arrival after a rub; the other rows, a tool with a
// thumbnail among them, are written with the common helpers (scenes/common/step_rows.h).

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "scenes/common/step_kit.h"
#include "scenes/common/step_rows.h"
#include "scenes/hand/hand_surgery.h"

namespace game::hand {

using Rows = steps::Rows<Hand_Surgery>;
using Frames = std::vector<engine::Node*>;
using Handler = steps::Handler<Hand_Surgery>;
using engine::Vec2;

using steps::allOf;

/// Every row of the treatment, the stretches joined in playing order.
Rows table(Hand_Surgery& s);

// One stretch a file, in playing order.
/// front_cleaning.cpp: the scissors' two cuts, the glass shards and the stones.
Rows frontCleaning(Hand_Surgery& s);
/// front_rubbing.cpp: the tissue on the dust, the cotton on the blood, the cream on the cuts.
Rows frontRubbing(Hand_Surgery& s);
/// plasters.cpp: the four band-aids and their choosers; the stone wound's pop-up, cream and plaster.
Rows plasters(Hand_Surgery& s);
/// ice_and_injection.cpp: the ice bag filled and laid on the fingers, and the injection.
Rows iceAndInjection(Hand_Surgery& s);
/// xray_and_finger.cpp: the x-ray, the cutter, the two finger parts and the plate.
Rows xrayAndFinger(Hand_Surgery& s);
/// laser_and_germs.cpp: the magnifier, the lenses, the laser and the germ pop-up.
Rows laserAndGerms(Hand_Surgery& s);
/// staples_and_tape.cpp: the finger closed, the staple gun, the stapling and the finger tape.
Rows staplesAndTape(Hand_Surgery& s);
/// back_and_nail.cpp: the back of the hand, from the turn and the glass to the nail cutter.
Rows backAndNail(Hand_Surgery& s);

// --- the hand's rows ----------------------------------------------------------------------------

/// The arrival of a step whose tool is on its way to the panel as a rubbing job ends: its markers
/// show and its drag hint from `hintStart` to `hintEnd` plays at 3 s, and 0.1 s later it is due.
void dueAfterRub(Rows& r, Step next, std::span<engine::Sprite* const> markers, engine::Vec2 hintStart,
                 engine::Vec2 hintEnd);

}  // namespace game::hand
