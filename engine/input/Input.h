#pragma once
// Touches and the primary pointer as the game reads them during a frame.
//
// The window backend (and scripted input) feed raw events at any time; they are applied
// together at the Input phase of the next step, so every component sees the same touches
// for the whole frame. A touch that begins and ends before a frame applies it still shows
// its Began phase in one frame and its Ended phase in the next: a quick tap is never lost.
//
// The primary pointer is the first touch down: "pressed this frame" when a touch begins
// while none was down, "held" while any is down. On desktop the backend feeds the mouse as
// one touch, so a tap is handled once whichever device made it.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/World.h"
#include "engine/world/Geometry.h"

namespace motor {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    TouchPhase phase = TouchPhase::Ended;
    Vec2 position{};       // screen pixels, lower-left origin
    Vec2 deltaPosition{};  // since the previous frame
    Vec2 startPosition{};  // where it began
    bool isDown() const { return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary; }
};

class Input : public System {
public:
    static constexpr int kMaxTouches = 10;

    static Input& of(World& world);

    // Touches of this frame, in the order they began; ended ones stay for the frame they end in.
    int touchCount() const { return m_count; }
    // Out of range: an ended touch with finger id -1.
    const Touch& touch(int index) const;
    const Touch* firstTouch() const { return m_count > 0 ? &m_touches[0] : nullptr; }
    // Did any touch begin this frame? (Most frames none does: tap readers ask this first.)
    bool anyTouchBegan() const { return m_anyBegan; }

    bool pointerPressedThisFrame() const { return m_pressedThisFrame; }
    bool pointerHeld() const { return m_held; }
    bool pointerReleasedThisFrame() const { return m_releasedThisFrame; }
    Vec2 pointerPosition() const { return m_pointerPosition; }

    // ---- the feed (backend, scripted input); applied at the next Input phase.
    void feedBegan(int fingerId, Vec2 position) { push(EventKind::Began, fingerId, position); }
    void feedMoved(int fingerId, Vec2 position) { push(EventKind::Moved, fingerId, position); }
    void feedEnded(int fingerId, Vec2 position) { push(EventKind::Ended, fingerId, position); }
    // The system took the touch away (a call, the app leaving the screen).
    void feedCanceled(int fingerId) { push(EventKind::Canceled, fingerId, {}); }
    std::size_t pendingEvents() const { return m_queue.size(); }

    // Applies what was fed since the last frame. Called by the world at the Input phase.
    void applyFrame();
    void onPhase(World& world, FramePhase phase) override {
        if (phase != FramePhase::Input) return;
        applyFrame();
        if (m_anyBegan) world.wakeTouchReaders();
    }
    // Forgets every touch and pending event (a scene change does not need it; tests do).
    void reset();

    Input();

private:
    enum class EventKind : std::uint8_t { Began, Moved, Ended, Canceled };
    struct Event {
        EventKind kind;
        int fingerId;
        Vec2 position;
    };
    void push(EventKind kind, int fingerId, Vec2 position) { m_queue.push_back({kind, fingerId, position}); }
    Touch* find(int fingerId);
    // False when the event must wait for the next frame.
    bool apply(const Event& e);
    void removeTouch(int index);
    // applyFrame's work in a frame with a finger down or something fed.
    [[gnu::noinline]] void applyEvents();

    std::array<Touch, kMaxTouches> m_touches{};
    int m_count = 0;
    std::vector<Event> m_queue;
    std::vector<Event> m_later;
    bool m_pressedThisFrame = false;
    bool m_held = false;
    bool m_releasedThisFrame = false;
    bool m_anyBegan = false;
    Vec2 m_pointerPosition{};
};

}  // namespace motor
