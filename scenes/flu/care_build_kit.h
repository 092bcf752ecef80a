#pragma once
// The flu scenes' own set-up words, beside the common build kit: how far a stage's tools wait
// off screen, and the blink that runs from creation.

#include <array>

#include "engine/action.h"
#include "engine/types.h"
#include "scenes/common/build_kit.h"

namespace game::flu {

/// How far a stage's tools wait below or beside the screen.
inline constexpr engine::Vec2 below1000{0, -1000};
inline constexpr engine::Vec2 below500{0, -500};
inline constexpr engine::Vec2 right1000{1000, 0};

/// The six masses inside the mouth; their rings stand on them.
inline constexpr std::array<engine::Vec2, 6> mouthMassPlaces{{{469.2f, 594.0f},
                                                              {530.4f, 907.7f},
                                                              {211.2f, 800.5f},
                                                              {238.8f, 514.7f},
                                                              {255.6f, 295.7f},
                                                              {504.0f, 294.8f}}};
/// The rings of the four laser marks, once the laser comes; mark 4 itself lies 30 left of its ring.
inline constexpr std::array<engine::Vec2, 4> laserRingPlaces{
    {{85.2f, 800.0f}, {88.8f, 596.7f}, {100.8f, 285.7f}, {374.4f, 775.2f}}};
inline constexpr float fourthMarkAside = 30;

/// For ever: a fade to 255 over 0.3 s and to 0 over 0.3 s.
engine::Action blink();

}  // namespace game::flu
