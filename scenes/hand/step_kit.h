#pragma once
// The hand surgery's own step words, beside the common scene kit: the hint modes, a tool's hop
// onto its target and its way home, a finished ring's parking, and the next drag hint's two ends.

#include "engine/node.h"
#include "engine/types.h"
#include "scenes/common/scene_kit.h"

namespace game {
class Hand_Surgery;
}

namespace game::hand {

/// The hint hand's modes, as `GenRightPointer_Method` takes them.
inline constexpr int dragHint = 1;
inline constexpr int tapHint = 2;
inline constexpr int stopHint = 100;
/// How high a tool hops onto its target.
inline constexpr float hopHeight = 100;
/// Where the laser's beam rests beside the laser, at the set-up and after each use (design point).
inline constexpr engine::Vec2 laserBeamRest{188.399f, 107.268f};
/// The end of a tool's work: back to `home` in 0.5 s under the back-in easing, then out of sight.
engine::Action backHome(engine::Vec2 home);

/// Parks a ring that is done and hides it.
void parkRing(engine::Sprite& ring);
/// The hit of a single target: the hint goes, and its ring is parked out of sight.
void hitRing(Hand_Surgery& s, engine::Sprite& ring);
/// Where the next drag hint starts and ends (design points).
void setDragHint(Hand_Surgery& s, engine::Vec2 start, engine::Vec2 end);

}  // namespace game::hand
