#pragma once
// The tweezers' jobs of four items, on the front and on the back of the hand alike: glass shards
// first, then stones. Each side gives its own table of items and its own members; the routine
// that takes an item out and closes the job is one.

#include <array>

#include "scenes/common/taking.h"
#include "scenes/hand/hand_surgery.h"
#include "scenes/hand/stretches.h"

namespace game::hand {

/// The four items a job takes out, and the burst timer of each.
using Plucks = std::array<TakeSpot, 4>;
using PluckBursts = std::array<const char*, 4>;

/// One tweezers job of four items and what follows it.
struct TweezersJob {
    Step waiting;  ///< the in-hand value is `inHand(waiting)`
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
    // What comes after a job that hands over to the tissue (see `tissueComes`).
    engine::Sprite* Hand_Surgery::*nextThumb;            ///< the tissue thumbnail
    Hand_Surgery::Sprites7 Hand_Surgery::*nextPointers;  ///< the dust pointers
    engine::Vec2 hintEnd;                                ///< the dust step's drag hint ends here
};

/// The tweezers follow the finger and take the first pending item their tip meets; true when one
/// was taken. The job closes on the very move that takes its last item, and the arrival of its
/// next step runs.
bool pluckFirst(Hand_Surgery& s, engine::Vec2 p, const TweezersJob& job);

/// The arrival after a job whose next step is the tissue's: the tweezers leave, the tissue and
/// the bar come, and the dust is pointed at.
void tissueComes(Rows& r, Hand_Surgery& s, const TweezersJob& job);

}  // namespace game::hand
