#pragma once
// The screen as the game reads it: its size and safe area in pixels, and the frame pacing
// the game asks for. The window backend keeps it up to date; headless runs set it.
//
// Screen coordinates are pixels with the origin at the lower-left corner and y up (the
// window backend flips its window's top-left y when it feeds touches and draws).
#include <cstdint>

#include "engine/core/RestingList.h"
#include "engine/world/Geometry.h"

namespace motor {

class World;

class Screen {
public:
    // The world's screen (one per world); 1280 x 720, the reference screen, until set.
    static Screen& of(World& world);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Vec2 size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    // A size below one pixel is taken as one, so aspects and scales stay finite.
    void setSize(int width, int height);

    // The part of the screen clear of notches and rounded corners; the whole screen until set.
    Rect safeArea() const;
    void setSafeArea(Rect area);
    void clearSafeArea() {
        m_hasSafeArea = false;
        m_hasInsets = false;
    }
    // The safe area as insets from each edge, in pixels: it follows every later change of size
    // (a rotated phone keeps its notch's inset on the side it is on now).
    void setSafeAreaInsets(float left, float top, float right, float bottom);

    // Frame pacing the game asks for; the window backend honours them.
    // vSyncCount: 0 off, 1 every refresh, 2 every second refresh. targetFrameRate: -1 platform default.
    int vSyncCount() const { return m_vSyncCount; }
    void setVSyncCount(int count) { m_vSyncCount = count < 0 ? 0 : count; }
    int targetFrameRate() const { return m_targetFrameRate; }
    void setTargetFrameRate(int fps) { m_targetFrameRate = fps <= 0 ? -1 : fps; }

    // Bumped on every size or safe-area change, so layout and backends notice cheaply.
    std::uint32_t revision() const { return m_revision; }
    // A component that only follows the screen rests from the frame walks until the next change
    // of size or safe area, which brings it back (in that frame, while its walk is still ahead).
    void restUntilChanged(Component& c) { m_resting.add(c); }

private:
    void changed() {
        ++m_revision;
        m_resting.resumeAll();
    }
    int m_width = 1280;
    int m_height = 720;
    Rect m_safeArea{};
    bool m_hasSafeArea = false;
    bool m_hasInsets = false;
    float m_insets[4] = {0.f, 0.f, 0.f, 0.f};  // left, top, right, bottom
    int m_vSyncCount = 1;
    int m_targetFrameRate = -1;
    std::uint32_t m_revision = 0;
    RestingList m_resting;
};

}  // namespace motor
