#pragma once
// Plain value types shared by the whole engine: points, sizes, boxes, colours and time.

#include <chrono>
#include <cmath>
#include <cstdint>

namespace engine {

/// A point or a displacement in design units (x to the right, y up).
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    /// Distance from the origin.
    [[nodiscard]] float length() const { return std::hypot(x, y); }
};

/// A width and a height.
struct Size {
    float width = 0;
    float height = 0;
    constexpr bool operator==(const Size&) const = default;
};

/// An axis-aligned box given by its lower left corner and its size.
struct Rect {
    Vec2 origin;
    Size size;

    [[nodiscard]] constexpr float minX() const { return origin.x; }
    [[nodiscard]] constexpr float minY() const { return origin.y; }
    [[nodiscard]] constexpr float maxX() const { return origin.x + size.width; }
    [[nodiscard]] constexpr float maxY() const { return origin.y + size.height; }
    /// True when the boxes share at least one point; touching edges count.
    [[nodiscard]] constexpr bool intersects(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    /// True when the point lies inside or on the edge.
    [[nodiscard]] constexpr bool contains(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// An opaque colour, one byte a channel.
struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    constexpr bool operator==(const Color3B&) const = default;
};

/// A colour with alpha, one byte a channel (not premultiplied).
struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

/// A colour with alpha in floats from 0 to 1, as particle files give them.
struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    constexpr bool operator==(const Color4F&) const = default;
};

/// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    [[nodiscard]] constexpr Vec2 apply(Vec2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    /// This transform followed by `outer`.
    [[nodiscard]] Affine then(const Affine& outer) const;
    /// The transform that undoes this one (the identity for a singular one).
    [[nodiscard]] Affine inverse() const;
    /// The axis-aligned box around the image of `box`.
    [[nodiscard]] Rect applyToBox(const Rect& box) const;
};

/// Seconds as the game writes them: `0.5s`, `2s`, or `Seconds{0.06}`.
using Seconds = std::chrono::duration<double>;

/// The engine's clock counts whole ticks of 1/600000 s, so that a frame (1/60 s) is exactly
/// 10000 ticks and every duration written in milliseconds is a whole number of ticks. Totals
/// that are equal in seconds are then equal in ticks, whatever they are made of.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 600000>>;

/// One logic step.
inline constexpr Ticks frameTicks{10000};

/// Rounds a duration in seconds to the nearest tick.
inline Ticks toTicks(Seconds s) {
    return Ticks{static_cast<std::int64_t>(std::llround(s.count() * 600000.0))};
}

/// A duration in ticks as seconds.
inline constexpr double toSeconds(Ticks t) { return static_cast<double>(t.count()) / 600000.0; }

/// The width and height of the portrait design area.
inline constexpr Size designSize{768, 1024};

}  // namespace engine
