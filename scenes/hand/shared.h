#pragma once
// What the hand's stretches share: the hint hand's modes, a tool's hop onto its target, the laser
// beam's and a band-aid's resting places, a finished ring's parking, and the rows of the band-aid
// that comes after a pattern is chosen.

#include <functional>
#include <span>

#include "engine/node.h"
#include "engine/types.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/scene_kit.h"
#include "scenes/hand/stretches.h"

namespace game::hand {

/// The hint hand's modes, as `GenRightPointer_Method` takes them.
inline constexpr int dragHint = 1;
inline constexpr int tapHint = 2;
inline constexpr int stopHint = 100;
/// How high a tool hops onto its target.
inline constexpr float hopHeight = 100;
/// Where the laser's beam rests beside the laser, at the set-up and after each use (design point).
inline constexpr engine::Vec2 laserBeamRest{188.399f, 107.268f};
/// A band-aid's place on the panel, where its drag hint starts (design point).
inline constexpr engine::Vec2 bandAidOnPanel{440.399f, 59.493f};

/// Every checked item of a rubbing job rubbed clean bursts and goes with a praise voice; the last
/// burst is the scene's.
void checkRubbed(Hand_Surgery& s, const RubJob& job);

/// Parks a ring that is done and hides it.
void parkRing(engine::Sprite& ring);
/// The hit of a single target: the hint goes, and its ring is parked out of sight.
void hitRing(Hand_Surgery& s, engine::Sprite& ring);
/// The arrival of the next band-aid once a pattern is chosen: its sounds at 2.5 s and 3.5 s, the
/// band-aid on the panel at 3.5 s, its ring and its hint to `hintEnd` at 4.5 s, and its step
/// `next` due 0.1 s later.
/// `when`: a further condition, for a waiting code that means two steps.
void bandAidComes(Rows& r, Hand_Surgery& s, engine::Sprite& bandAid, engine::Sprite& ring,
                  engine::Vec2 hintEnd, Step next, std::function<bool()> when = {});

}  // namespace game::hand
