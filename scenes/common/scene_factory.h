#pragma once
// How a treatment makes its scene (a scene of the class's name holding one new layer of the
// class, added only once the layer's `init` has built it) and how it hears touches and keys.

#include <memory>
#include <utility>

#include "engine/input.h"
#include "engine/node.h"

namespace game {

/// A new scene called `name` holding a built `Layer`; a layer whose `init` fails is left out.
template <class Layer>
std::unique_ptr<engine::Scene> sceneOf(const char* name) {
    auto scene = engine::make<engine::Scene>(name);
    auto layer = engine::make<Layer>();
    if (layer->init()) scene->addChild(std::move(layer));
    return scene;
}

/// Hands `layer`'s touches to its `touchBegan`, `touchMoved` and `touchEnded`, sharing them with
/// the listeners behind. There is no cancel of its own: a cancelled touch ends as a release does,
/// so that no tool stays in the air.
template <class Layer>
void listenForTouches(Layer& layer) {
    engine::TouchListener touches;
    touches.began = [&layer](const engine::Touch& t) { return layer.touchBegan(t); };
    touches.moved = [&layer](const engine::Touch& t) { layer.touchMoved(t); };
    touches.ended = [&layer](const engine::Touch& t) { layer.touchEnded(t); };
    touches.swallows = false;
    engine::listenTouches(layer, touches);
}

/// Hands `layer`'s released keys to its `keyReleased`.
template <class Layer>
void listenForKeys(Layer& layer) {
    engine::KeyListener keys;
    keys.released = [&layer](engine::KeyCode key) { layer.keyReleased(key); };
    engine::listenKeys(layer, keys);
}

/// Both: how a treatment hears its touches and keys from its creation on.
template <class Layer>
void listenAsTreatment(Layer& layer) {
    listenForTouches(layer);
    listenForKeys(layer);
}

}  // namespace game
