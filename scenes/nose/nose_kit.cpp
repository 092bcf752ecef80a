/*
 * Opens a nose scene with its banner keeper, hint layer and corner buttons, and makes the blink,
 * boxes and tints its tools use. The functions share no state: openNoseScene hands back plain
 * pointers to layers that the scene holds as children.
 */
#include "scenes/nose/nose_kit.h"

#include <cstdint>
#include <limits>

#include "app/application.h"
#include "shell/corner_buttons.h"
#include "shell/hint_layer.h"

namespace game::nose {

namespace {

constexpr int hintOrder = 100;
constexpr int cornerOrder = 200;
constexpr engine::Seconds blinkShut{0.2};
// As often as a count can say: for the whole visit.
constexpr std::uint32_t forEver = std::numeric_limits<std::uint32_t>::max();

}  // namespace

SceneLayers openNoseScene(engine::Layer& layer) {
    Application::startBannerKeeper(layer);
    SceneLayers made;
    made.hints = layer.addChild(engine::make<Hand_Indication>(), hintOrder);
    made.corner = layer.addChild(engine::make<coin_panal>(), cornerOrder);
    park(*made.corner->moreGamesButton(), moreGamesAway);
    return made;
}

engine::Action blinkForEver(int wait) {
    // One round lasts `wait` + 0.2 s: with `wait` 3 the picture shows for 0.2 s in every 3.2 s.
    return engine::repeat(forEver, engine::sequence(engine::delay(engine::Seconds{wait}), engine::show(),
                                                    engine::delay(blinkShut), engine::hide()));
}

engine::Rect designBox(const DesignUnits& u, float x, float y, float w, float h) {
    return {{x * u.fx, y * u.fy}, {w * u.fx, h * u.fy}};
}

engine::Color4F tint(int r, int g, int b) {
    // Bytes map to 0 to 1, so 255 gives 1.0; alpha is always opaque.
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1};
}

}  // namespace game::nose
