/*
 * Keeps the screen's size and safe area consistent and announces changes. Insets are turned into
 * an area by setSafeArea, which clamps it, and are kept aside so that setSize can derive the area
 * again.
 */
#include "engine/world/Screen.h"

#include "engine/core/World.h"

namespace motor {

Screen& Screen::of(World& world) { return world.service<Screen>(); }

void Screen::setSize(int width, int height) {
    m_width = width < 1 ? 1 : width;
    m_height = height < 1 ? 1 : height;
    if (m_hasInsets) setSafeAreaInsets(m_insets[0], m_insets[1], m_insets[2], m_insets[3]);
    changed();
}

void Screen::setSafeAreaInsets(float left, float top, float right, float bottom) {
    const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    setSafeArea({left, bottom, w - left - right, h - top - bottom});
    // Stored after setSafeArea, which clears m_hasInsets: an area set directly drops the insets,
    // while one made from insets keeps them for the next setSize.
    m_insets[0] = left;
    m_insets[1] = top;
    m_insets[2] = right;
    m_insets[3] = bottom;
    m_hasInsets = true;
}

Rect Screen::safeArea() const {
    if (!m_hasSafeArea) return {0.f, 0.f, static_cast<float>(m_width), static_cast<float>(m_height)};
    return m_safeArea;
}

void Screen::setSafeArea(Rect area) {
    // Clamp into the screen: a safe area is never larger than what can be drawn.
    const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    const float x0 = std::clamp(area.x, 0.f, w), y0 = std::clamp(area.y, 0.f, h);
    // The lower corner is the floor here, so an area wholly off the screen shrinks to zero size,
    // never negative.
    const float x1 = std::clamp(area.xMax(), x0, w), y1 = std::clamp(area.yMax(), y0, h);
    m_safeArea = Rect::fromMinMax({x0, y0}, {x1, y1});
    m_hasSafeArea = true;
    m_hasInsets = false;
    changed();
}

}  // namespace motor
