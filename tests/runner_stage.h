#pragma once
// The quiet stage with one running scene, stepped by hand: enough to watch actions and timers
// frame by frame.

#include <functional>

#include "engine/engine.h"
#include "tests/quiet_platform.h"

namespace engine::testing {

class RunnerStage : public Stage {
protected:
    RunnerStage() {
        for (const char* name : {"idle.png", "a.png", "b.png", "c.png"}) files.addPicture(name, 10, 10);
        auto first = make<Scene>("Stage");
        scene = first.get();
        director->runWithScene(std::move(first));
    }

    /// A plain node on stage.
    Node* add() { return scene->addChild(make<Node>()); }

    /// Steps until `done` holds and returns how many steps that took (or -1 after `limit`).
    int stepsUntil(const std::function<bool()>& done, int limit = 100000) {
        for (int i = 1; i <= limit; ++i) {
            director->step();
            if (done()) return i;
        }
        return -1;
    }

    Scene* scene = nullptr;
};

}  // namespace engine::testing
