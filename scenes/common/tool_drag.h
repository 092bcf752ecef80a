#pragma once
// Dragging a tool over its targets: the tool and its tip probe follow the finger, the first
// pending target the tip meets is taken, and a job of several items closes once all are taken.
// The small callbacks that end a step's sequences, and the returns of tools let go too early.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/node.h"

namespace game {

/// Puts every frame of the tool at `finger` and its tip probe `tipOffset` away from it.
void followFinger(std::span<engine::Sprite* const> frames, engine::Node& tip, engine::Vec2 finger,
                  engine::Vec2 tipOffset);

/// True when the tip probe's box meets the target's; touching edges count.
bool touches(const engine::Node& tip, const engine::Node& target);
/// The level's tip probe (`scene.probe`) put at `p + by`; true when its box meets `target`'s.
template <class Scene>
bool probeMeets(Scene& scene, engine::Vec2 p, engine::Vec2 by, const engine::Node& target) {
    scene.probe->setPosition(p + by);
    return touches(*scene.probe, target);
}

/// Where an item of a job of several items stands.
enum ItemState : int { ItemPending = 0, ItemTaken = 1, ItemClosed = 2 };

/// The first target, in item order, whose item is pending and whose box the tip meets.
std::optional<std::size_t> firstTouched(const engine::Node& tip, std::span<engine::Sprite* const> targets,
                                        std::span<const int> states);
/// Where a spot worked once keeps whether it is still to do, when its state lives in a node: a
/// named value of the node's opacity or of its rotation.
struct SpotMark {
    enum class In { Opacity, Rotation };
    In in = In::Opacity;
    float toDo = 0;  ///< the value while the spot is still to do
    float done = 0;  ///< the value once it is done

    /// True while `node` reads `toDo`.
    [[nodiscard]] bool pending(const engine::Node& node) const;
    /// Writes `done` into `node`.
    void markDone(engine::Node& node) const;
};

/// The first spot, in order, whose node in `marks` still reads to do and which `met(i)` says the
/// tool meets (its probe on the spot's target, the finger in its box).
template <class Met>
std::optional<std::size_t> firstPending(std::span<engine::Sprite* const> marks, const SpotMark& mark,
                                        Met met) {
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (mark.pending(*marks[i]) && met(i)) return i;
    }
    return std::nullopt;
}

/// True once every item is taken: the job closes.
bool allTaken(std::span<const int> states);
/// Marks every item closed, so that the job closes only once.
void closeItems(std::span<int> states);

/// A step-code callback: after `wait`, writes `next` into `code`.
engine::Action setCodeAfter(engine::Seconds wait, int& code, int next);
/// An item's callback: after `wait`, gives back `waiting` only while `code` still holds `busy`,
/// so that a job closed in the meantime stays closed.
engine::Action reopenAfter(engine::Seconds wait, int& code, int busy, int waiting);
/// A sound callback: after `wait`, plays `file` once.
engine::Action soundAfter(engine::Seconds wait, std::string file);
/// A draw-order callback: after `wait`, gives `node` the local draw order `z`.
engine::Action orderAfter(engine::Seconds wait, engine::Node& node, int z);
/// After `wait`, shows the node.
engine::Action showAfter(engine::Seconds wait);
/// After `wait`, hides the node.
engine::Action hideAfter(engine::Seconds wait);

/// Tools let go before their job was done, on their way home. A pick-up cancels what is still
/// pending for its tool, so that a tool caught in flight neither hides in the hand nor leaves
/// its thumbnail to pop up beside it.
class ToolReturns {
public:
    /// Flies `frame` home in 0.5 s under `ease`; `hideAtEnd` hides it on landing.
    void flyHome(engine::Node& frame, engine::Vec2 home, bool hideAtEnd,
                 engine::Ease ease = engine::Ease::BackInOut);
    /// Flies `tool` home with a plain move in `d` (eased by `ease`, when given); `landed` runs as it
    /// arrives.
    void flyPlain(engine::Node& tool, engine::Vec2 home, engine::Seconds d, std::function<void()> landed,
                  std::optional<engine::Ease> ease = std::nullopt);
    /// Runs `later` on `tool` after `wait`, as part of its way home, so that a pick-up drops it too.
    void after(engine::Node& tool, engine::Seconds wait, std::function<void()> later);
    /// Shows the thumbnail after 0.5 s.
    void showThumb(engine::Node& thumb);
    /// Moves the thumbnail home in 0.5 s and shows it.
    void moveThumb(engine::Node& thumb, engine::Vec2 home);
    /// Keeps a tool's own way home, started by its step, so that a pick-up can cut it short too.
    void track(engine::Node& tool, engine::ActionHandle handle) { keep(tool, handle); }
    /// Drops whatever is still pending for these nodes, leaving them where they are.
    void cancel(std::span<engine::Node* const> nodes);

private:
    void keep(engine::Node& node, engine::ActionHandle handle);
    std::vector<std::pair<engine::Node*, engine::ActionHandle>> pending_;
};

}  // namespace game
