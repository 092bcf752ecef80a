#pragma once
// The few words the hand surgery's set-up is written in: a sprite at a design point with one of
// the three kinds of scale the tables use.

#include <string>
#include <string_view>

#include "engine/node.h"
#include "shell/design_units.h"

namespace game::hand {

/// How a table's scale is meant: times the design scale, times each axis's factor, or as written.
enum class Fit { Design, PerAxis, Plain };

struct Scale {
    Fit fit = Fit::Design;
    float k = 1;
};

/// k times the design scale.
constexpr Scale design(float k = 1) { return {Fit::Design, k}; }
/// fx k across and fy k up.
constexpr Scale perAxis(float k = 1) { return {Fit::PerAxis, k}; }
/// k, untouched by the window.
constexpr Scale plain(float k) { return {Fit::Plain, k}; }

/// Gives `node` the scale `s` on the window `u`.
void applyScale(engine::Node& node, Scale s, const DesignUnits& u);

/// Adds a sprite of `picture` to `parent` at the design point `at`, scaled `s`, at draw order `z`.
engine::Sprite* addSprite(engine::Node& parent, std::string_view picture, engine::Vec2 at, Scale s,
                          const DesignUnits& u, int z = 0);

/// A picture name of a numbered series: `format` with its "%d" replaced by `k`.
std::string numbered(const char* format, int k);

}  // namespace game::hand
