#pragma once
// A bare test scene: a picture in the middle, a title at the top and a close button that ends
// the game.

#include <memory>

#include "engine/node.h"

namespace game {

class HelloWorld : public engine::Scene {
public:
    HelloWorld();
    /// A new template scene.
    static std::unique_ptr<engine::Scene> createScene();
    /// Ends the director, and with it the game.
    void menuCloseCallback();
};

}  // namespace game
