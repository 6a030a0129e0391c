/*
 * Derives one scale factor from the screen size, the reference resolution and the match value,
 * then uses it to size the canvas in its own units and to place its Transform over the screen.
 * Setters mark the layout as changed rather than placing anything themselves. Waking ties the
 * canvas to the RectTransform on its object; enabling and disabling add it to and remove it from
 * the UiService.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "engine/world/Screen.h"

namespace motor {

bool FieldCodec<ReferenceResolution>::read(const Json& j, ReferenceResolution& out, LoadContext& ctx, const std::string& path) {
    Vec2 v;
    if (!FieldCodec<Vec2>::read(j, v, ctx, path)) return false;
    // The negated form also catches NaN, which fails both comparisons; isfinite then rules out
    // infinity. On failure out keeps its former value.
    if (!(v.x > 0.f && v.y > 0.f) || !std::isfinite(v.x) || !std::isfinite(v.y)) {
        ctx.error(path, "expected a reference resolution [width, height] above zero, got " + j.dump());
        return false;
    }
    out.size = v;
    return true;
}

void Canvas::registerType() {
    Registry::instance()
        .component<Canvas>("Canvas")
        .field("referenceResolution", &Canvas::m_reference, Required)
        .field("matchWidthOrHeight", &Canvas::m_match, Range{0, 1})
        .field("sortingOrder", &Canvas::m_sortingOrder);
}

void Canvas::setReferenceResolution(Vec2 size) {
    if (size.x > 0.f && size.y > 0.f) m_reference.size = size;
    world().markLayoutChanged();
}

void Canvas::setMatchWidthOrHeight(float m) {
    m_match = m < 0.f ? 0.f : (m > 1.f ? 1.f : m);
    world().markLayoutChanged();
}

void Canvas::setSortingOrder(int order) {
    m_sortingOrder = order;
    world().markLayoutChanged();
    if (isActiveAndEnabled()) UiService::of(world()).canvasOrderChanged();
}

float Canvas::scaleFactor() const {
    const Screen& sc = Screen::of(world());
    // The cached scale starts at 0, so the first call computes it; later a new screen revision,
    // reference or match value makes it stale.
    if (m_cachedScale > 0.f && m_cachedRevision == sc.revision() && m_cachedReference == m_reference.size &&
        m_cachedMatch == m_match)
        return m_cachedScale;
    const Vec2 screen = sc.size();
    const float logW = std::log2(screen.x / m_reference.size.x);
    const float logH = std::log2(screen.y / m_reference.size.y);
    const float match = m_match < 0.f ? 0.f : (m_match > 1.f ? 1.f : m_match);
    // A 2560x720 screen against 1280x720 gives logW = 1 and logH = 0: match 0.5 yields 2^0.5,
    // about 1.41, while 0 yields 2 and 1 yields 1.
    m_cachedScale = std::exp2(logW + (logH - logW) * match);
    m_cachedRevision = sc.revision();
    m_cachedReference = m_reference.size;
    m_cachedMatch = m_match;
    return m_cachedScale;
}

Vec2 Canvas::canvasSize() const { return Screen::of(world()).size() * (1.f / scaleFactor()); }

void Canvas::placeOnScreen(Transform& t) const {
    const Vec2 screen = Screen::of(world()).size();
    const float s = scaleFactor();
    t.setPosition({screen.x * 0.5f, screen.y * 0.5f, 0.f});
    t.setLocalScale({s, s, 1.f});
    t.setLocalRotation(0.f);
}

void Canvas::awake() {
    // Every canvas is a rectangle; one authored without says so by having none.
    RectTransform* rt = gameObject().getComponent<RectTransform>();
    if (!rt) rt = gameObject().addComponent<RectTransform>();
    rt->m_canvas = this;
    // placeOnScreen puts the Transform at the middle of the screen, so only a centred pivot makes
    // the rectangle cover it exactly.
    rt->m_pivot = {0.5f, 0.5f};
}

void Canvas::onEnable() { UiService::of(world()).addCanvas(*this); }
void Canvas::onDisable() { UiService::of(world()).removeCanvas(*this); }

}  // namespace motor
