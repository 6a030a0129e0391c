#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"

namespace motor {

AnimationSystem& AnimationSystem::of(World& world) {
    if (AnimationSystem* s = world.findService<AnimationSystem>()) return *s;
    AnimationSystem& s = world.service<AnimationSystem>();
    world.addSystem(FramePhase::AfterUpdate, &s);
    return s;
}

void AnimationSystem::add(Animator& animator) {
    if (std::find(m_animators.begin(), m_animators.end(), &animator) == m_animators.end()) m_animators.push_back(&animator);
}

void AnimationSystem::remove(Animator& animator) {
    const auto it = std::find(m_animators.begin(), m_animators.end(), &animator);
    if (it == m_animators.end()) return;
    if (m_walking) {
        *it = nullptr;  // closed up once the walk is over
        m_holes = true;
    } else {
        m_animators.erase(it);
    }
}

std::size_t AnimationSystem::size() const {
    return static_cast<std::size_t>(std::count_if(m_animators.begin(), m_animators.end(), [](Animator* a) { return a; }));
}

void AnimationSystem::evaluate(double deltaSeconds) {
    m_walking = true;
    // By index: a player enabled during the walk is appended and evaluated this frame too.
    // Only an evaluation can empty a handle (by hiding or destroying something), so the count
    // is read again after each one.
    std::uint64_t removals = HandleTable::instance().removals();
    for (std::size_t i = 0; i < m_animators.size(); ++i)
        if (Animator* a = m_animators[i]; a && !a->resting(m_watchedChanges, removals)) {
            a->evaluate(deltaSeconds);
            removals = HandleTable::instance().removals();
        }
    m_walking = false;
    if (m_holes) {
        m_animators.erase(std::remove(m_animators.begin(), m_animators.end(), nullptr), m_animators.end());
        m_holes = false;
    }
}

void AnimationSystem::onPhase(World&, FramePhase phase) {
    if (phase == FramePhase::AfterUpdate) evaluate(Time::deltaTimeExact());
}

}  // namespace motor
