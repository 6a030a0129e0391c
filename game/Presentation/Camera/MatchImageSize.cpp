/*
 * Finds its image and rectangle once in awake, then compares the sprite's shape with the parent's
 * in lateUpdate and resizes the rectangle when the result differs. A missing sprite, or a side of
 * zero or less, leaves the size as it was and keeps the divisions below valid.
 */
#include "Presentation/Camera/MatchImageSize.h"

#include "engine/core/Registry.h"
#include "engine/world/Sprite.h"

void MatchImageSize::registerType() { motor::Registry::instance().component<MatchImageSize>("MatchImageSize"); }

void MatchImageSize::awake() {
    image = motor::Ref<motor::Image>(gameObject().getComponent<motor::Image>());
    rectTransform = motor::Ref<motor::RectTransform>(gameObject().getComponent<motor::RectTransform>());
}

void MatchImageSize::lateUpdate() {
    motor::RectTransform* rt = rectTransform.get();
    const motor::Image* img = image.get();
    if (!rt || !img || !img->sprite()) return;
    const motor::Rect& px = img->sprite()->rect();
    const motor::Vec2 parent = rt->parentSize();
    if (px.width <= 0.f || px.height <= 0.f || parent.x <= 0.f || parent.y <= 0.f) return;
    // A 200 by 100 sprite gives a = 2; in a 300 by 300 parent it is the wider shape, so the width
    // fills to 300 and the height becomes 150.
    const float a = px.width / px.height;
    const float w = a > parent.x / parent.y ? parent.x : parent.y * a;
    const float h = a > parent.x / parent.y ? parent.x / a : parent.y;
    const motor::Vec2 now = rt->size();
    if (now.x == w && now.y == h) return;
    rt->setSizeWithCurrentAnchors(motor::RectTransform::Axis::Horizontal, w);
    rt->setSizeWithCurrentAnchors(motor::RectTransform::Axis::Vertical, h);
}
