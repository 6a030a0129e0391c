/*
 * Turns SDL events into the engine's pointer events and window changes. The translator remembers
 * whether the left button is held and where the mouse last was, so it has to see events in the
 * order they came; the window mapping keeps no state. Losing focus matters to both: one cancels a
 * held mouse touch, the other reports the loss.
 */
#include "engine/backend/sdl/SdlEvents.h"

namespace motor::sdl {
namespace {
// Window units (top-left origin) to screen pixels (lower-left origin, y up).
Vec2 fromWindow(float x, float y, const PointerSpace& s) { return {x * s.scaleX, s.pixelHeight - y * s.scaleY}; }
// Fingers come normalised to 0..1 of the window.
Vec2 fromNormalised(float x, float y, const PointerSpace& s) { return {x * s.pixelWidth, s.pixelHeight - y * s.pixelHeight}; }
}  // namespace

std::optional<PointerEvent> PointerTranslator::translate(const SDL_Event& e, const PointerSpace& space) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Stored before the held check, so the pointer stays current even when no event is
            // returned. The y axis is turned over: in a 720 pixel high window at scale 1, a y of
            // 100 becomes 620.
            m_mousePosition = fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y), space);
            if (down == m_mouseHeld) return std::nullopt;  // a press we never saw released, or the reverse
            m_mouseHeld = down;
            return PointerEvent{PointerEvent::kMouseId, down ? PointerPhase::Began : PointerPhase::Ended, m_mousePosition, true};
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            m_mousePosition = fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), space);
            if (!m_mouseHeld) return std::nullopt;
            return PointerEvent{PointerEvent::kMouseId, PointerPhase::Moved, m_mousePosition, true};
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
            const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Began
                                       : e.type == SDL_FINGERUP ? PointerPhase::Ended
                                                                : PointerPhase::Moved;
            // A finger id is unique only on its device; fold the device in so two never clash.
            const std::int64_t id = (static_cast<std::int64_t>(e.tfinger.fingerId) & 0xFFFFFFFF) |
                                    (static_cast<std::int64_t>(e.tfinger.touchId & 0x7FFFFFFF) << 32);
            // The finger's low 32 bits sit below 31 bits of the device: finger 3 on device 2 gives
            // 2 * 4294967296 + 3 = 8589934595. Keeping only 31 device bits leaves the sign bit
            // clear, so the id is never negative.
            return PointerEvent{id, phase, fromNormalised(e.tfinger.x, e.tfinger.y, space), false};
        }
        case SDL_WINDOWEVENT:
            // A release outside the window is never seen: end the held mouse touch when it leaves focus.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && m_mouseHeld) {
                // Clearing this first means that a release arriving later matches the held state
                // and is dropped, so the touch does not end twice.
                m_mouseHeld = false;
                return PointerEvent{PointerEvent::kMouseId, PointerPhase::Canceled, m_mousePosition, true};
            }
            return std::nullopt;
        default: return std::nullopt;
    }
}

WindowChange windowChange(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: return WindowChange::Close;
        case SDL_APP_WILLENTERBACKGROUND: return WindowChange::Hidden;
        case SDL_APP_DIDENTERFOREGROUND: return WindowChange::Shown;
        // Only window events go on to the second switch; e.window holds nothing meaningful for
        // other types.
        case SDL_WINDOWEVENT: break;
        default: return WindowChange::None;
    }
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowChange::FocusGained;
        case SDL_WINDOWEVENT_FOCUS_LOST: return WindowChange::FocusLost;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return WindowChange::Hidden;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: return WindowChange::Shown;
        // SDL sends this for every size change, whether made by the user or by the program. The
        // separate resized event falls to None, so one change is not handled twice.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowChange::Resized;
        case SDL_WINDOWEVENT_CLOSE: return WindowChange::Close;
        default: return WindowChange::None;
    }
}

}  // namespace motor::sdl
