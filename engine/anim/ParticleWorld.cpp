/*
 * Steps a world's enabled particle effects each frame and skips the whole round while all of them
 * rest.
 */
#include "engine/anim/ParticleWorld.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"

namespace motor {

ParticleWorld& ParticleWorld::of(World& world) {
    if (ParticleWorld* s = world.findService<ParticleWorld>()) return *s;
    // Reached on first use, so the service is registered as a system once and effects are not
    // stepped twice a frame.
    ParticleWorld& s = world.service<ParticleWorld>();
    world.addSystem(FramePhase::AfterUpdate, &s);
    return s;
}

void ParticleWorld::add(ParticleSystem& system) {
    m_allIdle = false;
    if (std::find(m_systems.begin(), m_systems.end(), &system) == m_systems.end()) m_systems.push_back(&system);
}

void ParticleWorld::remove(ParticleSystem& system) {
    m_systems.erase(std::remove(m_systems.begin(), m_systems.end(), &system), m_systems.end());
}

void ParticleWorld::simulate(double deltaSeconds) {
    if (m_allIdle) return;
    bool allIdle = true;
    for (ParticleSystem* s : m_systems) {
        if (!s->idle()) s->simulate(deltaSeconds);
        allIdle = allIdle && s->idle();
    }
    // This overwrites any stirred() from effects that emitted during the loop; asking idle() after
    // each step has already counted them.
    m_allIdle = allIdle;
}

void ParticleWorld::onPhase(World&, FramePhase phase) {
    if (phase == FramePhase::AfterUpdate) simulate(Time::deltaTimeExact());
}

}  // namespace motor
