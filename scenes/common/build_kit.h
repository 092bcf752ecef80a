#pragma once
// The words every treatment's set-up is written in: a node at a design point, perhaps waiting a
// fixed number of points off screen, with one of the three kinds of scale the tables use.

#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/types.h"
#include "shell/design_units.h"

namespace game {

/// How a table's scale is meant: times the design scale, times each axis's factor, or as written.
enum class Fit { Design, PerAxis, Plain };

struct Scale {
    Fit fit = Fit::Design;
    float kx = 1;
    float ky = 1;
};

/// k times the design scale.
constexpr Scale design(float k = 1) { return {Fit::Design, k, k}; }
/// fx kx across and fy ky up.
constexpr Scale perAxis(float kx = 1, float ky = 1) { return {Fit::PerAxis, kx, ky}; }
/// k, untouched by the window.
constexpr Scale plain(float k) { return {Fit::Plain, k, k}; }

/// Where a node is built: a design point, then an offset in points (a stage's waiting place).
struct Place {
    // A bare design point reads as a place without an offset.
    constexpr Place(engine::Vec2 at, engine::Vec2 by = {}) : design(at), off(by) {}
    constexpr Place(float x, float y) : design{x, y} {}
    constexpr Place() = default;
    engine::Vec2 design{};
    engine::Vec2 off{};
};

/// Gives `node` the scale `s` on the window `u`.
void applyScale(engine::Node& node, Scale s, const DesignUnits& u);
/// Puts `node` at `p` on the window `u`.
void place(engine::Node& node, Place p, const DesignUnits& u);
/// A picture name of a numbered series: `format` with its "%d" replaced by `k`.
std::string numbered(const char* format, int k);
/// The names of a numbered series from `first` to `last`, both included.
std::vector<std::string> numberedSeries(const char* format, int first, int last);
/// Adds a sprite of `picture` to `parent` at `p`, scaled `s`, at draw order `z`.
engine::Sprite* addSprite(engine::Node& parent, std::string_view picture, Place p, Scale s,
                          const DesignUnits& u, int z = 0);

/// A pop-up's layer on `parent` at draw order `z`, built closed (at scale 0) until its step opens it.
engine::Layer* addClosedLayer(engine::Node& parent, int z = 0);

/// `sprite`, hidden: built to wait unseen for its step.
inline engine::Sprite* hidden(engine::Sprite* sprite) {
    sprite->setVisible(false);
    return sprite;
}
/// `sprite`, at opacity 0: built to fade in, or to keep its state in its opacity from 0.
inline engine::Sprite* clear(engine::Sprite* sprite) {
    sprite->setOpacity(0);
    return sprite;
}
/// `sprite`, held at `anchor` instead of its middle.
inline engine::Sprite* anchored(engine::Sprite* sprite, engine::Vec2 anchor) {
    sprite->setAnchor(anchor);
    return sprite;
}

}  // namespace game
