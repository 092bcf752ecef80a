#pragma once
// The shoulder surgery's stretches, each giving the rows of its steps to the level's table, and
// the shoulder's two ways of writing a tool's rows: the common ones (a tool with a thumbnail, a
// tool that is its own thumbnail) with the shoulder's habits of taking and letting go.

#include <array>
#include <vector>

#include "scenes/common/step_kit.h"
#include "scenes/shoulder/shoulder_surgery.h"

namespace game::shoulder {

using Rows = steps::Rows<Shoulder_surgery>;
using Frames = std::vector<engine::Node*>;
using Handler = steps::Handler<Shoulder_surgery>;
using Extra = steps::Extra<Shoulder_surgery>;
using Check = steps::Check<Shoulder_surgery>;
/// The short names the stretches write the steps and their points by.
using S = ShoulderStep;
using engine::Vec2;

/// Every row of the treatment, the stretches joined in playing order, built once the nodes are:
/// where a step's tool depends on the state (which opener, which plate), each has its rows and
/// its `Use::dueWhile`.
Rows table(Shoulder_surgery& s);

// One stretch a file, in playing order.
/// examination.cpp: the hammer, the x-ray and the injection.
Rows examination(Shoulder_surgery& s);
/// gel_and_clock.cpp: the gel and the healing clock.
Rows gelAndClock(Shoulder_surgery& s);
/// marker_and_openers.cpp: the marker, the cutter, the openers and the wound taps.
Rows incision(Shoulder_surgery& s);
/// bone_popup.cpp: the bone cutter, the blue piece and the shaping cut.
Rows bonePopup(Shoulder_surgery& s);
/// plates_and_screws.cpp: the plates and the driver.
Rows platesAndScrews(Shoulder_surgery& s);
/// closing.cpp: the closing taps and the openers out.
Rows closing(Shoulder_surgery& s);
/// cotton_stitch_cream.cpp: the cotton, the stitching machine and the cream.
Rows cottonStitchCream(Shoulder_surgery& s);
/// plaster_and_stickers.cpp: the plaster and the stickers.
Rows plasterAndStickers(Shoulder_surgery& s);
/// scissors_and_finale.cpp: the scissors and the finale.
Rows scissorsAndFinale(Shoulder_surgery& s);

// --- the shoulder's rows ----------------------------------------------------------------------------

/// How a tool of the shoulder is taken and let go.
struct Use {
    engine::Sprite* thumb = nullptr;      ///< hidden at the pick-up and shown again after a release
    engine::Sprite* tool = nullptr;       ///< shown at the pick-up, flown home at a release
    bool toFinger = true;                 ///< jumps to the finger (else waits for the first move)
    Extra then = nullptr;                 ///< what the pick-up does besides
    Frames hideAtOnce{};                  ///< vanish with an early release
    Extra back = nullptr;                 ///< what an early release does besides
    engine::Sprite* orTouched = nullptr;  ///< a second thing the finger may land on
    bool anywhere = false;                ///< any touch at the step takes it
    Check dueWhile = nullptr;             ///< of the step's tools, this one is due while it holds
};

/// Two tools taken in turn at one step (the openers, the plates): `Which` numbers the one that
/// is due, from 1, and `inTurn<Which>[k]` says whether it is tool k's turn (from 0).
template <int Shoulder_surgery::*Which>
inline constexpr std::array<Check, 2> inTurn{[](const Shoulder_surgery& s) { return s.*Which == 1; },
                                             [](const Shoulder_surgery& s) { return s.*Which == 2; }};

/// A tool with a thumbnail on the panel: let go early, it flies home and hides, and the
/// thumbnail shows again.
void tool(Rows& r, ShoulderStep waiting, const Use& use);
/// A tool that is its own thumbnail: it stays in sight, and let go early it flies back to where
/// it was taken. `extra` stops with it at the pick-up and at a release.
void own(Rows& r, ShoulderStep waiting, const Use& use, Frames extra = {});
// --- the cues of an arrival (arrivals.cpp) ------------------------------------------------------------

/// After `wait`, the node rises onto `target` (a design point) in 0.8 s with a little overshoot;
/// `hint` then shows the hint. A pick-up before it is there puts it there at once.
steps::Cue rise(Shoulder_surgery& s, engine::Node& node, engine::Seconds wait, engine::Vec2 target,
                bool hint = false);
/// The progress frame slides in beside the body in 0.7 s; `hint` then shows the hint.
steps::Cue frameComesIn(Shoulder_surgery& s, bool hint);
/// A sound after `wait`: the tools' arrival, unless another is named.
steps::Cue arrivalSound(Shoulder_surgery& s, engine::Seconds wait, const char* file = "tool_aayu.mp3");
/// One thumbnail onto the panel spot after 0.3 s, with the arrival sound, and then the hint.
std::vector<steps::Cue> oneThumb(Shoulder_surgery& s, engine::Node& thumb);

}  // namespace game::shoulder
