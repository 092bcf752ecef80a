#pragma once
// The few words the flu scenes' set-ups are written in: a node at a design point, perhaps
// waiting a fixed number of points off screen, with one of the scales the set-up uses, and the
// pulses and blinks that run from creation.

#include <string_view>

#include "engine/action.h"
#include "engine/node.h"
#include "shell/design_units.h"

namespace game::flu {

/// How a node is scaled: times the design scale, by the window's factor on each axis, or as is.
enum class Fit { Design, PerAxis, Plain };

struct Scale {
    Fit fit = Fit::Design;
    float kx = 1;
    float ky = 1;
};

/// k times the design scale.
constexpr Scale ds(float k = 1) { return {Fit::Design, k, k}; }
/// fx kx across and fy ky up.
constexpr Scale perAxis(float kx = 1, float ky = 1) { return {Fit::PerAxis, kx, ky}; }
/// k, whatever the window.
constexpr Scale plain(float k) { return {Fit::Plain, k, k}; }

/// Where a node is built: a design point, then an offset in points (a stage's waiting place).
struct Place {
    engine::Vec2 design;
    engine::Vec2 off{};
};

/// How far a stage's tools wait below or beside the screen.
inline constexpr engine::Vec2 below1000{0, -1000};
inline constexpr engine::Vec2 below500{0, -500};
inline constexpr engine::Vec2 right1000{1000, 0};

/// Gives `node` the scale `s` on the window `u`.
void applyScale(engine::Node& node, Scale s, const DesignUnits& u);
/// Puts `node` at `p` on the window `u`.
void place(engine::Node& node, Place p, const DesignUnits& u);
/// Adds a sprite of `picture` to `parent` at `p`, scaled `s`, at draw order `z`.
engine::Sprite* addSprite(engine::Node& parent, std::string_view picture, Place p, Scale s,
                          const DesignUnits& u, int z = 0);

/// For ever: to `a` over 0.3 s and to `b` over 0.3 s (plain scales).
engine::Action pulse(float a, float b);
/// For ever: a fade to 255 over 0.3 s and to 0 over 0.3 s.
engine::Action blink();

}  // namespace game::flu
