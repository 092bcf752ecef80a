#pragma once
// The healing clock: a timed wait after a dressing, shown as a bouncing clock whose hands turn,
// with a tick each second and a sparkle when it is done.

#include <cstdint>
#include <functional>

#include "engine/node.h"
#include "shell/design_units.h"

namespace game {

/// Where a scene puts its clock, in design units.
struct ClockLayout {
    engine::Vec2 face;
    engine::Vec2 hand1;     ///< the short hand's pivot
    engine::Vec2 hand1Hop;  ///< where the short hand's bounce lands
    engine::Vec2 hand2;     ///< the long hand's pivot
    engine::Vec2 hand2Hop;  ///< where the long hand's bounce lands
};

/// The clock's pictures: a level may draw its own. No backdrop: the clock shows over the room.
struct ClockPictures {
    const char* backdrop = "back_screenkvx.png";
    const char* face = "clock_part_01kvx.png";
    const char* hand1 = "clock_part_1kvx.png";
    const char* hand2 = "clock_part_2kvx.png";
};

/// How far each hand turns while the clock turns, in degrees.
struct ClockTurns {
    float hand1 = 35;   ///< the short hand
    float hand2 = 360;  ///< the long hand
};

/// A clock a level builds itself: its face and hands shown at once, and the hands turned by
/// `turns` in `turning`.
void turnClockHands(engine::Node& face, engine::Node& hand1, engine::Node& hand2, engine::Seconds turning,
                    ClockTurns turns = {});

/// The leg care's healing clock, already on the screen, starts: it ticks ("K617_clock.mp3" looped,
/// its play id kept in `tick`) and `clock` pulses between 0.95 and 1.0 for ever.
void startFootClock(engine::Node& clock, std::uint32_t& tick);
/// Its hands: the long hand turns to 720 degrees in 3 s, three times, the short hand turning 20
/// degrees in 0.5 s after each; then the pulse and the tick stop, and `healed` runs 1 s later.
void turnFootClock(engine::Node& clock, engine::Node& longHand, engine::Node& shortHand,
                   const std::uint32_t& tick, std::function<void()> healed);

class HealingClock {
public:
    /// Builds the hidden clock on `parent` at draw order `z`, already bouncing in place.
    void build(engine::Node& parent, const ClockLayout& layout, const DesignUnits& u, int z,
               const ClockPictures& pictures = {});
    /// After `wait` (3.5 s unless a level says) shows the clock for 8 s while its hands turn;
    /// `tick` runs every second from `wait` (eight times) and `done` as the clock goes, 8 s after
    /// `wait`, both as timers of `owner`.
    void run(engine::Node& owner, std::function<void()> tick, std::function<void()> done,
             engine::Seconds wait = engine::Seconds{3.5});
    /// A clock that opens as a pop-up of its own: after `wait` the face and hands show and the
    /// hands turn for `turning`, as far as `turns` says; `shown` runs as the face shows (a level
    /// starts its tick there) and `done` once the hands have turned. The backdrop is left to the
    /// level.
    void turn(engine::Seconds wait, engine::Seconds turning, std::function<void()> shown,
              std::function<void()> done, ClockTurns turns = {});

    engine::Sprite* clockBackdrop = nullptr;  ///< null when the level's clock has none
    engine::Sprite* clockFace = nullptr;
    engine::Sprite* clockHand1 = nullptr;
    engine::Sprite* clockHand2 = nullptr;
};

}  // namespace game
