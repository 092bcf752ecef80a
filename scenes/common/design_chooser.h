#pragma once
// The design chooser: a panel of patterns that opens over a fresh plaster, takes one tap and
// closes again, and the plaster that then shows the chosen pattern. A chooser is a view over
// sprites its scene has built: a backdrop (which two choosers may share), a panel and the
// patterns, all at scale 0 until opened.

#include <optional>
#include <span>
#include <string>

#include "engine/action.h"
#include "engine/node.h"
#include "shell/design_units.h"

namespace game {

struct DesignChooser {
    engine::Sprite* backdrop = nullptr;
    engine::Sprite* panel = nullptr;
    std::span<engine::Sprite* const> designs;
    // Panel and patterns open to the window's base scale, as they were built.
    DesignUnits units{};

    /// After `wait` the backdrop shows and the panel grows in for 1 s; the patterns spin in 1 s later.
    void open(engine::Seconds wait) const;
    /// The first pattern, in order, whose box holds `p`.
    [[nodiscard]] std::optional<std::size_t> designAt(engine::Vec2 p) const;
    /// The patterns shrink away in 1 s, the panel in the second after, the backdrop goes at 2 s.
    void close() const;
};

/// The plaster takes `picture`, shows after 2 s and is pressed on: squeezed each way and settled
/// at 0.8 of the window's factors over 1.5 s.
void dressPlaster(engine::Sprite& plaster, const std::string& picture, const DesignUnits& u = {});

/// After `wait`, the plaster comes off: it jumps away over the top of the screen, turning once.
engine::Action plasterFalls(engine::Seconds wait, const DesignUnits& u = {});

}  // namespace game
