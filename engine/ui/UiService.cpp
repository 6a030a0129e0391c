#include "engine/ui/UiService.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace motor {
namespace {
// The nearest component, from the object up through its parents, that handles H.
template <class H>
Component* findHandler(GameObject* o) {
    for (; o; o = o->parent())
        for (const auto& c : o->components())
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return c.get();
    return nullptr;
}

template <class H>
H* handler(const Ref<Component>& r) {
    Component* c = r.get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<H*>(c) : nullptr;
}
}  // namespace

UiService& UiService::of(World& world) {
    UiService& s = world.service<UiService>();
    s.m_world = &world;
    return s;
}

UiService::UiService() {
    m_drawList.reserve(256);
    m_canvases.reserve(8);
}

void UiService::addCanvas(Canvas& c) {
    if (std::find(m_canvases.begin(), m_canvases.end(), &c) != m_canvases.end()) return;
    c.m_sequence = ++m_nextCanvasSequence;
    m_canvases.push_back(&c);
    canvasOrderChanged();
}

void UiService::removeCanvas(Canvas& c) { std::erase(m_canvases, &c); }

void UiService::forget(Graphic& g) { std::erase(m_drawList, &g); }

void UiService::canvasOrderChanged() {
    std::stable_sort(m_canvases.begin(), m_canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() != b->sortingOrder() ? a->sortingOrder() < b->sortingOrder() : a->sequence() < b->sequence();
    });
}

void UiService::visit(GameObject& o, const RectTransform* parent, Vec2 parentSize) {
    if (!o.activeInHierarchy()) return;
    RectTransform* rt = o.getComponent<RectTransform>();
    Vec2 size = parentSize;
    if (rt) {
        rt->applyLayout(parent, parentSize);
        size = rt->sizeIn(parent, parentSize);
        parent = rt;
        if (Graphic* g = rt->graphic(); g && g->isActiveAndEnabled()) m_drawList.push_back(g);
    }
    for (const auto& child : o.children()) visit(*child, parent, size);
}

void UiService::layout() {
    m_drawList.clear();
    for (Canvas* c : m_canvases) {
        if (!c->isActiveAndEnabled()) continue;
        RectTransform* rt = c->gameObject().getComponent<RectTransform>();
        if (!rt || rt->parentRect()) continue;  // a canvas inside another is laid out as an element
        visit(c->gameObject(), nullptr, {});
    }
}

Graphic* UiService::raycast(Vec2 screen) const {
    for (auto it = m_drawList.rbegin(); it != m_drawList.rend(); ++it) {
        Graphic* g = *it;
        if (g->raycastTarget() && g->isActiveAndEnabled() && g->hitTest(screen)) return g;
    }
    return nullptr;
}

void UiService::onPhase(World& world, FramePhase phase) {
    m_world = &world;
    layout();
    if (phase == FramePhase::Input) dispatchPointer();
}

void UiService::endPress() {
    m_pressing = m_dragging = false;
    m_clickTarget.reset();
    m_dragTarget.reset();
}

void UiService::dispatchPointer() {
    const Input& input = Input::of(*m_world);
    const Vec2 pos = input.pointerPosition();
    if (input.pointerPressedThisFrame()) {
        endPress();
        m_pressing = true;
        m_pressPosition = m_lastPosition = pos;
        Graphic* hit = raycast(pos);
        if (!hit) return;
        GameObject* o = &hit->gameObject();
        m_clickTarget = findHandler<PointerClickHandler>(o);
        Component* drag = findHandler<DragHandler>(o);
        if (!drag) drag = findHandler<BeginDragHandler>(o);
        m_dragTarget = drag;
        if (Component* down = findHandler<PointerDownHandler>(o)) {
            const PointerEventData e{pos, {}, pos, 0};
            dynamic_cast<PointerDownHandler*>(down)->onPointerDown(e);
        }
        return;
    }
    if (!m_pressing) return;
    if (input.pointerHeld()) {
        if (pos == m_lastPosition) return;
        const PointerEventData e{pos, pos - m_lastPosition, m_pressPosition, 0};
        if (!m_dragging && (pos - m_pressPosition).length() >= kDragThreshold && m_dragTarget) {
            m_dragging = true;
            if (auto* h = handler<BeginDragHandler>(m_dragTarget)) h->onBeginDrag(e);
        }
        if (m_dragging)
            if (auto* h = handler<DragHandler>(m_dragTarget)) h->onDrag(e);
        m_lastPosition = pos;
        return;
    }
    // Released.
    const PointerEventData e{pos, pos - m_lastPosition, m_pressPosition, 0};
    if (m_dragging) {
        if (auto* h = handler<EndDragHandler>(m_dragTarget)) h->onEndDrag(e);
    } else if (auto* click = handler<PointerClickHandler>(m_clickTarget)) {
        // A click needs the release over the same element that was pressed.
        Graphic* hit = raycast(pos);
        if (hit && findHandler<PointerClickHandler>(&hit->gameObject()) == m_clickTarget.get()) click->onPointerClick(e);
    }
    endPress();
}

}  // namespace motor
