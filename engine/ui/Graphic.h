#pragma once
// What an interface element draws: a picture (Image) or a label (Text). A graphic that is a
// raycast target takes the pointer: it receives pointer events and covers the world behind it.
#include <cstdint>

#include "engine/core/ChangeCount.h"
#include "engine/core/Component.h"
#include "engine/world/Geometry.h"

namespace motor {

class RectTransform;
class Canvas;

enum class GraphicKind { Image, Text };

class Graphic : public Component {
public:
    virtual GraphicKind kind() const = 0;

    const Color& color() const { return m_color; }
    void setColor(Color c) {
        m_color = c;
        m_changes.bump();
    }
    // Counts the changes of what an animation may hold: colour, picture, fill (see
    // Transform::changeCount).
    std::uint32_t changeCount() const { return m_changes.value(); }
    ChangeCount& changes() { return m_changes; }
    bool raycastTarget() const { return m_raycastTarget; }
    void setRaycastTarget(bool on) { m_raycastTarget = on; }
    // A multiplier the element's own controls apply (a disabled button greys out).
    const Color& tint() const { return m_tint; }
    void setTint(Color c) { m_tint = c; }
    // Colour times tint: what the backend draws.
    Color drawColor() const { return {m_color.r * m_tint.r, m_color.g * m_tint.g, m_color.b * m_tint.b, m_color.a * m_tint.a}; }

    RectTransform& rectTransform() const { return *m_rect; }
    // Does the pointer at this screen point land on this graphic?
    virtual bool hitTest(Vec2 screen) const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

protected:
    Color m_color = Color::white();
    bool m_raycastTarget = true;
    Color m_tint = Color::white();
    RectTransform* m_rect = nullptr;
    ChangeCount m_changes;
};

}  // namespace motor
