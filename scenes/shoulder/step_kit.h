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

/// Down by `by` in 0.8 s, speeding away: a used thumbnail leaving the panel.
engine::Action sinkAway(float by);

}  // namespace game::shoulder
