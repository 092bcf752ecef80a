#pragma once
// What the nose surgery and the two games it pushes share: their opening (the banner keeper, a
// hint layer and a corner-button layer with only its level button showing), their keys that wake
// 1.5 s on, the boy's blink, and the small words of their tools.

#include <chrono>
#include <cstddef>

#include "engine/action.h"
#include "engine/node.h"
#include "engine/types.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/scene_factory.h"
#include "shell/design_units.h"

namespace game {

class Hand_Indication;
class coin_panal;

namespace nose {

/// The hint layer and the corner-button layer of a nose scene.
struct SceneLayers {
    Hand_Indication* hints = nullptr;
    coin_panal* corner = nullptr;
};

/// The opening of every nose scene: the banner keeper now and every second, a hint layer at draw
/// order 100 and a corner-button layer at 200 whose more-games button is parked out of sight.
SceneLayers openNoseScene(engine::Layer& layer);

/// A nose scene hears its touches from its creation and its keys 1.5 s later, through its
/// `EnabledKeyBack`; its own key handler does nothing, the corner buttons take the back key.
template <class Scene>
void listenAsNoseScene(Scene& scene) {
    listenForTouches(scene);
    scene.scheduleOnce(
        "EnabledKeyBack", [&scene] { scene.EnabledKeyBack(); }, std::chrono::milliseconds{1500});
}

/// The boy's blink for the whole visit: shut for 0.2 s every `wait` seconds, drawn once.
engine::Action blinkForEver(int wait);

/// An array slot by tool or item number.
constexpr std::size_t slot(int n) { return static_cast<std::size_t>(n); }

/// A design rectangle (x, y, w, h) on the window `u`.
engine::Rect designBox(const DesignUnits& u, float x, float y, float w, float h);

/// A tint given in bytes.
engine::Color4F tint(int r, int g, int b);

/// A coat or a cream rises by 2 a rub: 126 rubs from clear to full, 251 or more is full.
inline constexpr RubStep coatRub{.by = 2, .until = 250};
inline constexpr int coatFull = 251;

}  // namespace nose
}  // namespace game
