#pragma once
// Actions: timed changes of a node, built as values and composed into choreography.
//
//     tool->run(sequence(jumpTo(0.5s, grip, 100, 1), moveBy(1s, {0, 20}),
//                        moveTo(0.5s, home).eased(Ease::BackIn), hide()));
//
// An `Action` is an immutable description; `Node::run` starts a fresh instance of it, so one value
// may be run on many nodes, or many times. Time is counted in whole ticks (see types.h): every
// action ends exactly on its target, sequences and repeats carry leftover time into the next step,
// and instant steps take none.
//
// Targets are fixed when the action is built; start values are read when the action first
// advances (and again on each pass of a repeat). Moves and jumps that overlap add up as
// displacements; for every other property the later action wins.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/types.h"

namespace engine {

class Node;

namespace detail {
class ActionRecipe;
}

/// Easing curves. Overshooting curves are not clamped.
enum class Ease { Linear, BackIn, BackOut, BackInOut, BounceIn, BounceOut, ElasticInOut };

/// Applies an easing curve to a time fraction in [0, 1]; `period` is used by elastic curves.
float applyEase(Ease ease, float t, float period = 0.3f);

/// A description of an action. Copy it freely.
class Action {
public:
    explicit Action(std::shared_ptr<const detail::ActionRecipe> recipe) : recipe_(std::move(recipe)) {}
    /// Length of one run.
    [[nodiscard]] Ticks duration() const;
    /// The same action with its time fraction passed through `ease`.
    [[nodiscard]] Action eased(Ease ease, float period = 0.3f) const;
    /// For the engine: the description behind the value.
    [[nodiscard]] const std::shared_ptr<const detail::ActionRecipe>& recipe() const { return recipe_; }

private:
    std::shared_ptr<const detail::ActionRecipe> recipe_;
};

/// Identifies one started action, to stop it alone. 0 is no action.
struct ActionHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// --- instants (take no time) ---------------------------------------------------------------

/// Calls `fn` on the game thread; `fn` may start or stop anything, change scene or pause.
Action call(std::function<void()> fn);
/// Makes the node visible.
Action show();
/// Hides the node.
Action hide();
/// Puts the node at `p` at once.
Action place(Vec2 p);
/// Mirrors a sprite's picture horizontally (or not).
Action flipX(bool flipped);
/// Mirrors a sprite's picture vertically (or not).
Action flipY(bool flipped);

// --- intervals -------------------------------------------------------------------------------

/// Waits.
Action delay(Seconds d);
/// Moves to `target`.
Action moveTo(Seconds d, Vec2 target);
/// Moves by `offset`.
Action moveBy(Seconds d, Vec2 offset);
/// Moves to `target` along a straight line plus `jumps` parabolic arcs of `height`.
Action jumpTo(Seconds d, Vec2 target, float height, int jumps);
/// Jumps by `offset`; with a zero offset the node hops on the spot without drifting.
Action jumpBy(Seconds d, Vec2 offset, float height, int jumps);
/// Turns to `degrees`: starts from the present angle modulo 360 and takes the short way once.
Action rotateTo(Seconds d, float degrees);
/// Turns by `degrees`.
Action rotateBy(Seconds d, float degrees);
/// Turns about the horizontal axis to `degrees` (a page folding away).
Action turnAboutXTo(Seconds d, float degrees);
/// Scales both axes to `s`.
Action scaleTo(Seconds d, float s);
/// Scales the axes to `sx` and `sy`.
Action scaleTo(Seconds d, float sx, float sy);
/// Scales both axes by the factor `k`.
Action scaleBy(Seconds d, float k);
/// Fades to `opacity`, from the opacity the node has when the fade starts.
Action fadeTo(Seconds d, std::uint8_t opacity);
/// Fades to 255 from the present opacity.
Action fadeIn(Seconds d);
/// Fades to 0 from the present opacity.
Action fadeOut(Seconds d);
/// Runs a progress bar's percentage to `percent` from its present value.
Action progressTo(Seconds d, float percent);
/// Runs a progress bar's percentage from `from` to `to`.
Action progressFromTo(Seconds d, float from, float to);
/// Shows the pictures in turn, `frameDelay` each: the first at once, the last stays.
Action animate(std::vector<std::string> pictures, Seconds frameDelay);

// --- composition -------------------------------------------------------------------------------

/// Runs the actions one after another.
Action sequence(std::initializer_list<Action> steps);
Action sequence(std::vector<Action> steps);
template <class... A>
Action sequence(const Action& first, const A&... rest) {
    return sequence({first, rest...});
}
/// Runs the actions side by side; it lasts as long as the longest.
Action together(std::initializer_list<Action> parts);
Action together(std::vector<Action> parts);
template <class... A>
Action together(const Action& first, const A&... rest) {
    return together({first, rest...});
}
/// Runs `action` `times` passes in a row (counted exactly, up to 4294967295).
Action repeat(std::uint32_t times, const Action& action);
/// Runs `action` again and again until stopped.
Action forever(const Action& action);

// --- the game's own actions --------------------------------------------------------------------

/// The behaviour of one run of a custom timed action.
class TimedBehaviour {
public:
    virtual ~TimedBehaviour() = default;
    /// Called when the action first advances (and at the start of each pass of a repeat).
    virtual void start(Node& target) = 0;
    /// Called with the time fraction in [0, 1] as the action advances.
    virtual void update(Node& target, float t) {
        (void)target;
        (void)t;
    }
    /// Called at the end, after each pass of a repeat, and when the node's actions are stopped,
    /// but only if `start` ran.
    virtual void stop(Node& target) = 0;
};

/// A timed action whose runs are made by `makeRun`, one behaviour for each run or pass.
Action custom(Seconds d, std::function<std::unique_ptr<TimedBehaviour>()> makeRun);

}  // namespace engine
