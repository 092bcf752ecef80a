#pragma once
// What a sprite's picture draws (its opaque pixels, not its box), as placed on the screen by the
// running scene, y up: for tests of where a picture's drawing reaches.

#include <algorithm>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "tests/kit/harness.h"

namespace testkit {

struct Drawn {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
    Vec2 tip{};  // the middle of the lowest drawn row
    /// Whether anything is drawn at all.
    [[nodiscard]] bool any() const { return left <= right; }
};

/// The part of the sprite's picture whose alpha is over `least`, on the screen. When `keep` is
/// given, only the drawn pixels whose middle (screen units, y up) it keeps count.
inline Drawn drawnOf(const engine::Sprite& sprite, int least = 128,
                     const std::function<bool(Vec2)>& keep = {}) {
    const auto& texture = sprite.texture();
    EXPECT_NE(texture, nullptr) << sprite.pictureName();
    Drawn d;
    if (!texture) return d;
    const engine::Rect box = screenBox(sprite);
    const int w = texture->width();
    const int h = texture->height();
    const float sx = box.size.width / static_cast<float>(w);
    const float sy = box.size.height / static_cast<float>(h);
    for (int y = 0; y < h; ++y) {
        const float rowY = box.origin.y + (static_cast<float>(h - y) - 0.5f) * sy;
        int first = -1;
        int last = -1;
        for (int x = 0; x < w; ++x) {
            if (texture->alphaAt(x, y) <= least) continue;
            if (keep && !keep({box.origin.x + (static_cast<float>(x) + 0.5f) * sx, rowY})) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        d.left = std::min(d.left, box.origin.x + static_cast<float>(first) * sx);
        d.right = std::max(d.right, box.origin.x + static_cast<float>(last + 1) * sx);
        d.top = std::max(d.top, rowY);
        if (rowY < d.bottom) {
            d.bottom = rowY;
            d.tip = {box.origin.x + static_cast<float>(first + last + 1) * 0.5f * sx, rowY};
        }
    }
    return d;
}

}  // namespace testkit
