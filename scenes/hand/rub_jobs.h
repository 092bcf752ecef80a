#pragma once
// The rubbing jobs of the hand, on the front, on the back and under the nail alike: a tool follows
// the finger and rubs what its tip meets, the items rubbed clean burst and go, and the full bar
// ends the job. Each job gives its own members and values; the routine is one.

#include <cstdint>
#include <span>

#include "scenes/hand/hand_surgery.h"

namespace game::hand {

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
    engine::Sprite* reddens = nullptr;  ///< a tool frame that gains 1 opacity with each rub
};

/// The tool follows the finger and rubs what its tip meets; its loop sounds from the first rub
/// on. Returns the rubs made.
int rub(Hand_Surgery& s, const RubJob& job, engine::Vec2 p);
/// Every checked item rubbed clean bursts and goes, whichever tool is in the hand.
void clearedChecks(Hand_Surgery& s, const RubJob& job);
/// The job's tool is done: the tip probe leaves, the loop stops.
void putDown(const RubJob& job);
/// The job's bar is full: the step turns `busy`, every item is wiped out (one not yet cleared
/// bursts on the next move) and the tool is put down.
void endRub(Hand_Surgery& s, const RubJob& job, int busy);
/// The next tool is on its way to the panel: its markers show and its drag hint plays at 3 s,
/// and 0.1 s later its step `next` is due.
void nextToolDue(Hand_Surgery& s, std::span<engine::Sprite* const> markers, engine::Vec2 hintStart,
                 engine::Vec2 hintEnd, Step next);

}  // namespace game::hand
