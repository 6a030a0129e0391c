#include "engine/ui/UiService.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Screen.h"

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
    s.attach(world);
    return s;
}

void UiService::attach(World& world) {
    if (m_world == &world) return;
    m_world = &world;
    // A world's services live as long as it does.
    m_screen = &Screen::of(world);
    m_input = &Input::of(world);
}

UiService::UiService() {
    m_drawList.reserve(256);
    m_canvases.reserve(8);
}

void UiService::addCanvas(Canvas& c) {
    if (std::find(m_canvases.begin(), m_canvases.end(), &c) != m_canvases.end()) return;
    c.world().markLayoutChanged();
    c.m_sequence = ++m_nextCanvasSequence;
    m_canvases.push_back(&c);
    canvasOrderChanged();
}

void UiService::removeCanvas(Canvas& c) {
    c.world().markLayoutChanged();
    std::erase(m_canvases, &c);
}

void UiService::forget(Graphic& g) { std::erase(m_drawList, &g); }

void UiService::canvasOrderChanged() {
    if (m_world) m_world->markLayoutChanged();
    std::stable_sort(m_canvases.begin(), m_canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() != b->sortingOrder() ? a->sortingOrder() < b->sortingOrder() : a->sequence() < b->sequence();
    });
}

void UiService::visit(GameObject& o, const RectTransform* parent, Vec2 parentSize) {
    if (!o.activeInHierarchy()) return;
    RectTransform* rt = o.getComponent<RectTransform>();
    Vec2 size = parentSize;
    if (rt) {
        // From now on a move of this element's Transform asks for the next pass (a canvas
        // root's turn or scale too: the pass puts those back on the screen).
        rt->transform().reportMovesTo(o.world().layoutRevisionCounter(), parent == nullptr);
        rt->applyLayout(parent, parentSize);
        size = rt->sizeIn(parent, parentSize);
        parent = rt;
        if (Graphic* g = rt->graphic(); g && g->isActiveAndEnabled()) m_drawList.push_back(g);
    }
    for (const auto& child : o.children()) visit(*child, parent, size);
}

void UiService::layout() {
    ++m_layoutPasses;
    m_drawList.clear();
    for (Canvas* c : m_canvases) {
        if (!c->isActiveAndEnabled()) continue;
        RectTransform* rt = c->gameObject().getComponent<RectTransform>();
        if (!rt || rt->parentRect()) continue;  // a canvas inside another is laid out as an element
        visit(c->gameObject(), nullptr, {});
    }
    // The pass's own writes to the Transforms bumped the revision: it is taken after them.
    if (m_world) {
        m_laidOutRevision = m_world->layoutRevision();
        m_laidOutScreen = m_screen->revision();
    }
}

bool UiService::laidOutFor(const World& world) const {
    return m_world == &world && m_layoutPasses != 0 && m_laidOutRevision == world.layoutRevision() &&
           m_laidOutScreen == m_screen->revision();
}

bool UiService::layoutIfChanged() {
    if (m_world && laidOutFor(*m_world)) return false;
    layout();
    return true;
}

Graphic* UiService::raycast(Vec2 screen) const {
    for (auto it = m_drawList.rbegin(); it != m_drawList.rend(); ++it) {
        Graphic* g = *it;
        if (g->raycastTarget() && g->isActiveAndEnabled() && g->hitTest(screen)) return g;
    }
    return nullptr;
}

void UiService::onPhase(World& world, FramePhase phase) {
    // Twice a frame, and most frames nothing moved and no finger is down: only compares here.
    if (laidOutFor(world) && (phase != FramePhase::Input || (m_input->touchCount() == 0 && !m_pressing))) return;
    phaseWork(world, phase);
}

void UiService::phaseWork(World& world, FramePhase phase) {
    if (m_world != &world) attach(world);
    if (!laidOutFor(world)) layout();
    if (phase == FramePhase::Input && (m_input->touchCount() > 0 || m_pressing)) dispatchPointers();
}

UiService::Press* UiService::pressOf(int fingerId) {
    for (Press& p : m_presses)
        if (p.fingerId == fingerId) return &p;
    return nullptr;
}

void UiService::dispatchPointers() {
    const Input& input = *m_input;
    if (input.touchCount() == 0 && !m_pressing) return;  // no finger down and none held: most frames
    for (Press& p : m_presses) p.seen = false;
    for (int i = 0; i < input.touchCount(); ++i) dispatchTouch(input.touch(i));
    // A finger that vanished without an end (the input was reset) takes its press with it.
    m_pressing = false;
    for (Press& p : m_presses) {
        if (p.fingerId >= 0 && !p.seen) p = Press{};
        m_pressing = m_pressing || p.fingerId >= 0;
    }
}

void UiService::dispatchTouch(const Touch& touch) {
    Press* press = pressOf(touch.fingerId);
    if (touch.phase == TouchPhase::Began) {
        if (!press) press = pressOf(-1);
        if (!press) return;  // more fingers than presses: cannot happen, Input keeps as many
        beginPress(*press, touch);
        press->seen = true;
        return;
    }
    if (!press) return;  // the finger began on nothing the interface follows, or before a reset
    press->seen = true;
    if (touch.isDown()) {
        movePress(*press, touch.position);
        return;
    }
    releasePress(*press, touch.position, touch.phase == TouchPhase::Canceled);
    *press = Press{};
}

void UiService::beginPress(Press& press, const Touch& touch) {
    press = Press{};
    press.fingerId = touch.fingerId;
    press.pressPosition = press.lastPosition = touch.position;
    Graphic* hit = raycast(touch.position);
    if (!hit) return;
    GameObject* o = &hit->gameObject();
    press.clickTarget = findHandler<PointerClickHandler>(o);
    Component* drag = findHandler<DragHandler>(o);
    if (!drag) drag = findHandler<BeginDragHandler>(o);
    press.dragTarget = drag;
    if (Component* down = findHandler<PointerDownHandler>(o)) {
        const PointerEventData e{touch.position, {}, touch.position, touch.fingerId};
        dynamic_cast<PointerDownHandler*>(down)->onPointerDown(e);
    }
}

void UiService::movePress(Press& press, Vec2 pos) {
    if (pos == press.lastPosition) return;
    const PointerEventData e{pos, pos - press.lastPosition, press.pressPosition, press.fingerId};
    if (!press.dragging && (pos - press.pressPosition).length() >= kDragThreshold && press.dragTarget) {
        press.dragging = true;
        if (auto* h = handler<BeginDragHandler>(press.dragTarget)) h->onBeginDrag(e);
    }
    if (press.dragging)
        if (auto* h = handler<DragHandler>(press.dragTarget)) h->onDrag(e);
    press.lastPosition = pos;
}

void UiService::releasePress(Press& press, Vec2 pos, bool canceled) {
    const PointerEventData e{pos, pos - press.lastPosition, press.pressPosition, press.fingerId};
    if (press.dragging) {
        if (auto* h = handler<EndDragHandler>(press.dragTarget)) h->onEndDrag(e);
        return;
    }
    // A finger the system took away clicks nothing.
    if (canceled) return;
    if (auto* click = handler<PointerClickHandler>(press.clickTarget)) {
        // A click needs the release over the same element that was pressed.
        Graphic* hit = raycast(pos);
        if (hit && findHandler<PointerClickHandler>(&hit->gameObject()) == press.clickTarget.get()) click->onPointerClick(e);
    }
}

}  // namespace motor
