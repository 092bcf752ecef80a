#pragma once
// What an Action value describes, and the shared notion of "which step" the runners are in.
// Only the action and timer runners include this file.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/types.h"

namespace engine {

class Node;

namespace detail {

/// The length of something that never ends (a forever, or a sequence holding one).
inline constexpr Ticks endless = Ticks::max();

/// Adds lengths, saturating at `endless`.
inline Ticks addLengths(Ticks a, Ticks b) {
    if (a == endless || b == endless || a.count() > endless.count() - b.count()) return endless;
    return a + b;
}

/// Multiplies a length by a count of passes, saturating at `endless`.
inline Ticks multiplyLength(Ticks a, std::uint64_t times) {
    if (times == 0 || a.count() == 0) return Ticks{0};
    if (a == endless ||
        static_cast<std::uint64_t>(a.count()) > static_cast<std::uint64_t>(endless.count()) / times) {
        return endless;
    }
    return Ticks{a.count() * static_cast<std::int64_t>(times)};
}

enum class ActionKind : std::uint8_t {
    Call,
    Show,
    Hide,
    Place,
    FlipX,
    FlipY,
    Delay,
    MoveTo,
    MoveBy,
    JumpTo,
    JumpBy,
    RotateTo,
    RotateBy,
    TurnXTo,
    ScaleTo,
    ScaleBy,
    FadeTo,
    ProgressTo,
    ProgressFromTo,
    Animate,
    Custom,
    Sequence,
    Together,
    Repeat,
    Forever,
    Eased,
};

/// An immutable description behind an Action. Only the fields its kind uses are filled in.
class ActionRecipe {
public:
    ActionKind kind = ActionKind::Delay;
    Ticks length{0};           ///< one run
    Vec2 point;                ///< target or offset of moves, jumps and place
    float a = 0;               ///< degrees, x scale, opacity, percentage (to), jump height
    float b = 0;               ///< y scale, percentage (from)
    int jumps = 0;             ///< arcs of a jump
    bool flag = false;         ///< flipped or not
    std::function<void()> fn;  ///< a call
    std::vector<std::string> pictures;
    Ticks frameDelay{0};
    std::vector<Action> parts;  ///< steps, parts, or the one repeated or eased action
    std::uint32_t times = 0;    ///< passes of a repeat
    Ease ease = Ease::Linear;
    float period = 0.3f;
    std::function<std::unique_ptr<TimedBehaviour>()> makeRun;

    /// True for actions that take no time and touch the node once.
    [[nodiscard]] bool isInstant() const { return kind <= ActionKind::FlipY; }
    /// True for sequences, togethers, repeats and eased wrappers.
    [[nodiscard]] bool isComposite() const { return kind >= ActionKind::Sequence; }
};

// --- steps ---------------------------------------------------------------------------------------
// Something started while step N is under way (in a callback, a timer, or after the timers)
// first advances in step N + 1, on the action and on the timer side alike. Things started
// between steps (input at the top of a step, scene set-up) first advance in the coming step.

/// The number of logic steps begun so far; what is started now carries this as its stamp.
std::uint64_t currentStep();
/// The action pass opens a new step.
void beginActionPass();
/// The timer pass belongs to the step of the action pass before it, unless there was none.
void beginTimerPass();
/// True when actions and timers of `node` may advance now: it (or the clip owning it) is on
/// stage, its scene is not covered, and the game is not paused.
bool canAdvance(const Node& node);
/// True when the game is paused, so that no action or timer advances.
bool frozen();

}  // namespace detail
}  // namespace engine
