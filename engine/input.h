#pragma once
// Touches and keys, delivered to listeners on the game thread.
//
// One finger at a time: the first finger (or the left mouse button) is the touch, others are
// ignored. A listener's `began` says whether it claims the touch; moves and the end go only to
// the claimers. A claimed touch always gets its end, also while the game is paused, after a loss
// of focus or outside the window. Points are in design units, clamped to the design area.

#include <cstdint>
#include <functional>

#include "engine/types.h"

namespace engine {

class Node;

/// One touch as a listener sees it.
struct Touch {
    Vec2 location;  ///< where the finger is now, in design units
    Vec2 previous;  ///< where it was at the last delivered event
    Vec2 start;     ///< where it went down
};

/// A one-touch-at-a-time listener. Leave a callback empty to ignore that event.
struct TouchListener {
    std::function<bool(const Touch&)> began;  ///< true claims the touch
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;  ///< when empty, `ended` gets cancels too
    bool swallows = false;                        ///< a claim keeps the touch from listeners behind this one
};

/// Key codes the game sees. Only the back key (Escape on a desktop) is delivered.
enum class KeyCode : int { Back = 6 };

/// Listens for key releases.
struct KeyListener {
    std::function<void(KeyCode)> released;
};

/// Identifies a registered listener. 0 is none.
struct ListenerId {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

/// Registers `listener` for `owner`, at the owner's draw-order priority (front first). It lives
/// until removed or until the owner is destroyed, and hears nothing while the owner's scene is
/// covered or fading. One added during a dispatch does not get that touch.
ListenerId listenTouches(Node& owner, TouchListener listener);
/// Registers a key listener for `owner`, as above.
ListenerId listenKeys(Node& owner, KeyListener listener);
/// Switches a listener off or on again.
void setListenerEnabled(ListenerId id, bool enabled);
/// Removes a listener; an unknown id does nothing.
void removeListener(ListenerId id);

}  // namespace engine
