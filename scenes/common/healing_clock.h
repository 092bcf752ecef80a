#pragma once
// The healing clock: a timed wait after a dressing, shown as a bouncing clock whose hands turn,
// with a tick each second and a sparkle when it is done.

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
