#pragma once
// The back surgery's stretches, each giving the rows of its steps to the level's table; the rows
// (a tool with a thumbnail among them) are written with the common helpers
// (scenes/common/step_rows.h).

#include <array>
#include <cstdint>
#include <vector>

#include "scenes/back/back_surgery.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/step_kit.h"
#include "scenes/common/step_rows.h"

namespace game::back {

using Rows = steps::Rows<Back_Surgery>;
using Frames = std::vector<engine::Node*>;
using Handler = steps::Handler<Back_Surgery>;
using engine::Vec2;

/// The hint hand's modes.
using hintModes::dragHint;
using hintModes::tapHint;

/// All frames of a tool, as they follow the finger and fly home.
using steps::allOf;

/// Every row of the treatment, the stretches joined in playing order.
Rows table(Back_Surgery& s);

// One stretch a file, in playing order.
/// stones_and_xray.cpp: the tweezers on the stones, the tissue on the dust, the syringe on the
/// pimples and the x-ray machine over the spine.
Rows stonesAndXray(Back_Surgery& s);
/// anaesthesia_to_timing.cpp: the anaesthesia, the gel with its clock, the marker and the cut,
/// the cotton on the blood, the stand and the first timing game.
Rows anaesthesiaToTiming(Back_Surgery& s);
/// laser.cpp: the tap that opens the bone pop-up, and the laser on the four dots.
Rows laser(Back_Surgery& s);
/// fragments.cpp: the plucker pulling the six fragments out of the bone.
Rows fragments(Back_Surgery& s);
/// maze.cpp: the tap on the loose bone and the walk through the maze.
Rows maze(Back_Surgery& s);
/// bone_and_nerves.cpp: the bone machine, the new bone and the nerves joined.
Rows boneAndNerves(Back_Surgery& s);
/// closing.cpp: the second timing game, the staple sweep, the bandages and the calendar.
Rows closing(Back_Surgery& s);
/// scissors_and_massage.cpp: the scissors on the bandages, the massage and the finale.
Rows scissorsAndMassage(Back_Surgery& s);

// --- the back's rows -----------------------------------------------------------------------------

/// The tap hint of the step at `waiting`, on `on` (a design point).
void tapHintOn(Rows& r, BackStep waiting, engine::Vec2 on);
/// Parks a ring that is done and hides it.
void parkRing(engine::Sprite& ring);
/// After `wait`, the tool panel or a thumbnail on it rises 500 in 1 s at an even speed, as far as
/// the window's height factor `fy` stretches it; and sinks so, shown first when `reveal`.
engine::Action riseOntoPanel(engine::Seconds wait, float fy);
engine::Action sinkOffPanel(engine::Seconds wait, float fy, bool reveal = false);
/// A rubbing job's check after each move (`rubChecked`, with a praise voice after each burst and
/// the last burst the scene's): true once its bar is full.
bool checkRubbed(Back_Surgery& s, const RubJob& job);

}  // namespace game::back
