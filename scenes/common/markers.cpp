/*
 * Makes the endless marker motions and the hidden sprites that carry them. Each sprite is given
 * its motion while still hidden, so a scene has only to show it.
 */
#include "scenes/common/markers.h"

#include "scenes/common/scene_kit.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr float bobStep = 20;
constexpr float pointerScale = 0.5f;
constexpr float pointerTurn = -135;

}  // namespace

engine::Action ringSpin() { return engine::forever(engine::rotateBy(5s, 360)); }

engine::Action pointerBob(const DesignUnits& u) {
    const engine::Vec2 step = u.at(bobStep, bobStep);
    // The two moves are relative and cancel out, so after each 1 s round the pointer is back where
    // it was put and does not drift.
    return engine::forever(engine::sequence(engine::moveBy(0.5s, step), engine::moveBy(0.5s, step * -1)));
}

engine::Action cornerPulse() { return pulse(0.9f, 1, 0.5s); }

engine::Sprite* addTargetRing(engine::Node& parent, engine::Vec2 at, float sx, float sy) {
    auto* ring = parent.addChild(engine::make<engine::Sprite>("Roundkvx.png"));
    ring->setPosition(at);
    ring->setScaleX(sx);
    ring->setScaleY(sy);
    ring->setVisible(false);
    ring->run(ringSpin());
    return ring;
}

engine::Sprite* addPointer(engine::Node& parent, engine::Vec2 at, const DesignUnits& u) {
    auto* pointer = parent.addChild(engine::make<engine::Sprite>("Hand_Indicatorkvx.png"));
    pointer->setPosition(at);
    // Width and height take their own design factors: with `fx` 2 and `fy` 1.5 the scales are 1
    // and 0.75.
    pointer->setScaleX(u.fx * pointerScale);
    pointer->setScaleY(u.fy * pointerScale);
    pointer->setRotation(pointerTurn);
    pointer->setVisible(false);
    pointer->run(pointerBob(u));
    return pointer;
}

}  // namespace game
