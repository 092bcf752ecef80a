#pragma once
// Rubbing things clean: the tool in hand wipes every item its tip meets a little at each move, a
// bar fills by one share a rub, and an item rubbed clean bursts and goes. An item that must not
// be cleared (again) waits at opacity 11, where the next rub clears it.

#include <cstdint>
#include <functional>
#include <span>

#include "engine/effects.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "scenes/common/scene_kit.h"
#include "shell/design_units.h"

namespace game {

/// The opacity of an item that is cleared or waits to be worked on; 10 or less is rubbed clean.
inline constexpr int restingOpacity = 11;
/// The rubs that fill a job's bar.
inline constexpr int rubsToFill = 245;

/// Rubs every item the tip meets whose opacity is 11 or more, not just the first: each loses
/// `step` of its opacity (the result truncated) and the bar gains a rub. Returns the rubs made.
int rubItems(const engine::Node& tip, std::span<engine::Sprite* const> items, float step,
             engine::ProgressBar& bar);
/// Adds one rub's share to the bar. The rub that brings it within half a share of full fills it,
/// so the last of `rubsToFill` rubs ends the job however the sum rounds.
void addRub(engine::ProgressBar& bar);
/// True when the item has been rubbed clean: its opacity is 10 or less.
bool rubbedClean(const engine::Node& item);
/// How big the burst of an item rubbed clean is, as a factor of the design scale.
inline constexpr float rubbedBurstScale = 0.25f;
/// An item rubbed clean goes: a burst at `burstAt`, `k` times the design scale, with its sound
/// and `praise` 0.01 s later; the item rests at opacity 11, parked, and its pointer stops, hides
/// and is parked too.
engine::ParticleSystem* clearRubbed(engine::Node& layer, engine::Sprite& item, engine::Sprite& pointer,
                                    engine::Vec2 burstAt, std::function<void()> praise,
                                    float k = rubbedBurstScale);
/// True once the bar is full; it drops to 99 % so that the job ends only once.
bool barFilled(engine::ProgressBar& bar);

/// How a rub works one layer or spot: its opacity moves `by` at each rub until it has passed
/// `until`. Below zero a rub wipes away (a blood spot), above zero it lays on (gel, cream).
struct RubStep {
    int by;
    int until;
};
/// One rub on `item`: true when it had passed `until` already, and then nothing changes; else
/// its opacity moves by the step.
bool rubOnce(engine::Node& item, RubStep step);
/// Raises the bar by `by`; it never reads past full.
void raiseBar(engine::ProgressBar& bar, float by);
/// A rubbing tool's loop that sounds from the first rub of each pick-up on, until every sound
/// stops: `marker` runs the endless `keep` while it sounds. True when this rub started it.
bool startRubLoop(engine::Node& marker, const engine::Action& keep, const char* sound);

// --- a rubbing job -------------------------------------------------------------------------------

/// An item that bursts and goes once rubbed clean, and where it bursts (a design point).
struct Cleared {
    std::size_t item;
    engine::Vec2 burst;
};

/// One rubbing job: its tool, its items and which of them are checked, its bar and its loop.
struct RubJob {
    std::span<engine::Sprite* const> frames;  ///< all follow the finger
    engine::Sprite& tip;
    engine::Vec2 tipOffset;  ///< from the finger, in design units
    std::span<engine::Sprite* const> items;
    std::span<engine::Sprite* const> pointers;  ///< item k's pointer, for the cleared items
    std::span<const Cleared> cleared;           ///< the cleared checks, in their order
    float wipe;                                 ///< opacity an item loses each rub
    std::uint32_t loop;
    engine::ProgressBar& bar;
    engine::Sprite* reddens = nullptr;    ///< a tool frame that gains 1 opacity with each rub
    int endOpacity = 0;                   ///< what every item is wiped to when the job ends
    float burstScale = rubbedBurstScale;  ///< the bursts of the items rubbed clean
};

/// The tool follows the finger and rubs what its tip meets; its loop sounds from the first rub
/// on. Returns the rubs made.
int rub(const RubJob& job, engine::Vec2 finger, const DesignUnits& u);
/// Every checked item rubbed clean bursts and goes, whichever tool is in the hand, with `praise`
/// after each burst. Returns the last burst, or null when none was cleared.
engine::ParticleSystem* clearRubbedItems(engine::Node& layer, const RubJob& job, const DesignUnits& u,
                                         const std::function<void()>& praise);
/// The job's tool is done: the tip probe is parked, the loop stops.
void putDown(const RubJob& job);
/// The job's bar is full: every item is wiped to the end value (one not yet cleared bursts on
/// the next check) and the tool is put down.
void endRub(const RubJob& job);

}  // namespace game
