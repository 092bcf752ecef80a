#pragma once
// The x-ray window: a copy of the body drawn over its skeleton everywhere but under the lens, so
// that the lens, moved with the finger, shows the bones beneath, and nothing of the window shows
// past the body's outline. Hidden body copy and lens mark nothing: the window then shows nothing.

#include "engine/node.h"
#include "engine/widgets.h"
#include "shell/design_units.h"

namespace game {

/// How a level shows its window's body copy.
struct XrayOptions {
    bool bodyShown = false;  ///< the body copy shows from the start (else it waits hidden)
    bool spareNode = true;   ///< an empty node stands beside the body copy
};

struct XrayWindow {
    engine::ClippingNode* window = nullptr;  ///< clips to the body's outline
    engine::Sprite* body = nullptr;          ///< the body copy: the window's stencil and its content
    engine::Node* lens = nullptr;            ///< the lens stencil; the lens picture sits at its origin
    engine::ClippingNode* inner = nullptr;   ///< draws the body copy everywhere but under the lens
    engine::Node* spare = nullptr;           ///< an empty node beside the body copy, when asked for

    /// Builds the window on `parent`: the body copy `bodyPicture` at `at` (design units) at the
    /// design scale, hidden unless `options` shows it, and the lens `lensPicture`, with alpha
    /// threshold 0.05.
    void build(engine::Node& parent, const char* bodyPicture, engine::Vec2 at, const char* lensPicture,
               const DesignUnits& u, XrayOptions options = {});
};

/// The x-ray machine looking for what lies under the skin: its lens, the machine and the machine's
/// unseen probe, and the target the probe must meet.
struct XrayScan {
    engine::Node& lens;
    engine::Node& machine;
    engine::Node& probe;
    engine::Node& target;

    /// The lens, the machine and its probe all sit on the finger; true when the probe meets the
    /// target.
    [[nodiscard]] bool over(engine::Vec2 finger) const;
    /// The find: the target is parked at `parkAt` (found once), "x-ray.mp3" plays, and the lens
    /// and the machine stand at `lookAt` for a second's look, after which the lens hides.
    void found(engine::Vec2 lookAt, engine::Vec2 parkAt) const;
};

}  // namespace game
