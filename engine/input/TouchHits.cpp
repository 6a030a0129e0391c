/*
 * Finds the world object under a touch by casting a ray from the main camera, and remembers the
 * answer for the rest of the frame. Both public queries go through hitOf, which indexes its
 * answers by touch position in Input, so they hold only while that order stands.
 */
#include "engine/input/TouchHits.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"

namespace motor {

TouchHits& TouchHits::of(World& world) {
    TouchHits& t = world.service<TouchHits>();
    t.m_world = &world;
    if (!t.m_input) t.m_input = &Input::of(world);  // a service lives as long as its world
    return t;
}

GameObject* TouchHits::objectUnder(int touchIndex) {
    if (touchIndex < 0 || touchIndex >= m_input->touchCount()) return nullptr;
    return hitOf(touchIndex);
}

bool TouchHits::beganOn(const GameObject& object) {
    const Input& input = *m_input;
    for (int i = 0; i < input.touchCount(); ++i) {
        if (input.touch(i).phase != TouchPhase::Began) continue;
        if (hitOf(i) == &object) return true;
    }
    return false;
}

GameObject* TouchHits::hitOf(int touchIndex) {
    if (m_frame != Time::frameCount()) {
        m_frame = Time::frameCount();
        // Clearing the flags is enough, since hitOf empties a stale hit before casting again.
        m_asked.fill(false);
    }
    const auto i = static_cast<std::size_t>(touchIndex);
    if (!m_asked[i]) {
        // Set before the cast, so a miss or an absent camera is remembered too.
        m_asked[i] = true;
        m_hits[i].reset();
        if (const Camera* camera = Camera::main(*m_world)) {
            const Ray ray = camera->screenPointToRay(m_input->touch(touchIndex).position);
            if (const RaycastHit2D hit = Physics2D::of(*m_world).raycast(ray.origin.xy(), ray.direction.xy()))
                m_hits[i] = hit.gameObject();
        }
    }
    return m_hits[i].get();
}

}  // namespace motor
