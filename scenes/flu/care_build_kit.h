#pragma once
// The flu scenes' own set-up words, beside the common build kit: how far a stage's tools wait
// off screen, the blink that runs from creation, and the pieces every stretch of the treatment
// builds its nodes with (a closed pop-up, its pictures, a waiting ring, the green dust).

#include <array>

#include "engine/action.h"
#include "engine/effects.h"
#include "engine/node.h"
#include "engine/types.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/panel_stage.h"

namespace game::flu {

/// Where a stage's tool panel stands in the room.
inline constexpr engine::Vec2 panelPlace{378.0f, 167.7f};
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

using panel::addPopup;
/// A picture that fills a pop-up, from its middle, and waits with it: a backdrop or a close-up.
engine::Sprite* addPopupArt(engine::Node& view, const char* picture, const DesignUnits& u);
using panel::addRing;
/// The green dust a cleaning tool raises, hidden, emitting for ever once it shows.
engine::ParticleSystem* addDust(engine::Node& parent, const DesignUnits& u);

}  // namespace game::flu
