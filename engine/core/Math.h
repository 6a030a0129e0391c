/*
 * Plain float value types for positions, directions and colours, with the arithmetic the engine
 * needs; they own nothing and are cheap to copy.
 */
#pragma once
// Small value types shared by the whole engine: vectors and colours.
#include <cmath>

namespace motor {

struct Vec2 {
    float x = 0.f, y = 0.f;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Compares exactly, without a tolerance, so results of different calculations may differ in
    // the last bits.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0.f, y = 0.f, z = 0.f;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
    // Not explicit on purpose of use: a Vec2 can be passed wherever a Vec3 is expected, and lands
    // at z = 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0.f) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 one() { return {1.f, 1.f, 1.f}; }
};

// Linear interpolation, t not clamped.
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
// lerp(2, 6, 0.25) gives 3, and t = 1.5 goes past the end to 8.
constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Channels default to 1, so a Color made without values is opaque white.
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
};

}  // namespace motor
