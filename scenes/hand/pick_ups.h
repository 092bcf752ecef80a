#pragma once
// The pick-up table: for every drag step, what the finger picks up on the panel, what shows in
// the hand, what sounds while it is held and where it goes when it is let go too early. The
// touch-began handler picks tools up by it and the touch-ended handler sends them back by it.

#include <cstdint>
#include <vector>

#include "scenes/hand/hand_surgery.h"

namespace game::hand {

/// Where a tool rests when it is not in the hand.
enum class Rest {
    WhereBuilt,  ///< a tool in use waits hidden on its slot
    OnPanel,     ///< a tool that is its own thumbnail waits below the panel and rises onto it
    Kept,        ///< the home saved by the step before stays
};

/// How a thumbnail comes back after an early release.
enum class ThumbBack { None, AfterFlight, MovedHome };

struct PickUp {
    Step waiting;                       ///< the in-hand value is this plus 1
    engine::Sprite* touched;            ///< what the finger must land on
    engine::Sprite* thumb;              ///< the thumbnail, or null for a tool that is its own
    bool thumbStays;                    ///< the thumbnail stays on the panel under the tool
    std::vector<engine::Node*> shown;   ///< shown at the pick-up
    std::vector<engine::Node*> frames;  ///< fly home at an early release
    std::uint32_t Hand_Surgery::*loop;  ///< the loop that sounds while held, or null
    engine::Node* home;                 ///< whose resting place is home
    Rest rest;
    ThumbBack thumbBack;
    const char* loopFile = "towel.mp3";
    /// A further condition on the step, for a waiting value that means two steps; null: none.
    bool (*due)(const Hand_Surgery&) = nullptr;
};

/// Every pick-up of the scene, in the order the touch-began handler tests them.
std::vector<PickUp> pickUps(Hand_Surgery& s);

}  // namespace game::hand
