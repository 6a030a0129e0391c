/*
 * Keeps a value inside its range and shows it by moving the anchors of the fill and handle
 * elements. Pointer input becomes a fraction of the slider's width, then a value, and goes through
 * setValue like a scripted change. That path constrains the value, updates the visuals and
 * notifies, in that order; setValueWithoutNotify and awake leave out the notification.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/RectTransform.h"

namespace motor {

void Slider::registerType() {
    Registry::instance()
        .component<Slider>("Slider")
        .field("minValue", &Slider::m_min)
        .field("maxValue", &Slider::m_max)
        .field("value", &Slider::m_value)
        .field("wholeNumbers", &Slider::m_wholeNumbers)
        .field("interactable", &Slider::m_interactable)
        .field("fillRect", &Slider::m_fillRect)
        .field("handleRect", &Slider::m_handleRect)
        .field("onValueChanged", &Slider::onValueChanged)
        .operation("SetValue", &Slider::setValue);
}

float Slider::constrain(float v) const {
    // std::clamp would let NaN through, so a value that is not finite falls back to m_min.
    if (!std::isfinite(v)) v = m_min;
    // std::clamp requires its lower bound first, and minValue may be the larger of the two.
    const float lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    v = std::clamp(v, lo, hi);
    return m_wholeNumbers ? std::round(v) : v;
}

void Slider::awake() {
    // Authored values are brought into range without notifying: nothing changed yet.
    m_value = constrain(m_value);
    updateVisuals();
}

void Slider::setRange(float minValue, float maxValue) {
    m_min = minValue;
    m_max = maxValue;
    setValue(m_value);
}

void Slider::setWholeNumbers(bool on) {
    m_wholeNumbers = on;
    setValue(m_value);
}

void Slider::setValue(float v) {
    const float next = constrain(v);
    if (next == m_value) return;
    // Stored before listeners run, so one that reads value() sees the new number and one that sets
    // it again stops at the equality check.
    m_value = next;
    updateVisuals();
    onValueChanged.invoke(m_value);
}

void Slider::setValueWithoutNotify(float v) {
    m_value = constrain(v);
    updateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: min 10, max 0 and value 4 give -6
    // / -10 = 0.6.
    if (m_max == m_min) return 0.f;
    return std::clamp((m_value - m_min) / (m_max - m_min), 0.f, 1.f);
}

void Slider::setFromPointer(Vec2 screen) {
    if (!m_interactable || !isActiveAndEnabled()) return;
    const RectTransform* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->rect();
    if (r.width <= 0.f) return;
    const Vec2 local = rt->screenToLocal(screen);
    // With r.x = -100, width 200 and local.x = 50 the fraction is 0.75; a drag past either end
    // holds that end.
    setNormalizedValue(std::clamp((local.x - r.x) / r.width, 0.f, 1.f));
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    const auto rectOf = [](const Ref<GameObject>& o) { return o ? o->getComponent<RectTransform>() : nullptr; };
    if (RectTransform* fill = rectOf(m_fillRect)) {
        // Vertical anchors stay as authored. At t = 0.25 the fill's anchors span the left quarter
        // of its parent, while the handle's coincide there, so its width does not depend on the
        // value.
        fill->setAnchorMin({0.f, fill->anchorMin().y});
        fill->setAnchorMax({t, fill->anchorMax().y});
    }
    if (RectTransform* handle = rectOf(m_handleRect)) {
        handle->setAnchorMin({t, handle->anchorMin().y});
        handle->setAnchorMax({t, handle->anchorMax().y});
    }
}

}  // namespace motor
