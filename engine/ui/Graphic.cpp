/*
 * Gives a drawable element its RectTransform on waking and links the two while enabled, so the
 * rectangle can lead back to what it shows.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

namespace motor {

void Graphic::awake() {
    m_rect = gameObject().getComponent<RectTransform>();
    if (!m_rect) m_rect = gameObject().addComponent<RectTransform>();
}

void Graphic::onEnable() {
    // A graphic already linked keeps its place, and onDisable clears the link only for its holder.
    if (!m_rect->m_graphic) m_rect->m_graphic = this;
}

void Graphic::onDisable() {
    if (m_rect->m_graphic == this) m_rect->m_graphic = nullptr;
    UiService::of(world()).forget(*this);
}

bool Graphic::hitTest(Vec2 screen) const { return m_rect->containsScreenPoint(screen); }

}  // namespace motor
