#pragma once
// The flu treatment's stretches, each giving the rows of its tools and its part of the stages to
// the treatment's table, and the few ways the treatment writes a row. There is no step code: every
// row hears every touch and tests the states it reads, a drag runs while its tool's state says
// "in hand", and a release flies home every tool still held.

#include <cstdint>
#include <utility>

#include "scenes/common/step_kit.h"
#include "scenes/flu/flue_care_view.h"

namespace game::flu {

using Rows = steps::Rows<FlueCareVIew>;
using Handler = steps::Handler<FlueCareVIew>;
using Held = steps::Check<FlueCareVIew>;
using Then = steps::Extra<FlueCareVIew>;
using Stages = panel::StageRows<FlueCareVIew, Stage, Hint>;
using StageEntry = panel::StageEntry<FlueCareVIew, Stage, Hint>;

/// A stretch: the rows of its tools, and its stages' arrivals, departures and hints.
using Stretch = panel::Stretch<FlueCareVIew, Stage, Hint>;

/// The whole treatment, the stretches joined in playing order.
Stretch table(FlueCareVIew& s);

// One stretch a file, in playing order.
/// mask_and_thermometer.cpp: the mask onto the face, the thermometer onto the forehead.
Stretch maskAndThermometer(FlueCareVIew& s);
/// mixing.cpp: the four bottles poured, the dropper dipped and tapped, the worn mask tapped.
Stretch mixing(FlueCareVIew& s);
/// mouth_and_germs.cpp: the nose drops, the rising germs, the germ killer.
Stretch noseDropsAndGerms(FlueCareVIew& s);
/// laser_and_mouth.cpp: the laser over the marks, the mouth cleaning tool over the masses.
Stretch laserAndMouth(FlueCareVIew& s);
/// glucose_and_nose.cpp: the drip needle into the bottle, the nose tapped open and cleaned.
Stretch glucoseAndNose(FlueCareVIew& s);
/// hand_and_blood.cpp: the blanket, the hand tapped open, cleaned and its blood sample taken.
Stretch handAndBlood(FlueCareVIew& s);
/// blood_test.cpp: the sample onto the slide, the germs caught with the magnifier.
Stretch bloodTest(FlueCareVIew& s);
/// eyes_and_finale.cpp: the eyes tapped open, a drop in each, the dust rubbed out.
Stretch eyes(FlueCareVIew& s);

// --- the treatment's rows ---------------------------------------------------------------------

/// Whether a stage node's arrival, or departure, plays "tools_comes.mp3".
inline constexpr bool sound = true;
inline constexpr bool silent = false;
/// How a drag hint's hand is turned: pointing sideways (up to the mixing dropper), or upright.
inline constexpr float sideways = -90;
inline constexpr float upright = 0;

/// True while the tool's state says it is in hand.
template <engine::Sprite* FlueCareVIew::*Tool>
bool held(const FlueCareVIew& s) {
    return FlueCareVIew::state(*(s.*Tool)) == InHand;
}

/// A tap, or a pick-up of the stretch's own, tried on every touch.
inline void pick(Rows& r, Handler handler) { panel::pickRow(r, handler); }

using Tool = steps::Tool<FlueCareVIew>;
using Loop = std::uint32_t FlueCareVIew::*;

/// A tool that is its own thumbnail: taken where it lies while available; `loop` (of `file`)
/// sounds while it is held.
inline Tool own(engine::Sprite* tool, Loop loop = nullptr, const char* file = nullptr) {
    Tool t{.touched = tool, .frames = {tool}, .loop = loop, .state = panel::stateIn(tool)};
    if (file) t.loopFile = file;
    return t;
}
/// A tool in use taken from its thumbnail: the thumbnail's state turns `ThumbAway`, the tool
/// shows, and `loop` (of `file`) sounds while it is held.
inline Tool fromThumb(engine::Sprite* thumb, engine::Sprite* tool, Loop loop, const char* file) {
    return {.touched = thumb,
            .thumb = thumb,
            .shown = {tool},
            .frames = {tool},
            .loop = loop,
            .loopFile = file,
            .state = panel::stateIn(tool),
            .thumbOpacity = ThumbAway};
}
/// A pick-up by data, tried on every touch; `then` does what is the tool's own.
inline void take(Rows& r, Tool tool, Then then = nullptr) { panel::toolRow(r, std::move(tool), then); }
/// A drag, run on every move while `carrier` says its tool is in hand.
inline void drag(Rows& r, Held carrier, Handler handler) { panel::dragRow(r, handler, carrier); }
/// An early release, while `carrier` says in hand: `atOnce` gives the tool its state back, and
/// `moved` flies home to the design point `home` with the landing sound, where `landed` runs.
inline void flyBack(Rows& r, const FlueCareVIew& s, Held carrier, engine::Node* moved, engine::Vec2 home,
                    Then atOnce, Then landed = nullptr) {
    panel::flyBackRow(r, carrier, moved, at(s, home), atOnce, landed);
}

}  // namespace game::flu
