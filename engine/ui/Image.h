#pragma once
// A picture on the interface: a sprite stretched over its rectangle (or the plain colour
// without one), tinted, optionally filled only in part (a clock, a patience bar), and hit
// only where its picture is opaque enough once alphaHitThreshold is above zero.
#include "engine/ui/Graphic.h"
#include "engine/world/Sprite.h"

namespace motor {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    static void registerType();
    GraphicKind kind() const override { return GraphicKind::Image; }

    const SpriteRef& sprite() const { return m_sprite; }
    void setSprite(SpriteRef s) {
        m_sprite = std::move(s);
        m_changes.bump();
    }
    ImageType type() const { return m_type; }
    void setType(ImageType t) { m_type = t; }
    FillMethod fillMethod() const { return m_fillMethod; }
    void setFillMethod(FillMethod m) { m_fillMethod = m; }
    // 0 starts the fill at the left (horizontal), bottom (vertical) or top (radial).
    int fillOrigin() const { return m_fillOrigin; }
    bool fillClockwise() const { return m_fillClockwise; }
    // 0..1; drawn only for a Filled image.
    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount);
    bool preserveAspect() const { return m_preserveAspect; }

    // 0: the whole rectangle takes the pointer. Above: only where the picture's alpha is at
    // least this much (the sprite's coarse mask; headless, a sprite is opaque everywhere).
    float alphaHitThreshold() const { return m_alphaHitThreshold; }
    void setAlphaHitThreshold(float t) { m_alphaHitThreshold = t; }

    bool hitTest(Vec2 screen) const override;

private:
    SpriteRef m_sprite;
    ImageType m_type = ImageType::Simple;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    float m_fillAmount = 1.f;
    bool m_preserveAspect = false;
    float m_alphaHitThreshold = 0.f;
};

}  // namespace motor
