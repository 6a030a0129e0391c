#pragma once
// Rectangles, bounds and rays: the small value types of the 2D world and the interface.
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace motor {

constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
constexpr Vec2 scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// An axis-aligned rectangle: x, y is its lower-left corner (y grows upwards).
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    constexpr bool operator==(const Rect&) const = default;
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so a point on the border of a tap target still hits it.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    static constexpr Rect fromMinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
};

// A world-space box by centre and half-size (extents).
struct Bounds {
    Vec3 center{};
    Vec3 extents{};
    constexpr bool operator==(const Bounds&) const = default;
    constexpr Vec3 min() const { return center - extents; }
    constexpr Vec3 max() const { return center + extents; }
    constexpr Vec3 size() const { return extents * 2.f; }
    constexpr bool contains2D(Vec2 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y;
    }
};

// A half-line: origin plus a unit direction.
struct Ray {
    Vec3 origin{};
    Vec3 direction{0.f, 0.f, 1.f};
    constexpr Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

inline Vec3 normalized(Vec3 v) {
    const float len = v.length();
    return len > 0.f ? v * (1.f / len) : Vec3{};
}

inline Vec2 normalized(Vec2 v) {
    const float len = v.length();
    return len > 0.f ? v * (1.f / len) : Vec2{};
}

}  // namespace motor
