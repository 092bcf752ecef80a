/*
 * Opens, reads and closes a panel of patterns, and animates the plaster that wears the chosen one.
 * The chooser keeps no state of its own: open and close just start actions on the scene's sprites,
 * so the caller decides when designAt counts.
 */
#include "scenes/common/design_chooser.h"

#include "scenes/common/tool_drag.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Ease;

constexpr float fullTurn = 360;
constexpr float settledScale = 0.8f;
constexpr engine::Vec2 fallBy{100, -1000};
constexpr float fallHeight = 250;

}  // namespace

void DesignChooser::open(engine::Seconds wait) const {
    if (backdrop) backdrop->run(showAfter(wait));
    const float open = units.scale();
    panel->run(engine::sequence(engine::delay(wait), engine::scaleTo(1s, open).eased(Ease::BackOut)));
    // Patterns wait for the panel to finish: with a wait of 2 s the panel grows from 2 to 3 s and
    // the patterns from 3 to 4 s.
    const engine::Action spinIn = engine::sequence(
        engine::delay(wait + 1s), engine::together(engine::scaleTo(1s, open).eased(Ease::BackOut),
                                                   engine::rotateBy(1s, fullTurn).eased(Ease::BackOut)));
    for (engine::Sprite* design : designs) design->run(spinIn);
}

std::optional<std::size_t> DesignChooser::designAt(engine::Vec2 p) const {
    for (std::size_t i = 0; i < designs.size(); ++i) {
        // Where boxes overlap, the earlier pattern wins.
        if (designs[i]->boundingBox().contains(p)) return i;
    }
    return std::nullopt;
}

void DesignChooser::close() const {
    for (engine::Sprite* design : designs) design->run(engine::scaleTo(1s, 0).eased(Ease::BackIn));
    // Starts as the patterns finish shrinking, so none is left without its panel.
    panel->run(engine::sequence(engine::delay(1s), engine::scaleTo(1s, 0).eased(Ease::BackIn)));
    if (backdrop) backdrop->run(hideAfter(2s));
}

void dressPlaster(engine::Sprite& plaster, const std::string& picture, const DesignUnits& u) {
    plaster.setPicture(picture);
    // The factors are absolute, not relative to the plaster's scale: width goes 0.7, 0.9, 0.8
    // while height goes 0.9, 0.7, 0.8.
    plaster.run(engine::sequence(showAfter(2s), engine::scaleTo(0.5s, 0.7f * u.fx, 0.9f * u.fy),
                                 engine::scaleTo(0.5s, 0.9f * u.fx, 0.7f * u.fy),
                                 engine::scaleTo(0.5s, settledScale * u.fx, settledScale * u.fy)));
}

engine::Action plasterFalls(engine::Seconds wait, const DesignUnits& u) {
    return engine::sequence(engine::delay(wait),
                            engine::together(engine::jumpBy(1s, u.at(fallBy.x, fallBy.y), fallHeight, 1),
                                             engine::rotateBy(1s, fullTurn)));
}

}  // namespace game
