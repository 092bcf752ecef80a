#pragma once
// The few words the hand surgery's treatment steps are written in, shared by every stretch: the
// hint modes, the place where finished rings and zones wait, a tool's hop onto its target, a
// sound, a design point on this window, and the next drag hint's two ends.

#include "engine/node.h"
#include "engine/types.h"

namespace game {
class Hand_Surgery;
}

namespace game::hand {

/// The hint hand's modes, as `GenRightPointer_Method` takes them.
inline constexpr int dragHint = 1;
inline constexpr int tapHint = 2;
/// Where rings and zones that are done wait, out of sight.
inline constexpr engine::Vec2 doneParking{2000, 2000};
/// How high a tool hops onto its target.
inline constexpr float hopHeight = 100;
/// The end of a tool's work: back to `home` in 0.5 s under the back-in easing, then out of sight.
engine::Action backHome(engine::Vec2 home);

/// Plays a sound effect once.
void play(const char* file);
/// A design point on this window.
engine::Vec2 at(const Hand_Surgery& s, engine::Vec2 design);
/// Parks a ring that is done and hides it.
void parkRing(engine::Sprite& ring);
/// The hit of a single target: the hint goes, and its ring is parked out of sight.
void hitRing(Hand_Surgery& s, engine::Sprite& ring);
/// Where the next drag hint starts and ends (design points).
void setDragHint(Hand_Surgery& s, engine::Vec2 start, engine::Vec2 end);

}  // namespace game::hand
