#pragma once
// What the hand's stretches share: the hint hand's modes, a tool's hop onto its target, the laser
// beam's and a band-aid's resting places, the moment the hand turns over, and a finished ring's
// parking, and the pop-ups' closed layers.

#include <array>
#include <cstddef>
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
using hintModes::stopHint;
using hintModes::tapHint;
/// How high a tool hops onto its target.
inline constexpr float hopHeight = 100;
/// Where the laser's beam rests beside the laser, at the set-up and after each use (design point).
inline constexpr engine::Vec2 laserBeamRest{188.399f, 107.268f};
/// When the hand turns over to its back, after the finger tape's design is chosen: the panel
/// goes under the back, and the back's first step arrives.
inline constexpr engine::Seconds turnAt{15.5};
/// A band-aid's place on the panel, where its drag hint starts (design point).
inline constexpr engine::Vec2 bandAidOnPanel{440.399f, 59.493f};

/// A rubbing job's drag: the tool follows the finger and rubs; the walk goes on (false).
bool rubbing(Hand_Surgery& s, const RubJob& job, engine::Vec2 p);
/// A rubbing job's check after each move (`rubChecked`, with a praise voice after each burst and
/// the last burst the scene's); once the bar is full `end` runs. The walk goes on (false).
bool checkRubbed(Hand_Surgery& s, const RubJob& job, void (*end)(Hand_Surgery&));

/// How far each finger part pulls the cut open, and back as it closes (design units), and how
/// high the bones under it stand while it is open.
inline constexpr float spread = 35;
inline constexpr float bone1Height = 0.8f;
inline constexpr float bone2Height = 0.75f;

/// A tap on a zone that has done its work once: true when `p` is on it, and it then goes where
/// no finger finds it.
bool tapped(engine::Node& zone, engine::Vec2 p);
/// A list of design points.
template <std::size_t N>
using Points = std::array<engine::Vec2, N>;
/// Parks a ring that is done and hides it.
void parkRing(engine::Sprite& ring);
/// The hit of a single target: the hint goes, and its ring is parked out of sight.
void hitRing(Hand_Surgery& s, engine::Sprite& ring);

}  // namespace game::hand
