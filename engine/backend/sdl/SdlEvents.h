#pragma once
// SDL's events as the engine reads them. Fingers become touches; the mouse becomes the one
// touch (began on press, moved while held, ended on release) and the pointer. Events SDL
// makes up from the other kind (a mouse event from a finger, a finger from the mouse) are
// dropped, so one tap is handled once whatever the platform's hints do.
#include <optional>

#include "engine/backend/PointerEvent.h"
#include "engine/backend/sdl/SdlHandles.h"

namespace motor::sdl {

// How window coordinates map to the drawable: its size in pixels and pixels per window unit.
struct PointerSpace {
    float pixelWidth = 1280.f, pixelHeight = 720.f;
    float scaleX = 1.f, scaleY = 1.f;
};

class PointerTranslator {
public:
    // The engine's pointer event for an SDL event, if it is one; synthetic events give none.
    std::optional<PointerEvent> translate(const SDL_Event& e, const PointerSpace& space);
    bool mouseHeld() const { return m_mouseHeld; }
    // The mouse's last position (the pointer, even when no button is held).
    Vec2 mousePosition() const { return m_mousePosition; }

private:
    bool m_mouseHeld = false;
    Vec2 m_mousePosition{};
};

// What a window event means for the app.
enum class WindowChange { None, FocusGained, FocusLost, Hidden, Shown, Resized, Close };
WindowChange windowChange(const SDL_Event& e);

}  // namespace motor::sdl
