// The properties of the world's and the interface's components that clips animate: the alpha
// of a sprite renderer, image or label, the sprite of a renderer or image, an image's fill.
#include "engine/anim/AnimatedProperty.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"

namespace motor {

namespace {
template <class T>
void setAlpha(T& c, float alpha) {
    Color color = c.color();
    color.a = alpha < 0.f ? 0.f : (alpha > 1.f ? 1.f : alpha);
    c.setColor(color);
}
template <class T>
void setSprite(T& c, const SpriteRef& sprite) {
    c.setSprite(sprite);
}
void setFill(Image& image, float amount) { image.setFillAmount(amount); }
}  // namespace

void registerComponentAnimatedProperties() {
    auto& props = AnimatedProperties::instance();
    props.addFloat<SpriteRenderer, &setAlpha<SpriteRenderer>>("alpha", "SpriteRenderer");
    props.addFloat<Image, &setAlpha<Image>>("alpha", "Image");
    props.addFloat<Text, &setAlpha<Text>>("alpha", "Text");
    props.addSprite<SpriteRenderer, &setSprite<SpriteRenderer>>("sprite", "SpriteRenderer");
    props.addSprite<Image, &setSprite<Image>>("sprite", "Image");
    props.addFloat<Image, &setFill>("fillAmount", "Image");
}

}  // namespace motor
