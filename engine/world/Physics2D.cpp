/*
 * Answers point and ray queries over a world's registered colliders, returning a single winner. A
 * query walks the whole list, skips inactive colliders and settles overlaps with DrawRank values
 * built on the spot, so a changed sorting order counts at once. raycast puts the interface check
 * in front of raycastWorldOnly, which falls back to overlapPoint when the ray has no direction.
 */
#include "engine/world/Physics2D.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace motor {
namespace {
struct DrawRank {
    int order = 0;
    std::uint64_t sprite = 0;  // 0: no sprite renderer, below every sprite of its order
    std::uint64_t collider = 0;
};

DrawRank rankOf(const Collider2D& c) {
    DrawRank r;
    r.collider = c.sequence();
    // A disabled renderer counts as none, leaving order and sprite at 0.
    if (const auto* sr = c.gameObject().getComponent<SpriteRenderer>(); sr && sr->isActiveAndEnabled()) {
        r.order = sr->sortingOrder();
        r.sprite = sr->drawSequence();
    }
    return r;
}

// Strict order: equal ranks give false both ways. Order 2 beats order 1 whatever the sequences;
// the collider's sequence decides only when order and sprite are both equal.
bool rankAbove(const DrawRank& a, const DrawRank& b) {
    if (a.order != b.order) return a.order > b.order;
    if (a.sprite != b.sprite) return a.sprite > b.sprite;
    return a.collider > b.collider;
}
}  // namespace

GameObject* RaycastHit2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

bool colliderAbove(const Collider2D& a, const Collider2D& b) { return rankAbove(rankOf(a), rankOf(b)); }

Physics2D& Physics2D::of(World& world) {
    Physics2D& p = world.service<Physics2D>();
    p.m_world = &world;
    return p;
}

void Physics2D::add(Collider2D& c) {
    if (c.m_listed) return;
    c.m_listed = true;
    // Numbers start at 1 and grow with each listing, so a collider removed and added again ranks
    // as the newest.
    c.m_sequence = ++m_nextSequence;
    m_colliders.push_back(&c);
}

void Physics2D::remove(Collider2D& c) {
    if (!c.m_listed) return;
    c.m_listed = false;
    std::erase(m_colliders, &c);
}

Collider2D* Physics2D::overlapPoint(Vec2 point) const {
    Collider2D* best = nullptr;
    DrawRank bestRank;
    for (Collider2D* c : m_colliders) {
        if (!c->isActiveAndEnabled() || !c->overlapPoint(point)) continue;
        const DrawRank r = rankOf(*c);
        if (!best || rankAbove(r, bestRank)) {
            best = c;
            bestRank = r;
        }
    }
    return best;
}

RaycastHit2D Physics2D::raycastWorldOnly(Vec2 origin, Vec2 direction, float distance) const {
    RaycastHit2D hit;
    const float len = direction.length();
    // Too short to normalise: the point test ignores the distance limit and leaves hit.distance at
    // 0.
    if (len < 1e-6f) {
        hit.collider = overlapPoint(origin);
        hit.point = origin;
        return hit;
    }
    const Vec2 dir = direction * (1.f / len);
    DrawRank bestRank;
    for (Collider2D* c : m_colliders) {
        float d = 0.f;
        if (!c->isActiveAndEnabled() || !c->raycast(origin, dir, distance, d)) continue;
        // Nearest first; colliders met at the same distance are told apart by draw order.
        if (hit.collider && d > hit.distance + 1e-5f) continue;
        const DrawRank r = rankOf(*c);
        // With the best at 2.0, a hit at 1.9 replaces it whatever its rank, while one at 2.000005
        // counts as equal and must rank above it.
        if (hit.collider && d >= hit.distance - 1e-5f && !rankAbove(r, bestRank)) continue;
        hit.collider = c;
        hit.distance = d;
        bestRank = r;
    }
    if (hit.collider) hit.point = origin + dir * hit.distance;
    return hit;
}

bool Physics2D::coveredByInterface(Vec2 origin) const {
    // With no cover, world or main camera nothing is covered, and the ray goes on to the
    // colliders.
    if (!m_cover || !m_world) return false;
    const Camera* cam = Camera::main(*m_world);
    if (!cam) return false;
    const Vec3 camPos = cam->transform().position();
    const Vec3 screen = cam->worldToScreenPoint({origin.x, origin.y, camPos.z + cam->nearClipPlane()});
    return m_cover->coversScreenPoint(screen.xy());
}

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance) const {
    if (coveredByInterface(origin)) return {};
    return raycastWorldOnly(origin, direction, distance);
}

}  // namespace motor
