#pragma once
// The shoulder's tool panel and its tools' ways: the panel spots the tools rise to, a tool's way
// home and a used thumbnail's way out, and the applicators' grips.

#include "engine/action.h"
#include "engine/types.h"
#include "scenes/common/scene_kit.h"

namespace game::shoulder {

/// The tool panel's spot where a due thumbnail waits.
inline constexpr engine::Vec2 panelSpot{376.8f, 73.9f};
/// Where the tool panel stands once it is in.
inline constexpr engine::Vec2 panelPlace{380.4f, 142.4f};
/// The step-done burst's running stars.
inline constexpr const char* runningStars = "complete_star_running_particle.plist";
/// A progress bar or a plaster's reveal at its end.
inline constexpr float full = 100;

/// A tool's way back to where it was picked up.
inline constexpr engine::Seconds homeFlight{0.5};
/// How long a used thumbnail usually stays hidden while its tool finishes and goes home.
inline constexpr engine::Seconds thumbBack{1.5};
/// A used thumbnail's, a panel's or a frame's way out.
inline constexpr engine::Seconds departure{0.8};
/// How far a used thumbnail sinks off the panel.
inline constexpr float thumbDrop = 500;

/// An applicator of the gel and of the cream hangs this far from the finger, and its loaded tip,
/// the probe, this far from the applicator.
inline constexpr engine::Vec2 applicatorGrip{0, 50};
inline constexpr engine::Vec2 loadedTip{80, 20};

/// Down by `by` in 0.8 s, speeding away: a used thumbnail leaving the panel.
engine::Action sinkAway(float by = thumbDrop);
/// Left by `by` in `d`, speeding away: a tool or the progress frame leaving the side.
engine::Action slideAway(float by, engine::Seconds d = departure);

}  // namespace game::shoulder
