#pragma once
// Taking items out one by one, with tweezers, a plucker or forceps: the tool follows the finger,
// the first pending item its tip meets is gripped, lifted and flung away over the panel, and the
// tool goes home. A job of several items closes once all are taken (tool_drag.h's states).

#include <cstddef>
#include <optional>
#include <span>

#include "engine/node.h"
#include "engine/types.h"
#include "shell/design_units.h"

namespace game {

/// One item to take: where the tool jumps to so that its tip is on it (a design point), and
/// whether taking it hurts.
struct TakeSpot {
    engine::Vec2 grip;
    bool hurts = false;
};

/// How a taking job moves and sounds.
struct TakingLook {
    engine::Vec2 tipOffset{-110, 0};  ///< the tip probe from the finger, in design units
    float hop = 100;                  ///< how high the tool hops onto the item
    engine::Vec2 liftBy{0, 20};       ///< the item lifted in the closed tool
    engine::Vec2 throwBy{100, -800};  ///< then flung over the panel and off the screen
    float throwHeight = 400;
    const char* gripSound = "open_the_popup.mp3";
    const char* hurtSound = "Ouch.mp3";
    const char* dropSound = "Button_Drop_Sound.mp3";
};

/// One job of items taken one by one.
struct TakingJob {
    std::span<engine::Sprite* const> tool;  ///< the open frame, then the closed one that holds
    engine::Sprite& tip;
    std::span<engine::Sprite* const> rings;  ///< item k's ring, parked once it is taken
    std::span<engine::Sprite* const> items;
    std::span<int> states;  ///< item k's state: pending, taken or closed
    std::span<const TakeSpot> spots;
    TakingLook look{};
};

/// The tool follows the finger. The first pending item its tip meets is taken: its ring is parked,
/// the tool hops onto it, closes, lifts it and goes back to `home` while the item is flung away,
/// and the sounds play on `layer`. Returns the item taken, if any.
std::optional<std::size_t> takeFirst(engine::Node& layer, const TakingJob& job, engine::Vec2 finger,
                                     engine::Vec2 home, const DesignUnits& u);

}  // namespace game
