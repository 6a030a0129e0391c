#pragma once
// Draws a sprite at its object's transform, tinted by a colour (with alpha), in sorting
// order: higher orders are drawn later, on top. Equal orders draw in the order the renderers
// were enabled.
#include <cstdint>
#include <vector>

#include "engine/core/ChangeCount.h"
#include "engine/core/Component.h"
#include "engine/world/Sprite.h"

namespace motor {

class SpriteRenderer : public Component {
public:
    static void registerType();

    const SpriteRef& sprite() const { return m_sprite; }
    void setSprite(SpriteRef sprite) {
        m_sprite = std::move(sprite);
        m_changes.bump();
    }
    const Color& color() const { return m_color; }
    void setColor(Color color) {
        m_color = color;
        m_changes.bump();
    }
    // Counts the changes of the sprite and colour (see Transform::changeCount).
    std::uint32_t changeCount() const { return m_changes.value(); }
    ChangeCount& changes() { return m_changes; }
    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order);
    bool flipX() const { return m_flipX; }
    void setFlipX(bool flip) { m_flipX = flip; }
    bool flipY() const { return m_flipY; }
    void setFlipY(bool flip) { m_flipY = flip; }

    // World-space box around the drawn sprite (rotation and scale included). Without a
    // sprite: a zero-size box at the object's position.
    Bounds bounds() const;

    // Place in the draw list: sorting order, then this (the enable sequence). Larger is on top.
    std::uint64_t drawSequence() const { return m_sequence; }
    bool drawsAbove(const SpriteRenderer& other) const {
        return m_sortingOrder != other.m_sortingOrder ? m_sortingOrder > other.m_sortingOrder : m_sequence > other.m_sequence;
    }

    void onEnable() override;
    void onDisable() override;

private:
    friend class SpriteDrawList;
    SpriteRef m_sprite;
    Color m_color = Color::white();
    ChangeCount m_changes;
    int m_sortingOrder = 0;
    bool m_flipX = false;
    bool m_flipY = false;
    std::uint64_t m_sequence = 0;
    bool m_listed = false;
};

// Every enabled sprite renderer of a world, kept in draw order (back to front) as renderers
// are enabled, disabled or reordered: walking it each frame costs nothing and allocates nothing.
class SpriteDrawList {
public:
    static SpriteDrawList& of(World& world);
    // Back to front. Entries are enabled renderers on active objects; their sprite may be null.
    const std::vector<SpriteRenderer*>& renderers() const { return m_renderers; }

    void add(SpriteRenderer& r);
    void remove(SpriteRenderer& r);
    void reorder(SpriteRenderer& r);

private:
    std::vector<SpriteRenderer*> m_renderers;
    std::uint64_t m_nextSequence = 0;
};

}  // namespace motor
