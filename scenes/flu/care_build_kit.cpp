/*
 * Supplies small building blocks for the flu scenes, each returning an action to run or a node
 * already added to its parent, which the caller then shows or changes.
 */
#include "scenes/flu/care_build_kit.h"

#include "scenes/common/scene_kit.h"
#include "scenes/flu/flue_care_view.h"

namespace game::flu {
namespace {

using namespace std::chrono_literals;

constexpr engine::Vec2 screenMiddle{384, 512};
constexpr engine::Vec2 dustPlace{650.4f, 320.9f};

}  // namespace

engine::Action blink() {
    // One round lasts 0.6 s and ends at opacity 0. It never finishes, so a step placed after it in
    // a sequence would not run.
    return engine::forever(engine::sequence(engine::fadeTo(0.3s, 255), engine::fadeTo(0.3s, 0)));
}

engine::ParticleSystem* addDust(engine::Node& parent, const DesignUnits& u) {
    auto* dust = parent.addChild(engine::make<engine::ParticleSystem>("greenDust.plist"));
    place(*dust, {dustPlace}, u);
    applyScale(*dust, design(), u);
    // Emits without end: a finite duration could run out while the dust is still hidden.
    dust->setDuration(-1);
    dust->setVisible(false);
    return dust;
}

engine::Sprite* addPopupArt(engine::Node& view, const char* picture, const DesignUnits& u) {
    auto* art = addSprite(view, picture, {screenMiddle}, design(), u);
    art->setOpacity(flu::NotYet);
    return art;
}

}  // namespace game::flu
