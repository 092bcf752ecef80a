#pragma once
// The x-ray window: a copy of the body drawn over its skeleton everywhere but under the lens, so
// that the lens, moved with the finger, shows the bones beneath, and nothing of the window shows
// past the body's outline. Hidden body copy and lens mark nothing: the window then shows nothing.

#include "engine/node.h"
#include "engine/widgets.h"
#include "shell/design_units.h"

namespace game {

struct XrayWindow {
    engine::ClippingNode* window = nullptr;  ///< clips to the body's outline
    engine::Sprite* body = nullptr;          ///< the body copy: the window's stencil and its content
    engine::Node* lens = nullptr;            ///< the lens stencil; the lens picture sits at its origin
    engine::Node* spare = nullptr;           ///< an empty node beside the body copy

    /// Builds the window on `parent`: the body copy `bodyPicture` at `at` (design units) at the
    /// design scale, hidden, and the lens `lensPicture`, with alpha threshold 0.05.
    void build(engine::Node& parent, const char* bodyPicture, engine::Vec2 at, const char* lensPicture,
               const DesignUnits& u);
};

}  // namespace game
