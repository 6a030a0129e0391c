#include "engine/input/Input.h"

namespace motor {

Input::Input() {
    // Room for many events per frame, so steady frames never allocate.
    m_queue.reserve(64);
    m_later.reserve(64);
}

Input& Input::of(World& world) { return world.service<Input>(); }

const Touch& Input::touch(int index) const {
    static const Touch none{};
    return index >= 0 && index < m_count ? m_touches[static_cast<std::size_t>(index)] : none;
}

Touch* Input::find(int fingerId) {
    for (int i = 0; i < m_count; ++i)
        if (m_touches[static_cast<std::size_t>(i)].fingerId == fingerId) return &m_touches[static_cast<std::size_t>(i)];
    return nullptr;
}

void Input::removeTouch(int index) {
    for (int i = index; i + 1 < m_count; ++i) m_touches[static_cast<std::size_t>(i)] = m_touches[static_cast<std::size_t>(i + 1)];
    --m_count;
}

void Input::reset() {
    m_count = 0;
    m_queue.clear();
    m_later.clear();
    m_pressedThisFrame = m_held = m_releasedThisFrame = m_anyBegan = false;
}

bool Input::apply(const Event& e) {
    Touch* t = find(e.fingerId);
    switch (e.kind) {
        case EventKind::Began:
            if (t && t->isDown()) {  // a repeated begin: the finger simply is there
                t->position = e.position;
                return true;
            }
            if (t) return false;                      // the same finger ended this frame: begin again next frame
            if (m_count == kMaxTouches) return true;  // more fingers than a phone reports: ignored
            m_touches[static_cast<std::size_t>(m_count++)] = {e.fingerId, TouchPhase::Began, e.position, {}, e.position};
            return true;
        case EventKind::Moved:
            if (!t || !t->isDown()) return true;
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            t->position = e.position;
            return true;
        case EventKind::Ended:
        case EventKind::Canceled:
            if (!t || !t->isDown()) return true;
            if (t->phase == TouchPhase::Began) return false;  // let the frame see it begin first
            if (e.kind == EventKind::Ended) t->position = e.position;
            t->phase = e.kind == EventKind::Ended ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
    }
    return true;
}

void Input::applyFrame() {
    if (m_count == 0 && m_queue.empty()) {
        // No finger and nothing fed: most frames. None was held either (no touch was left).
        m_held = m_anyBegan = m_pressedThisFrame = m_releasedThisFrame = false;
        return;
    }
    applyEvents();
}

void Input::applyEvents() {
    const bool wasHeld = m_held;
    // Touches that ended last frame leave; the others stand still until an event moves them.
    for (int i = m_count - 1; i >= 0; --i) {
        Touch& t = m_touches[static_cast<std::size_t>(i)];
        if (!t.isDown()) {
            removeTouch(i);
            continue;
        }
        t.phase = TouchPhase::Stationary;
    }
    Vec2 before[kMaxTouches];
    for (int i = 0; i < m_count; ++i) before[i] = m_touches[static_cast<std::size_t>(i)].position;
    const int keptCount = m_count;

    m_later.clear();
    bool deferring = false;
    for (const Event& e : m_queue) {
        // Once one event of a finger waits, that finger's later events wait behind it.
        bool blocked = false;
        if (deferring)
            for (const Event& w : m_later)
                if (w.fingerId == e.fingerId) blocked = true;
        if (blocked || !apply(e)) {
            m_later.push_back(e);
            deferring = true;
        }
    }
    m_queue.swap(m_later);
    m_later.clear();

    for (int i = 0; i < m_count; ++i) {
        Touch& t = m_touches[static_cast<std::size_t>(i)];
        t.deltaPosition = i < keptCount ? t.position - before[i] : Vec2{};
        if (t.phase == TouchPhase::Stationary && (t.deltaPosition.x != 0.f || t.deltaPosition.y != 0.f))
            t.phase = TouchPhase::Moved;
    }

    const Touch* primary = nullptr;
    for (int i = 0; i < m_count && !primary; ++i)
        if (m_touches[static_cast<std::size_t>(i)].isDown()) primary = &m_touches[static_cast<std::size_t>(i)];
    if (!primary && m_count > 0) primary = &m_touches[0];  // the last position of a finger just lifted
    m_held = m_anyBegan = false;
    for (int i = 0; i < m_count; ++i) {
        m_held = m_held || m_touches[static_cast<std::size_t>(i)].isDown();
        m_anyBegan = m_anyBegan || m_touches[static_cast<std::size_t>(i)].phase == TouchPhase::Began;
    }
    m_pressedThisFrame = m_held && !wasHeld;
    m_releasedThisFrame = wasHeld && !m_held;
    if (primary) m_pointerPosition = primary->position;
}

}  // namespace motor
