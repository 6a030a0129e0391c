#pragma once
// A horizontal slider from minValue (left) to maxValue (right). Pressing or dragging on it
// sets the value under the pointer; a change of value invokes onValueChanged with the new
// value. Its fill and handle elements (optional, authored as object paths) follow the value.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "engine/ui/PointerEvents.h"

namespace motor {

class RectTransform;

class Slider : public Component, public PointerDownHandler, public DragHandler {
public:
    static void registerType();

    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    void setRange(float minValue, float maxValue);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void setWholeNumbers(bool on);
    float value() const { return m_value; }
    // Clamped into the range (and rounded for whole numbers); notifies when it changed.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // 0..1 along the range.
    float normalizedValue() const;
    void setNormalizedValue(float t) { setValue(m_min + (m_max - m_min) * t); }
    bool interactable() const { return m_interactable; }
    void setInteractable(bool on) { m_interactable = on; }

    Notification<float> onValueChanged;

    void awake() override;
    // Children wake after their parent: the fill and handle are placed once all exist.
    void start() override { updateVisuals(); }
    void onPointerDown(const PointerEventData& e) override { setFromPointer(e.position); }
    void onDrag(const PointerEventData& e) override { setFromPointer(e.position); }

private:
    float constrain(float v) const;
    void setFromPointer(Vec2 screen);
    void updateVisuals();
    float m_min = 0.f;
    float m_max = 1.f;
    float m_value = 0.f;
    bool m_wholeNumbers = false;
    bool m_interactable = true;
    // Objects, not rectangles: an element authored with only an Image gets its rectangle on waking.
    Ref<GameObject> m_fillRect;
    Ref<GameObject> m_handleRect;
};

}  // namespace motor
