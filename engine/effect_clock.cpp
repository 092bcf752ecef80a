#include "engine/effect_clock.h"

#include <algorithm>
#include <vector>

#include "engine/director.h"
#include "engine/node.h"

namespace engine {
namespace {

struct Watched {
    Node* node;
    void (*advance)(Node&, float);
};

std::vector<Watched>& watched() {
    static std::vector<Watched> list;
    return list;
}

// A system may leave the stage while the list is being walked; its entry is blanked and swept
// after the walk, so indices stay valid.
bool walking = false;
bool blanked = false;

}  // namespace

void watchEffect(Node& node, void (*advance)(Node&, float)) {
    auto& list = watched();
    for (const Watched& w : list) {
        if (w.node == &node) return;
    }
    list.push_back({&node, advance});
}

void forgetEffect(const Node& node) {
    auto& list = watched();
    for (Watched& w : list) {
        if (w.node == &node) {
            w.node = nullptr;
            blanked = true;
        }
    }
    if (!walking && blanked) {
        std::erase_if(list, [](const Watched& w) { return w.node == nullptr; });
        blanked = false;
    }
}

std::size_t watchedEffects() {
    return static_cast<std::size_t>(
        std::count_if(watched().begin(), watched().end(), [](const Watched& w) { return w.node != nullptr; }));
}

void advanceEffects(float dt) {
    const Scene* running = Director::exists() ? Director::get().runningScene() : nullptr;
    auto& list = watched();
    walking = true;
    // Systems that go on stage during the walk wait for the next step.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node* node = list[i].node;
        if (node == nullptr) continue;
        // A covered scene is frozen; stencils belong to no scene and follow their clip.
        const Scene* home = node->scene();
        if (home != nullptr && home != running) continue;
        list[i].advance(*node, dt);
    }
    walking = false;
    if (blanked) {
        std::erase_if(list, [](const Watched& w) { return w.node == nullptr; });
        blanked = false;
    }
}

}  // namespace engine
