#pragma once
// How a treatment makes its scene: a scene of the class's name holding one new layer of the
// class, added only once the layer's `init` has built it.

#include <memory>
#include <utility>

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

}  // namespace game
