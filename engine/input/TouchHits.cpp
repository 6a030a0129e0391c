#include "engine/input/TouchHits.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"

namespace motor {

TouchHits& TouchHits::of(World& world) {
    TouchHits& t = world.service<TouchHits>();
    t.m_world = &world;
    return t;
}

GameObject* TouchHits::objectUnder(int touchIndex) {
    const Input& input = Input::of(*m_world);
    if (touchIndex < 0 || touchIndex >= input.touchCount()) return nullptr;
    if (m_frame != Time::frameCount()) {
        m_frame = Time::frameCount();
        m_asked.fill(false);
    }
    const auto i = static_cast<std::size_t>(touchIndex);
    if (!m_asked[i]) {
        m_asked[i] = true;
        m_hits[i].reset();
        if (const Camera* camera = Camera::main(*m_world)) {
            const Ray ray = camera->screenPointToRay(input.touch(touchIndex).position);
            if (const RaycastHit2D hit = Physics2D::of(*m_world).raycast(ray.origin.xy(), ray.direction.xy()))
                m_hits[i] = hit.gameObject();
        }
    }
    return m_hits[i].get();
}

}  // namespace motor
