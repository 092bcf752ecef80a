#pragma once
// The shoulder surgery's own words, beside the common scene kit: the panel spots the tools rise
// to and a used thumbnail's way out.

#include "engine/action.h"
#include "engine/types.h"
#include "scenes/common/scene_kit.h"

namespace game::shoulder {

/// The tool panel's spot where a due thumbnail waits.
inline constexpr engine::Vec2 panelSpot{376.8f, 73.9f};
/// Where the tool panel stands once it is in.
inline constexpr engine::Vec2 panelPlace{380.4f, 142.4f};
/// Where a loaded applicator goes out of sight, as at a release: in points, with no design factor.
inline constexpr engine::Vec2 loadedAway{2000, 2000};
/// A progress bar or a plaster's reveal at its end.
inline constexpr float full = 100;

/// Down by `by` in 0.8 s, speeding away: a used thumbnail leaving the panel.
engine::Action sinkAway(float by);

}  // namespace game::shoulder
