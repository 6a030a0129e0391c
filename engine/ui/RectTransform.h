#pragma once
// The rectangle of an interface element, laid out inside its parent's rectangle:
// anchors (0..1 of the parent), a pivot (0..1 of itself), an anchored position (the pivot's
// offset from the anchor point) and a size delta (the size beyond the anchors' span). The
// object's own Transform keeps its local rotation and scale; the layout writes its local
// position, so transform().position() of an element on a canvas is its pivot in screen
// pixels. Moving the Transform by hand moves the anchored position the same amount.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/world/Geometry.h"

namespace motor {

class Canvas;
class Graphic;

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    static void registerType();

    const Vec2& anchorMin() const { return m_anchorMin; }
    void setAnchorMin(Vec2 v) {
        m_anchorMin = v;
        relayout();
    }
    const Vec2& anchorMax() const { return m_anchorMax; }
    void setAnchorMax(Vec2 v) {
        m_anchorMax = v;
        relayout();
    }
    const Vec2& pivot() const { return m_pivot; }
    void setPivot(Vec2 v) {
        m_pivot = v;
        relayout();
    }
    const Vec2& anchoredPosition() const { return m_anchoredPosition; }
    void setAnchoredPosition(Vec2 v);
    const Vec2& sizeDelta() const { return m_sizeDelta; }
    void setSizeDelta(Vec2 v) {
        m_sizeDelta = v;
        relayout();
    }

    // The lower-left and upper-right corners' offsets from their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);
    // Sets the rectangle's size along one axis, keeping its anchors (the size delta changes).
    void setSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in its own space, around the pivot (x, y is its lower-left corner).
    Rect rect() const;
    Vec2 size() const;
    // The rectangle of the parent element, or of the screen (over the canvas scale) for a
    // canvas; zero for an element outside any canvas.
    Vec2 parentSize() const;
    RectTransform* parentRect() const;
    // The canvas at the root of this element's tree, or null.
    Canvas* rootCanvas() const;

    // Screen pixels of the four corners: lower-left, upper-left, upper-right, lower-right.
    void screenCorners(Vec2 out[4]) const;
    Vec2 screenCenter() const;
    bool containsScreenPoint(Vec2 screen) const;
    // A screen point in the rectangle's own space (around the pivot).
    Vec2 screenToLocal(Vec2 screen) const;

    // The element's picture or label, if it has one.
    Graphic* graphic() const { return m_graphic; }

    // Internal: the layout pass (parent known), and the on-demand form.
    void applyLayout(const RectTransform* parent, Vec2 parentSize);
    void relayout();
    // The size inside a parent of that size (the canvas: the canvas's own size).
    Vec2 sizeIn(const RectTransform* parent, Vec2 parentSize) const;

private:
    friend class Graphic;
    friend class Canvas;
    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_anchoredPosition{};
    Vec2 m_sizeDelta{100.f, 100.f};
    Graphic* m_graphic = nullptr;
    Canvas* m_canvas = nullptr;  // a Canvas on this same object
    // What the layout last wrote into the Transform, to notice moves made by hand.
    Vec3 m_written{};
    bool m_hasWritten = false;
    // The parent's rectangle, looked up again when the parent object changes.
    mutable const void* m_parentObject = nullptr;
    mutable Ref<RectTransform> m_parentRect;
};

}  // namespace motor
