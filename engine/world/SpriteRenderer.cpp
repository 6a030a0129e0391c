#include "engine/world/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace motor {

void SpriteRenderer::registerType() {
    Registry::instance()
        .component<SpriteRenderer>("SpriteRenderer")
        .field("sprite", &SpriteRenderer::m_sprite)
        .field("color", &SpriteRenderer::m_color)
        .field("sortingOrder", &SpriteRenderer::m_sortingOrder)
        .field("flipX", &SpriteRenderer::m_flipX)
        .field("flipY", &SpriteRenderer::m_flipY);
}

void SpriteRenderer::setSortingOrder(int order) {
    if (order == m_sortingOrder) return;
    m_sortingOrder = order;
    if (m_listed) SpriteDrawList::of(world()).reorder(*this);
}

Bounds SpriteRenderer::bounds() const {
    const Affine2D m = transform().worldMatrix();
    if (!m_sprite) return {{m.tx, m.ty, m.tz}, {}};
    const Bounds local = m_sprite->bounds();
    const Vec3 c = m.apply(local.center);
    // The box around the four transformed corners.
    const float ex = std::abs(m.a) * local.extents.x + std::abs(m.c) * local.extents.y;
    const float ey = std::abs(m.b) * local.extents.x + std::abs(m.d) * local.extents.y;
    return {c, {ex, ey, 0.f}};
}

void SpriteRenderer::onEnable() { SpriteDrawList::of(world()).add(*this); }
void SpriteRenderer::onDisable() { SpriteDrawList::of(world()).remove(*this); }

// ---------------------------------------------------------------- draw list

SpriteDrawList& SpriteDrawList::of(World& world) { return world.service<SpriteDrawList>(); }

void SpriteDrawList::add(SpriteRenderer& r) {
    if (r.m_listed) return;
    r.m_sequence = ++m_nextSequence;
    r.m_listed = true;
    // The newest renderer goes last among those of its sorting order.
    const auto at = std::upper_bound(m_renderers.begin(), m_renderers.end(), r.m_sortingOrder,
                                     [](int order, const SpriteRenderer* x) { return order < x->m_sortingOrder; });
    m_renderers.insert(at, &r);
}

namespace {
// Back to front: by sorting order, then by when each was listed.
bool drawnBefore(const SpriteRenderer* a, const SpriteRenderer* b) { return b->drawsAbove(*a); }
}  // namespace

void SpriteDrawList::remove(SpriteRenderer& r) {
    if (!r.m_listed) return;
    r.m_listed = false;
    // A dish leaving the kitchen is found where its order and sequence put it, not by a walk
    // of every sprite; a renderer whose order was written behind the list's back is still
    // found by the walk.
    const auto at = std::lower_bound(m_renderers.begin(), m_renderers.end(), &r, drawnBefore);
    if (at != m_renderers.end() && *at == &r)
        m_renderers.erase(at);
    else
        std::erase(m_renderers, &r);
}

void SpriteDrawList::reorder(SpriteRenderer& r) {
    std::erase(m_renderers, &r);
    const auto at = std::upper_bound(m_renderers.begin(), m_renderers.end(), &r, drawnBefore);
    m_renderers.insert(at, &r);
}

}  // namespace motor
