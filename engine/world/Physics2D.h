#pragma once
// The 2D ray test over every enabled collider of a world.
//
// A ray with no direction in the plane (the ray of an orthographic camera, seen in 2D) is a
// point test: it hits the topmost collider under the point. The topmost is the one whose
// object's sprite renderer has the highest sorting order, then the one drawn last; a collider
// without a sprite renderer ranks as sorting order 0 below every sprite of that order. A ray
// along the plane hits the nearest collider, the same rule breaking ties.
//
// Interface elements that take pointer events cover the world: where one covers the ray's
// origin (as seen through the main camera), the ray test reports no hit.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/world/Collider2D.h"

namespace motor {

class World;
class GameObject;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    float distance = 0.f;
    explicit operator bool() const { return collider != nullptr; }
    GameObject* gameObject() const;
};

// Something drawn over the world that can take a touch (the interface).
class ScreenCover {
public:
    virtual ~ScreenCover() = default;
    virtual bool coversScreenPoint(Vec2 screen) const = 0;
};

class Physics2D {
public:
    static Physics2D& of(World& world);

    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The first collider hit, honouring the interface's cover.
    RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = kInfinity) const;
    // The same without asking the interface (game logic that is not a touch).
    RaycastHit2D raycastWorldOnly(Vec2 origin, Vec2 direction, float distance = kInfinity) const;
    // The topmost collider containing the point, or null.
    Collider2D* overlapPoint(Vec2 point) const;

    const std::vector<Collider2D*>& colliders() const { return m_colliders; }
    void add(Collider2D& c);
    void remove(Collider2D& c);
    void setScreenCover(const ScreenCover* cover) { m_cover = cover; }

private:
    bool coveredByInterface(Vec2 origin) const;
    World* m_world = nullptr;
    std::vector<Collider2D*> m_colliders;
    const ScreenCover* m_cover = nullptr;
    std::uint64_t m_nextSequence = 0;
};

// Is `a` drawn above `b` for the ray test's tie-break?
bool colliderAbove(const Collider2D& a, const Collider2D& b);

}  // namespace motor
