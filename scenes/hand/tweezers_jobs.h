#pragma once
// The tweezers' jobs of four items, on the front and on the back of the hand alike: glass shards
// first, then stones. Each side gives its own table of items and its own members; the routine
// that takes an item out and closes the job is one.

#include <array>

#include "scenes/common/taking.h"
#include "scenes/hand/hand_surgery.h"

namespace game::hand {

/// The four items a job takes out, and the burst timer of each.
using Plucks = std::array<TakeSpot, 4>;
using PluckBursts = std::array<const char*, 4>;

/// What a job's close brings in: the stones' arrival (a row of the stretch), or the tissue with
/// its bar and pointers.
enum class Then { Stones, Tissue };

/// One tweezers job of four items and what follows it.
struct TweezersJob {
    Step waiting;  ///< the in-hand value is this plus 1
    int busy;      ///< while an item is lifted out
    Step next;     ///< the waiting value after the close
    Hand_Surgery::Sprites2 Hand_Surgery::*tweezers;
    engine::Sprite* Hand_Surgery::*thumb;
    engine::Sprite* Hand_Surgery::*tip;
    Hand_Surgery::Sprites4 Hand_Surgery::*rings;
    Hand_Surgery::Sprites4 Hand_Surgery::*things;
    std::array<int, 4> Hand_Surgery::*done;
    const Plucks* items;
    const PluckBursts* bursts;
    Then then;
    engine::Sprite* Hand_Surgery::*nextThumb;            ///< Then::Tissue: the tissue thumbnail
    Hand_Surgery::Sprites7 Hand_Surgery::*nextPointers;  ///< Then::Tissue: the dust pointers
    engine::Vec2 hintEnd;                                ///< the next step's drag hint ends here
};

/// The tweezers follow the finger and take the first pending item their tip meets; true when one
/// was taken. The job closes on the very move that takes its last item.
bool pluckFirst(Hand_Surgery& s, engine::Vec2 p, const TweezersJob& job);

}  // namespace game::hand
