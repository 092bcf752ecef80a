#pragma once
// What the shell's screens share in how they are opened and how they hear a finger.

#include <functional>
#include <memory>

#include "engine/input.h"
#include "engine/node.h"

namespace game {

/// A new scene called `name` holding one `Screen` layer: how a shell screen is opened.
template <class Screen>
std::unique_ptr<engine::Scene> sceneHolding(const char* name) {
    auto scene = engine::make<engine::Scene>(name);
    scene->addChild(engine::make<Screen>());
    return scene;
}

/// Whether a screen's claim on a touch keeps it from the listeners behind.
enum class Claim { Shares, Swallows };

/// Listens for touches on `layer`: each keeps `touchPoint` where the finger is, in the layer's
/// space, and `began` answers the first (true claims the touch).
inline void followTouches(engine::Layer& layer, engine::Vec2& touchPoint, Claim claim,
                          std::function<bool(engine::Vec2)> began) {
    engine::TouchListener touch;
    touch.began = [&layer, &touchPoint, began = std::move(began)](const engine::Touch& t) {
        touchPoint = layer.toNodeSpace(t.location);
        return began(t.location);
    };
    touch.moved = [&layer, &touchPoint](const engine::Touch& t) {
        touchPoint = layer.toNodeSpace(t.location);
    };
    touch.ended = [&layer, &touchPoint](const engine::Touch& t) {
        touchPoint = layer.toNodeSpace(t.location);
    };
    touch.swallows = claim == Claim::Swallows;
    engine::listenTouches(layer, touch);
}

}  // namespace game
