#pragma once
// The shoulder's tool panel and its tools' ways: the panel spots the tools rise to, a tool's way
// home and a used thumbnail's way out, and the applicators' grips.

#include <memory>

#include "engine/action.h"
#include "engine/node.h"
#include "engine/types.h"
#include "engine/widgets.h"
#include "scenes/common/scene_kit.h"
#include "shell/design_units.h"

namespace game::shoulder {

/// The middle of the screen, where the shoulder and the full-screen pictures stand.
inline constexpr engine::Vec2 screenMiddle{384, 512};
/// Thumbnails wait below the panel until they rise; later tools wait lower still.
inline constexpr engine::Vec2 belowPanel{376.8f, -300};
inline constexpr engine::Vec2 lowPanel{469.2f, -500};
/// Tools in use wait off to the right until they are taken.
inline constexpr engine::Vec2 offRight{2000, -300};
/// The shoulder's marks share a tag; nothing looks them up by it.
inline constexpr int markTag = 1;
/// The pop-ups (clock, bone, stickers) draw over the shoulder, the hints over the pop-ups.
inline constexpr int popupOrder = 100;
inline constexpr int hintOrder = 700;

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

/// Adds `bar` to `parent` at the design point `at`, at the design scale.
engine::ProgressBar* addBar(engine::Node& parent, std::unique_ptr<engine::ProgressBar> bar, engine::Vec2 at,
                            const DesignUnits& u);

/// Down by `by` in 0.8 s, speeding away: a used thumbnail leaving the panel.
engine::Action sinkAway(float by = thumbDrop);
/// Left by `by` in `d`, speeding away: a tool or the progress frame leaving the side.
engine::Action slideAway(float by, engine::Seconds d = departure);

}  // namespace game::shoulder
