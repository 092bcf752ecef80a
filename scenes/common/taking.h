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
    /// The way this item is pulled out, instead of the job's lift (design units).
    std::optional<engine::Vec2> pull{};
};

/// Where a tool carries the item it took before it goes home: after `pause` it takes `way` to
/// `to` (a design point), lets go there, and is home at once, out of sight.
struct TakingCarry {
    engine::Vec2 to{};
    engine::Seconds pause{0.3};
    engine::Seconds way{1};
};

/// How a taking job moves and sounds.
struct TakingLook {
    engine::Vec2 tipOffset{-110, 0};  ///< the tip probe from the finger, in design units
    float hop = 100;                  ///< how high the tool hops onto the item
    engine::Vec2 liftBy{0, 20};       ///< the item lifted in the closed tool
    engine::Seconds lift{1};          ///< how long the lift takes
    engine::Vec2 throwBy{100, -800};  ///< then flung over the panel and off the screen
    float throwHeight = 400;
    engine::Seconds throwTime{1};
    bool fades = false;  ///< the item fades out in the first 0.25 s of its throw
    /// The open frame hides on the item and the closed one shows; false: the frames stay as the
    /// pick-up showed them.
    bool framesSwap = true;
    /// None: the tool goes straight back home once the item is lifted.
    std::optional<TakingCarry> carry{};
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
    /// Only the first pending item may be taken: the items come out one at a time, in order.
    bool inOrder = false;
};

/// The tool follows the finger. The first pending item its tip meets (or, in order, the first
/// pending item if its tip meets it) is taken: its ring is parked, the tool hops onto it, closes,
/// lifts it and goes back to `home` (by way of its carry) while the item is flung away, and the
/// sounds play on `layer`. Returns the item taken, if any.
std::optional<std::size_t> takeFirst(engine::Node& layer, const TakingJob& job, engine::Vec2 finger,
                                     engine::Vec2 home, const DesignUnits& u);

}  // namespace game
