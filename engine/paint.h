#pragma once
// Small drawing helpers shared by the widgets and effects.

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "engine/services.h"
#include "engine/types.h"

namespace engine::paint {

/// A tint and an opacity (0 to 1) as the premultiplied colour the draw list takes.
inline Color4F premultiplied(Color3B tint, float opacity) {
    const float a = std::clamp(opacity, 0.0f, 1.0f);
    return {tint.r / 255.0f * a, tint.g / 255.0f * a, tint.b / 255.0f * a, a};
}

/// A colour in floats (not premultiplied) times an opacity, premultiplied.
inline Color4F premultiplied(Color4F c, float opacity) {
    const float a = std::clamp(c.a * opacity, 0.0f, 1.0f);
    return {std::clamp(c.r, 0.0f, 1.0f) * a, std::clamp(c.g, 0.0f, 1.0f) * a, std::clamp(c.b, 0.0f, 1.0f) * a,
            a};
}

/// Adds the part [lo, hi] of a picture of `size` (fractions, y up) drawn in local space.
inline void addCroppedQuad(DrawList& list, const Texture* texture, const Affine& world, Size size, Vec2 lo,
                           Vec2 hi, Color4F color, float globalZ, bool flipX = false, bool flipY = false) {
    const Vec2 corners[4] = {world.apply({lo.x * size.width, lo.y * size.height}),
                             world.apply({hi.x * size.width, lo.y * size.height}),
                             world.apply({hi.x * size.width, hi.y * size.height}),
                             world.apply({lo.x * size.width, hi.y * size.height})};
    // Texture rows run from the top, so v is 1 at the bottom edge.
    float u0 = lo.x, u1 = hi.x, v0 = 1 - lo.y, v1 = 1 - hi.y;
    if (flipX) {
        u0 = 1 - u0;
        u1 = 1 - u1;
    }
    if (flipY) {
        v0 = 1 - v0;
        v1 = 1 - v1;
    }
    const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    list.addQuad(texture, corners, uv, color, globalZ);
}

/// The area worth drawing: the design area, or the window when it is larger.
inline Rect visibleArea() {
    Size s = designSize;
    if (Director::exists()) {
        const Size w = Director::get().windowSize();
        s = {std::max(s.width, w.width), std::max(s.height, w.height)};
    }
    return {{0, 0}, s};
}

/// True when the transform squashes everything to a line or a point (a scale 0 somewhere).
inline bool singular(const Affine& m) { return std::abs(m.a * m.d - m.b * m.c) < 1e-12f; }

}  // namespace engine::paint
