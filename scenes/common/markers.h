#pragma once
// Markers and small motions that every treatment scene uses: the spinning ring on a pending
// target, the bobbing pointer beside something to rub, and the pulse of a corner button.

#include "engine/node.h"
#include "scenes/common/parking.h"
#include "scenes/common/scene_kit.h"
#include "shell/design_units.h"

namespace game {

/// One turn of 360 degrees every 5 s, for ever.
engine::Action ringSpin();
/// Towards the upper right by (20, 20) design units in 0.5 s and back, for ever.
engine::Action pointerBob(const DesignUnits& u);
/// Down to 0.9 and back to 1 (plain scales), 0.5 s each, for ever.
engine::Action cornerPulse();

/// Adds a hidden target ring "Roundkvx.png" at `at` on `parent`, scaled (sx, sy), already spinning.
engine::Sprite* addTargetRing(engine::Node& parent, engine::Vec2 at, float sx, float sy);
/// Adds a hidden pointer "Hand_Indicatorkvx.png" at `at`, half size, turned -135, already bobbing.
engine::Sprite* addPointer(engine::Node& parent, engine::Vec2 at, const DesignUnits& u);

}  // namespace game
