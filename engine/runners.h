#pragma once
// The engine's own bookkeeping behind Node::run, Node::schedule and the listeners. Scenes never
// include this file.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/input.h"
#include "engine/types.h"

namespace engine {

class Node;
struct Touch;

/// Runs every started action, in the order in which they were started.
class ActionRunner {
public:
    ActionRunner();
    ~ActionRunner();
    /// Starts `action` on `target`; it first advances in the next pass.
    ActionHandle start(Node& target, const Action& action);
    /// Stops one action (its custom runs get their stop hook if they had started).
    void stop(ActionHandle handle);
    /// Stops every action of `target`, dropping its pending calls.
    void stopAll(Node& target);
    /// Actions of `target` that have not ended.
    [[nodiscard]] std::size_t count(const Node& target) const;
    /// Drops every action of a node that is being destroyed, firing nothing.
    void forget(Node& target);
    /// Advances every action by `dt` that was started before this pass began. Actions of nodes
    /// that are not on stage, or whose scene is covered, wait.
    void advance(Ticks dt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Runs the timers of every node.
class TimerRunner {
public:
    TimerRunner();
    ~TimerRunner();
    /// Sets (or restarts) the timer `key` of `owner`.
    void set(Node& owner, std::string key, std::function<void()> routine, Seconds interval,
             std::uint32_t repeats, Seconds delay);
    void unset(Node& owner, std::string_view key);
    void unsetAll(Node& owner);
    [[nodiscard]] bool isSet(const Node& owner, std::string_view key) const;
    /// Drops every timer of a node that is being destroyed, firing nothing.
    void forget(Node& owner);
    /// Advances every timer by `dt`, after the actions of the step.
    void advance(Ticks dt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Delivers touches and keys to listeners, front first.
class InputRouter {
public:
    InputRouter();
    ~InputRouter();
    ListenerId addTouch(Node& owner, TouchListener listener);
    ListenerId addKeys(Node& owner, KeyListener listener);
    void setEnabled(ListenerId id, bool enabled);
    void remove(ListenerId id);
    /// Drops the listeners of a node that is being destroyed.
    void forget(Node& owner);
    /// Delivers one touch event (design units) to the listeners of the running scene.
    void touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch, bool cancelled);
    void keyReleased(KeyCode code);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
