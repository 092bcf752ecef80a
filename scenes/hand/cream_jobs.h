#pragma once
// The cream tube's jobs of four wounds, on the front and on the back of the hand alike: the tube
// hops onto a wound's ring, squeezes cream along it and the wound fades under the cream. Each
// side gives its own places and members and its own close; the routine is one.

#include <array>
#include <span>

#include "scenes/hand/hand_surgery.h"

namespace game::hand {

/// One wound the tube creams.
struct CreamSpot {
    engine::Vec2 blob;  ///< where the cream goes, on the wound
    engine::Vec2 hop;   ///< where the tube lands to squeeze it out
    const char* burst;  ///< the wound's burst timer
};

/// One cream-tube job of four wounds.
struct CreamJob {
    Step waiting;  ///< its in-hand and busy codes are `inHand(waiting)` and `busy(waiting)`
    Step next;     ///< the step whose arrival the job's close runs
    engine::Sprite& tube;
    engine::Sprite& tip;
    engine::Sprite& thumb;
    std::span<engine::Sprite* const> rings;
    std::array<int, 4>& done;
    std::span<engine::Sprite* const> blobs;
    std::span<engine::Sprite* const> wounds;
    std::span<const CreamSpot> spots;
};

/// The tube follows the finger and creams the first pending wound its tip meets; true when one
/// was creamed. The job closes on the very move that creams its last wound, and the arrival of its
/// next step runs.
bool creamFirst(Hand_Surgery& s, engine::Vec2 p, const CreamJob& job);

}  // namespace game::hand
