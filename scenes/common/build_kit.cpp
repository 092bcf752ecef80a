/*
 * Converts design points and scales into window ones and builds sprites and layers with them.
 * addSprite adds the sprite to its parent, then passes it through place and applyScale, which also
 * work on any other node.
 */
#include "scenes/common/build_kit.h"

#include <cstdio>

namespace game {

std::string numbered(const char* format, int k) {
    char name[96];
    // Cuts the name off after 95 characters. The format must take exactly one int.
    std::snprintf(name, sizeof name, format, k);
    return name;
}

std::vector<std::string> numberedSeries(const char* format, int first, int last) {
    std::vector<std::string> names;
    // A first above last gives an empty list.
    for (int k = first; k <= last; ++k) names.push_back(numbered(format, k));
    return names;
}

void applyScale(engine::Node& node, Scale s, const DesignUnits& u) {
    switch (s.fit) {
        case Fit::Design:
            node.setScaleX(s.kx * u.scale());
            node.setScaleY(s.ky * u.scale());
            break;
        case Fit::PerAxis:
            node.setScaleX(s.kx * u.fx);
            node.setScaleY(s.ky * u.fy);
            break;
        case Fit::Plain:
            node.setScaleX(s.kx);
            node.setScaleY(s.ky);
            break;
    }
}

void place(engine::Node& node, Place p, const DesignUnits& u) {
    // The offset is added after conversion, so it stays in points on every window.
    node.setPosition(u.at(p.design.x, p.design.y) + p.off);
}

engine::Sprite* addSprite(engine::Node& parent, std::string_view picture, Place p, Scale s,
                          const DesignUnits& u, int z) {
    auto* sprite = parent.addChild(engine::make<engine::Sprite>(picture), z);
    place(*sprite, p, u);
    applyScale(*sprite, s, u);
    return sprite;
}

engine::Layer* addClosedLayer(engine::Node& parent, int z) {
    auto* layer = parent.addChild(engine::make<engine::Layer>(), z);
    layer->setScale(0);
    return layer;
}

}  // namespace game
