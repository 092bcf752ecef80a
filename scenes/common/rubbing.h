#pragma once
// Rubbing, one job for every tool that works a spot, a stain or a coat a little at each move: a
// tissue wiping dust, a cotton ball wiping blood, an applicator laying gel, a laser burning dots,
// a machine growing bone. A job is data: what it rubs and by how much a rub, where an item is
// done, what the bar gains, when the tool's loop sounds, and what a rub or a worn item does.
//
// A move of the tool works every item its tip meets, not just the first:
//   1. an item the job's `takes` refuses is passed over (the loop may still wake on it);
//   2. the bar gains its share, when it gains at every touch;
//   3. the loop wakes or starts, as the job says;
//   4. one rub moves the item's opacity by the step; an item already past the step's end takes no
//      rub but is `worn`, which is where a level clears it, and may end the move;
//   5. a rub gains the bar its share (one of `rubsToFill` when none is given) and runs `onRub`.
// The hand and the back check the items and the bar after the move (`rubChecked`, then `endRub`);
// the flu and the shoulder clear an item in `worn` and end when all are done.
//
// A new tool is a table entry. A swab that rubs each crack for 245 moves, one rub a move, the bar
// filling with the rubs, and a crack that bursts once rubbed clean:
//
//     RubJob swab{.frames = swabFrames, .tip = *swabTip, .tipOffset = swabTipOffset,
//                 .items = cracks, .step = wipeClean(1),  // 255 down to 10: 245 rubs
//                 .bar = *bar, .loop = swabLoop, .pointers = crackPointers, .cleared = crackBursts};
//     rub(swab, finger, units);
//     if (rubChecked(layer, swab, units, praise, lastBurst)) endRub(swab);

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "engine/action.h"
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

/// How a rub works one item: its opacity moves `by` (the sum truncated) at each rub until it has
/// passed `until`. Below zero a rub wipes away (dust, a blood spot), above zero it lays on (gel).
struct RubStep {
    float by;
    int until;
};
/// A wipe of `by` a rub until the item is rubbed clean (opacity 10 or less).
constexpr RubStep wipeClean(float by) { return {.by = -by, .until = restingOpacity}; }

/// One rub on `item`: true when it had passed `until` already, and then nothing changes; else
/// its opacity moves by the step.
bool rubOnce(engine::Node& item, RubStep step);
/// Adds one rub's share to the bar. The rub that brings it within half a share of full fills it,
/// so the last of `rubsToFill` rubs ends the job however the sum rounds.
void addRub(engine::ProgressBar& bar);
/// Raises the bar by `by`; it never reads past full.
void raiseBar(engine::ProgressBar& bar, float by);
/// True once the bar is full; it drops to 99 % so that the job ends only once.
bool barFilled(engine::ProgressBar& bar);
/// True when the item has been rubbed clean: its opacity is 10 or less.
bool rubbedClean(const engine::Node& item);
/// A rubbing tool's loop that sounds from the first rub of each pick-up on, until every sound
/// stops: `marker` runs the endless `keep` while it sounds. True when this rub started it.
bool startRubLoop(engine::Node& marker, const engine::Action& keep, const char* sound);

/// How big the burst of an item rubbed clean is, as a factor of the design scale.
inline constexpr float rubbedBurstScale = 0.25f;
/// An item rubbed clean goes: a burst at `burstAt`, `k` times the design scale, with its sound
/// and `praise` 0.01 s later; the item rests at opacity 11, parked, and its pointer stops, hides
/// and is parked too.
engine::ParticleSystem* clearRubbed(engine::Node& layer, engine::Sprite& item, engine::Sprite& pointer,
                                    engine::Vec2 burstAt, std::function<void()> praise,
                                    float k = rubbedBurstScale);

// --- a rubbing job -------------------------------------------------------------------------------

/// When a rubbing tool's loop sounds. The pick-up starts a resumable loop paused; the others
/// start it at the first rub of each pick-up.
enum class RubSound {
    Quiet,           ///< the job leaves its loop to the level
    AfterARub,       ///< `loop` resumes once after a move that rubbed
    OnItemsTaking,   ///< `loop` resumes at each item met that the job still takes
    OnEveryItem,     ///< `loop` resumes at each item met, done or not
    StartsOnAnItem,  ///< `startRubLoop(*marker, *keep, file)` at each item met
};

/// An item that bursts and goes once rubbed clean, and where it bursts (a design point).
struct Cleared {
    std::size_t item;
    engine::Vec2 burst;
};

/// One rubbing job: its tool, its items and their step, its bar, its loop and what its rubs do.
struct RubJob {
    // The tool. With no frames the level moves the tool and its tip itself.
    std::span<engine::Sprite* const> frames{};  ///< all follow the finger
    engine::Node& tip;
    engine::Vec2 tipOffset{};  ///< from the finger, in design units

    // What it rubs.
    std::span<engine::Sprite* const> items;
    RubStep step;
    std::function<bool(const engine::Sprite&)> takes{};  ///< whether an item still takes rubs; all when empty

    // The bar.
    engine::ProgressBar& bar;
    float share = 0;            ///< what a rub adds; 0 for one of `rubsToFill`
    bool gainsOnTouch = false;  ///< the share comes at every item met, rubbed or worn

    // The sound.
    RubSound sound = RubSound::AfterARub;
    std::uint32_t loop = 0;
    engine::Node* marker = nullptr;        ///< StartsOnAnItem: runs `keep` while the loop sounds
    std::optional<engine::Action> keep{};  ///< StartsOnAnItem
    const char* loopFile = nullptr;        ///< StartsOnAnItem
    bool firstRubOnlySounds = false;       ///< StartsOnAnItem: the rub that starts it works nothing

    // What its rubs do.
    engine::Sprite* reddens = nullptr;         ///< a tool frame that gains 1 opacity with each rub
    std::function<void(std::size_t)> onRub{};  ///< after a rub on item k
    std::function<bool(std::size_t)> worn{};   ///< item k met past its end; false ends the move

    // The checks after a move, and the end.
    std::span<engine::Sprite* const> pointers{};  ///< item k's pointer, for the cleared items
    std::span<const Cleared> cleared{};           ///< the cleared checks, in their order
    float burstScale = rubbedBurstScale;          ///< the bursts of the items rubbed clean
    int endOpacity = 0;                           ///< what every item is wiped to when the job ends
    engine::Vec2 endParksAt = parked;             ///< where the end parks the tip and the pointers
};

/// What one move of a rubbing tool did.
struct RubMove {
    int met = 0;            ///< the items its tip met
    int rubs = 0;           ///< the rubs it made
    int worn = 0;           ///< the items it met past their end
    bool cutShort = false;  ///< `worn` ended it with items still to go
};

/// The tool follows the finger (when it has frames) and rubs what its tip meets.
RubMove rub(const RubJob& job, engine::Vec2 finger, const DesignUnits& u);
/// The tool stays where the level put it and rubs what its tip meets.
RubMove rubWhereItIs(const RubJob& job);
/// Every checked item rubbed clean bursts and goes, whichever tool is in the hand, with `praise`
/// after each burst. Returns the last burst, or null when none was cleared.
engine::ParticleSystem* clearRubbedItems(engine::Node& layer, const RubJob& job, const DesignUnits& u,
                                         const std::function<void()>& praise);
/// The check after each move: every checked item rubbed clean bursts and goes with `praise`, the
/// last burst kept in `lastBurst`; true once the bar is full, and then only once (`barFilled`).
bool rubChecked(engine::Node& layer, const RubJob& job, const DesignUnits& u,
                const std::function<void()>& praise, engine::ParticleSystem*& lastBurst);
/// Every pointer of the job stops, hides and is parked.
void hidePointers(const RubJob& job);
/// The job's tool is done: the tip probe is parked, the loop stops.
void putDown(const RubJob& job);
/// The job's bar is full: every item is wiped to the end value (one not yet cleared bursts on
/// the next check) and the tool is put down.
void endRub(const RubJob& job);

}  // namespace game
