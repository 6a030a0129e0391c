/*
 * Registers the picture's authored fields and decides which points of its rectangle take the
 * pointer, down to the sprite's alpha when a threshold is set.
 */
#include "engine/ui/Image.h"

#include "engine/core/Registry.h"
#include "engine/ui/RectTransform.h"

namespace motor {

void Image::registerType() {
    auto& r = Registry::instance();
    r.enumeration<ImageType>("ImageType", {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}});
    r.enumeration<FillMethod>(
        "FillMethod",
        {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial360", FillMethod::Radial360}});
    r.component<Image>("Image")
        .field("sprite", &Image::m_sprite)
        .field("color", &Image::m_color)
        .field("raycastTarget", &Image::m_raycastTarget)
        .field("type", &Image::m_type)
        .field("fillMethod", &Image::m_fillMethod)
        .field("fillOrigin", &Image::m_fillOrigin)
        .field("fillClockwise", &Image::m_fillClockwise)
        .field("fillAmount", &Image::m_fillAmount, Range{0, 1})
        .field("preserveAspect", &Image::m_preserveAspect)
        .field("alphaHitThreshold", &Image::m_alphaHitThreshold, Range{0, 1});
}

void Image::setFillAmount(float amount) {
    m_fillAmount = amount < 0.f ? 0.f : (amount > 1.f ? 1.f : amount);
    // Counts as a change even when the clamped amount equals the previous one.
    m_changes.bump();
}

bool Image::hitTest(Vec2 screen) const {
    const Vec2 local = m_rect->screenToLocal(screen);
    const Rect r = m_rect->rect();
    if (!r.contains(local)) return false;
    if (m_alphaHitThreshold <= 0.f || !m_sprite) return true;
    // Maps the local point to 0..1 across the rectangle: with r.x = -50, width 100 and local.x =
    // 25, the first coordinate is 75 / 100 = 0.75. A zero width or height gives 0 instead of a
    // division by zero.
    const Vec2 uv{r.width != 0.f ? (local.x - r.x) / r.width : 0.f, r.height != 0.f ? (local.y - r.y) / r.height : 0.f};
    return m_sprite->alphaAt(uv) >= m_alphaHitThreshold;
}

}  // namespace motor
