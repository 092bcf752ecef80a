#pragma once
// The hand surgery's own step words, beside the common scene kit: the hint modes, a tool's hop
// onto its target and its way home, a finished ring's parking, and the next hint.

#include <span>

#include "engine/node.h"
#include "engine/types.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/scene_kit.h"

namespace game {
class Hand_Surgery;
enum class Step : int;
}  // namespace game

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

/// A rubbing job's drag: the tool follows the finger and rubs; the walk goes on (false).
bool rubbing(Hand_Surgery& s, const RubJob& job, engine::Vec2 p);
/// A rubbing job's check after each move (`rubChecked`, with a praise voice after each burst and
/// the last burst the scene's); once the bar is full `end` runs. The walk goes on (false).
bool checkRubbed(Hand_Surgery& s, const RubJob& job, void (*end)(Hand_Surgery&));

/// Parks a ring that is done and hides it.
void parkRing(engine::Sprite& ring);
/// The hit of a single target: the hint goes, and its ring is parked out of sight.
void hitRing(Hand_Surgery& s, engine::Sprite& ring);
/// Where the next drag hint starts and ends (design points).
void setDragHint(Hand_Surgery& s, engine::Vec2 start, engine::Vec2 end);
/// The next drag hint, from `start` to `end` (design points), after `wait`.
void dragHintAfter(Hand_Surgery& s, engine::Vec2 start, engine::Vec2 end, engine::Seconds wait);
/// The next tap hint, at `tap` (a design point), after `wait`.
void tapHintAfter(Hand_Surgery& s, engine::Vec2 tap, engine::Seconds wait);
/// A pattern is chosen and the next band-aid comes: its sounds at 2.5 s and 3.5 s, the band-aid
/// on the panel at 3.5 s, its ring and its hint to `hintEnd` at 4.5 s, and its step `next` due
/// 0.1 s later.
void nextBandAidComes(Hand_Surgery& s, engine::Sprite& bandAid, engine::Sprite& ring, engine::Vec2 hintEnd,
                      Step next);

}  // namespace game::hand
