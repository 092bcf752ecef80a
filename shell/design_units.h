#pragma once
// Positions are written for a portrait screen 768 x 1024 and multiplied by the window's factors,
// so that a screen still lays out if the window is ever not the design size.

#include "engine/director.h"
#include "engine/types.h"

namespace game {

/// The design factors of the window and the base scale of most nodes.
struct DesignUnits {
    float fx = 1;
    float fy = 1;
    /// The base scale of most nodes: the mean of the two factors.
    [[nodiscard]] float scale() const { return (fx + fy) / 2; }
    /// A design point on this window.
    [[nodiscard]] engine::Vec2 at(float x, float y) const { return {x * fx, y * fy}; }
    /// True when the window is taller than wide.
    bool portrait = true;
};

/// The factors of the window as it is now.
inline DesignUnits designUnits() {
    const engine::Size win = engine::Director::get().windowSize();
    DesignUnits u;
    u.portrait = win.height > win.width;
    u.fx = u.portrait ? win.width / 768.0f : win.width / 1024.0f;
    u.fy = win.width > win.height ? win.height / 768.0f : win.height / 1024.0f;
    return u;
}

/// The far point where nodes that are no longer needed wait.
inline constexpr engine::Vec2 parkingPlace{10000, 10000};

}  // namespace game
