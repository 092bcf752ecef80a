#include "scenes/hand/build_kit.h"

#include <cstdio>

namespace game::hand {

void applyScale(engine::Node& node, Scale s, const DesignUnits& u) {
    switch (s.fit) {
        case Fit::Design:
            node.setScale(s.k * u.scale());
            break;
        case Fit::PerAxis:
            node.setScaleX(s.k * u.fx);
            node.setScaleY(s.k * u.fy);
            break;
        case Fit::Plain:
            node.setScale(s.k);
            break;
    }
}

engine::Sprite* addSprite(engine::Node& parent, std::string_view picture, engine::Vec2 at, Scale s,
                          const DesignUnits& u, int z) {
    auto* sprite = parent.addChild(engine::make<engine::Sprite>(picture), z);
    sprite->setPosition(u.at(at.x, at.y));
    applyScale(*sprite, s, u);
    return sprite;
}

std::string numbered(const char* format, int k) {
    char name[96];
    std::snprintf(name, sizeof name, format, k);
    return name;
}

}  // namespace game::hand
