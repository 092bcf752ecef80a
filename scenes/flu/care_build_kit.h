#pragma once
// The flu scenes' own set-up words, beside the common build kit: how far a stage's tools wait
// off screen, and the blink that runs from creation.

#include "engine/action.h"
#include "engine/types.h"
#include "scenes/common/build_kit.h"

namespace game::flu {

/// How far a stage's tools wait below or beside the screen.
inline constexpr engine::Vec2 below1000{0, -1000};
inline constexpr engine::Vec2 below500{0, -500};
inline constexpr engine::Vec2 right1000{1000, 0};

/// For ever: a fade to 255 over 0.3 s and to 0 over 0.3 s.
engine::Action blink();

}  // namespace game::flu
