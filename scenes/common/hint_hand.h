#pragma once
// The scene's own hint hand: a drag hint from a tool to its target, or a tap hint bouncing on a
// point. Only one hint runs at a time: every new hint, and every stop, first ends the one before
// and any hint still waiting to start.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/node.h"

namespace game {

/// The modes a level's own hint routine takes: a drag hint from the due tool to its target, or a
/// tap hint on the due point. A level names them with `using hintModes::dragHint` and the like.
namespace hintModes {
inline constexpr int none = 0;  ///< no hint yet: the hint routine does nothing
inline constexpr int dragHint = 1;
inline constexpr int tapHint = 2;
inline constexpr int stopHint = 100;  ///< the hint routine stops the hand
}  // namespace hintModes

/// The pace of a drag hint that runs along a path of its own.
struct DragPace {
    engine::Seconds leg{0.7};       ///< each leg of the path
    engine::Seconds rest{0.5};      ///< at the end, before it hides
    engine::Seconds back{0.1};      ///< hidden, back to the start
    float turn = 0;                 ///< the hand's rotation while it drags
    engine::Seconds hiddenRest{0};  ///< back at the start, still hidden, before it shows
    engine::Seconds shownRest{0};   ///< shown at the start, before the next drag
    /// Above 0: the hand waits hidden this long at the start of every pass, and shows as it sets
    /// off; it is hidden from the call until the first pass shows it.
    engine::Seconds hiddenAtStart{0};
    /// Where the hidden hand goes back to between passes; none: the path's start.
    std::optional<engine::Vec2> backTo{};
};

/// How a level's hint picture is turned to point along a drag and down onto a tap. The default
/// suits a hand drawn pointing straight up.
struct HintTurns {
    float drag = -45;
    float tap = -180;
};

/// The turns of "wuv_Hand.png", a hand drawn leaning 30 degrees to the left of straight up.
inline constexpr HintTurns leaningHandTurns{.drag = 0, .tap = -150};

class HintHand {
public:
    HintHand() = default;
    /// Drives `hand`, a hint-hand sprite the scene has built, turned by `turns` for a drag and a tap.
    explicit HintHand(engine::Sprite* hand, HintTurns turns = {}) : hand_(hand), turns_(turns) {}

    /// Slides from `start` to `end` in 2 s, hides, goes back in 0.5 s, shows; for ever.
    void drag(engine::Vec2 start, engine::Vec2 end);
    /// From `path`'s first point through the others, a leg each at `pace`, rests, hides, goes
    /// back and shows; for ever.
    void drag(const std::vector<engine::Vec2>& path, const DragPace& pace);
    /// Bounces on `at`, 30 high, once a second, for ever.
    void tap(engine::Vec2 at);
    /// Presses on `at` after `wait`: `times` a scale to `low` and back to `high` (as written, not
    /// times the design scale), `half` each way.
    void press(engine::Vec2 at, float low, float high, engine::Seconds half, engine::Seconds wait,
               std::uint32_t times);
    /// Stands on `at`, turned `turn`, and pulses: down to 0.9 of `scale` and back, 0.25 s each way,
    /// for ever.
    void pulse(engine::Vec2 at, float turn, float scale);
    /// Ends the running hint and any waiting one, and hides the hand.
    void stop();
    /// Runs `hint` after `wait`, unless a stop or another hint comes first.
    void after(engine::Seconds wait, std::function<void()> hint);

    /// The sprite, for tests and tools.
    [[nodiscard]] engine::Sprite* sprite() const { return hand_; }

private:
    engine::Sprite* hand_ = nullptr;
    HintTurns turns_;
};

/// Where a level's hints point: a drag hint's start and end, and a tap hint's point.
struct HintPoints {
    engine::Vec2 dragFrom{};
    engine::Vec2 dragTo{};
    engine::Vec2 tapAt{};
};

/// What a level's hint routine does by its mode (`hintModes`): the drag hint, the tap hint, or
/// the hand stopped; any other mode does nothing. Every hint ends the one before.
void showHintMode(HintHand& hint, int mode, const HintPoints& points);

}  // namespace game
