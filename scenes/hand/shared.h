#pragma once
// What the hand's stretches share: the hint hand's modes, a tool's hop onto its target, the laser
// beam's and a band-aid's resting places, and a finished ring's parking.

#include <span>

#include "engine/node.h"
#include "engine/types.h"
#include "scenes/common/hint_hand.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/scene_kit.h"
#include "scenes/hand/stretches.h"

namespace game::hand {

/// The hint hand's modes, as `GenRightPointer_Method` takes them.
using hintModes::dragHint;
using hintModes::tapHint;
inline constexpr int stopHint = 100;
/// How high a tool hops onto its target.
inline constexpr float hopHeight = 100;
/// Where the laser's beam rests beside the laser, at the set-up and after each use (design point).
inline constexpr engine::Vec2 laserBeamRest{188.399f, 107.268f};
/// A band-aid's place on the panel, where its drag hint starts (design point).
inline constexpr engine::Vec2 bandAidOnPanel{440.399f, 59.493f};

/// A rubbing job's drag: the tool follows the finger and rubs; the walk goes on (false).
bool rubbing(Hand_Surgery& s, const RubJob& job, engine::Vec2 p);
/// A rubbing job's check after each move (`rubChecked`, with a praise voice after each burst and
/// the last burst the scene's); once the bar is full `end` runs. The walk goes on (false).
bool checkRubbed(Hand_Surgery& s, const RubJob& job, void (*end)(Hand_Surgery&));

/// Parks a ring that is done and hides it.
void parkRing(engine::Sprite& ring);
/// The hit of a single target: the hint goes, and its ring is parked out of sight.
void hitRing(Hand_Surgery& s, engine::Sprite& ring);

}  // namespace game::hand
