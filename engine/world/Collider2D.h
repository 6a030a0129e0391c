#pragma once
// 2D colliders: a box, a circle or a polygon in the object's local space (moved, turned and
// scaled with its transform), with a point test and a ray test. Enabled colliders take part
// in the world's 2D ray test (Physics2D.h).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/world/Geometry.h"

namespace motor {

class Transform;

class Collider2D : public Component {
public:
    const Vec2& offset() const { return m_offset; }
    void setOffset(Vec2 offset) { m_offset = offset; }

    // Does the shape contain this world point (edges included)?
    virtual bool overlapPoint(Vec2 worldPoint) const;
    // The distance along a ray (unit direction, world space) to where it enters the shape;
    // 0 when the origin is inside. False when the ray misses within maxDistance.
    virtual bool raycast(Vec2 origin, Vec2 direction, float maxDistance, float& distance) const;
    // World-space box around the shape.
    virtual Bounds bounds() const = 0;

    // Enable order, for the ray test's tie-break.
    std::uint64_t sequence() const { return m_sequence; }

    void onEnable() override;
    void onDisable() override;

protected:
    // Local-space tests; the base moves points and rays into local space first.
    virtual bool containsLocal(Vec2 local) const = 0;
    virtual bool raycastLocal(Vec2 origin, Vec2 direction, float maxT, float& t) const = 0;
    Vec2 m_offset{};

private:
    friend class Physics2D;
    std::uint64_t m_sequence = 0;
    bool m_listed = false;
};

class BoxCollider2D : public Collider2D {
public:
    static void registerType();
    const Vec2& size() const { return m_size; }
    void setSize(Vec2 size) { m_size = size; }
    Bounds bounds() const override;

protected:
    bool containsLocal(Vec2 local) const override;
    bool raycastLocal(Vec2 origin, Vec2 direction, float maxT, float& t) const override;

private:
    Vec2 m_size{1.f, 1.f};
};

// A circle stays round under a non-uniform scale: its radius grows with the larger axis.
class CircleCollider2D : public Collider2D {
public:
    static void registerType();
    float radius() const { return m_radius; }
    void setRadius(float r) { m_radius = r; }
    Bounds bounds() const override;
    bool overlapPoint(Vec2 worldPoint) const override;
    bool raycast(Vec2 origin, Vec2 direction, float maxDistance, float& distance) const override;
    // Centre and radius in the world.
    Vec2 worldCenter() const;
    float worldRadius() const;

protected:
    bool containsLocal(Vec2 local) const override;
    bool raycastLocal(Vec2 origin, Vec2 direction, float maxT, float& t) const override;

private:
    float m_radius = 0.5f;
};

// A polygon's outline: at least three points, authored as [[x, y], ...].
struct PolygonPoints {
    std::vector<Vec2> points;
    bool operator==(const PolygonPoints&) const = default;
};

template <>
struct FieldCodec<PolygonPoints> {
    static constexpr bool kKeepsItsValue = true;
    static bool read(const Json& j, PolygonPoints& out, LoadContext& ctx, const std::string& path);
    static Json write(const PolygonPoints& v) { return FieldCodec<std::vector<Vec2>>::write(v.points); }
};

// A simple polygon (convex or not; the even-odd rule decides inside for a self-crossing one).
class PolygonCollider2D : public Collider2D {
public:
    static void registerType();
    const std::vector<Vec2>& points() const { return m_points.points; }
    // Refuses (false, with an engine error) fewer than three points; the old outline stays.
    bool setPoints(std::vector<Vec2> points);
    Bounds bounds() const override;
    void awake() override;

protected:
    bool containsLocal(Vec2 local) const override;
    bool raycastLocal(Vec2 origin, Vec2 direction, float maxT, float& t) const override;

private:
    void refreshLocalBox();
    PolygonPoints m_points{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
    Rect m_localBox{-0.5f, -0.5f, 1.f, 1.f};  // around the points, for a quick miss
};

}  // namespace motor
