/*
 * Computes an element's rectangle from its parent's size and writes the pivot's place into the
 * Transform, whose world matrix then converts between local and screen points. Sizes are worked
 * out on demand by walking up the parents to the root, where a canvas supplies its own size.
 * Setters go through relayout, which marks the layout as changed and runs applyLayout for this
 * element alone. applyLayout also compares the Transform with what it last wrote, so moves made by
 * hand flow back into the anchored position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace motor {

void RectTransform::registerType() {
    Registry::instance()
        .component<RectTransform>("RectTransform")
        .field("anchorMin", &RectTransform::m_anchorMin)
        .field("anchorMax", &RectTransform::m_anchorMax)
        .field("pivot", &RectTransform::m_pivot)
        .field("anchoredPosition", &RectTransform::m_anchoredPosition)
        .field("sizeDelta", &RectTransform::m_sizeDelta);
}

RectTransform* RectTransform::parentRect() const {
    const GameObject* parent = gameObject().parent();
    // While a parent has no known rectangle the lookup repeats on each call, since a Graphic or
    // Canvas on it may add one on waking.
    if (parent != m_parentObject || (parent && !m_parentRect)) {
        m_parentObject = parent;
        m_parentRect = parent ? parent->getComponent<RectTransform>() : nullptr;
    }
    return m_parentRect.get();
}

Canvas* RectTransform::rootCanvas() const {
    const RectTransform* r = this;
    for (const RectTransform* p = parentRect(); p; p = p->parentRect()) r = p;
    return r->m_canvas;
}

Vec2 RectTransform::parentSize() const {
    if (const RectTransform* p = parentRect()) return p->size();
    if (m_canvas) return m_canvas->canvasSize();
    return {};
}

Vec2 RectTransform::sizeIn(const RectTransform* parent, Vec2 ps) const {
    if (m_canvas && !parent) return m_canvas->canvasSize();
    // Anchors 0 and 1 in a parent 400 wide with a delta of -20 give 380. When both anchors are
    // equal the parent drops out and the delta is the size itself.
    return {ps.x * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x, ps.y * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y};
}

Vec2 RectTransform::size() const {
    const RectTransform* parent = parentRect();
    // sizeIn ignores the parent size for a root canvas, so zero is passed to save working it out.
    return sizeIn(parent, parent || !m_canvas ? parentSize() : Vec2{});
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    return {-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::offsetMin() const { return m_anchoredPosition - scale(m_sizeDelta, m_pivot); }
Vec2 RectTransform::offsetMax() const { return m_anchoredPosition + scale(m_sizeDelta, Vec2{1.f, 1.f} - m_pivot); }

void RectTransform::setOffsetMin(Vec2 v) {
    const Vec2 change = v - offsetMin();
    // Keeps the upper-right corner where it is. With pivot 0.5, raising the x offset by 10 shrinks
    // the delta by 10 and moves the pivot by 5: offsetMin gains 5 + 5, offsetMax gets 5 - 5.
    m_sizeDelta = m_sizeDelta - change;
    m_anchoredPosition = m_anchoredPosition + scale(change, Vec2{1.f, 1.f} - m_pivot);
    relayout();
}

void RectTransform::setOffsetMax(Vec2 v) {
    const Vec2 change = v - offsetMax();
    m_sizeDelta = m_sizeDelta + change;
    m_anchoredPosition = m_anchoredPosition + scale(change, m_pivot);
    relayout();
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    // Solves the sizeIn formula for the delta: for a width of 300 between anchors 0 and 1 in a
    // parent 400 wide, it becomes -100.
    const Vec2 ps = parentSize();
    if (axis == Axis::Horizontal)
        m_sizeDelta.x = size - ps.x * (m_anchorMax.x - m_anchorMin.x);
    else
        m_sizeDelta.y = size - ps.y * (m_anchorMax.y - m_anchorMin.y);
    relayout();
}

void RectTransform::setAnchoredPosition(Vec2 v) {
    m_anchoredPosition = v;
    relayout();
}

void RectTransform::applyLayout(const RectTransform* parent, Vec2 ps) {
    Transform& t = transform();
    if (m_canvas && !parent) {
        m_canvas->placeOnScreen(t);
        return;
    }
    // A move of the Transform made since the last layout moves the anchored position.
    if (m_hasWritten) {
        // This must come before the write below, which would erase a move made by hand. Before the
        // first layout there is nothing to compare with.
        const Vec3 now = t.localPosition();
        if (!(now == m_written)) {
            m_anchoredPosition.x += now.x - m_written.x;
            m_anchoredPosition.y += now.y - m_written.y;
        }
    }
    // Anchors count from the parent's lower-left corner but local positions from its pivot, and
    // parentMin bridges the two. A parent 400 wide with pivot 0.5 has -200; anchors 0 and 1 with
    // an own pivot of 0.5 add 200, leaving just the anchored position.
    Vec2 parentMin{};
    if (parent) parentMin = {-parent->m_pivot.x * ps.x, -parent->m_pivot.y * ps.y};
    const Vec3 local{parentMin.x + ps.x * (m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x) + m_anchoredPosition.x,
                     parentMin.y + ps.y * (m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y) + m_anchoredPosition.y,
                     t.localPosition().z};
    t.setLocalPosition(local);
    m_written = local;
    m_hasWritten = true;
}

// Setters lay the element out at once, so its Transform reads right in the same frame;
// its children follow at the next layout pass.
void RectTransform::relayout() {
    world().markLayoutChanged();
    applyLayout(parentRect(), parentSize());
}

void RectTransform::screenCorners(Vec2 out[4]) const {
    const Rect r = rect();
    const Affine2D m = transform().worldMatrix();
    const Vec2 local[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (int i = 0; i < 4; ++i) out[i] = m.apply(local[i]).xy();
}

Vec2 RectTransform::screenCenter() const { return transform().worldMatrix().apply(rect().center()).xy(); }

Vec2 RectTransform::screenToLocal(Vec2 screen) const { return transform().worldMatrix().inverse().apply(screen).xy(); }

bool RectTransform::containsScreenPoint(Vec2 screen) const { return rect().contains(screenToLocal(screen)); }

}  // namespace motor
