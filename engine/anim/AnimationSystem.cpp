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
    if (std::find(m_animators.begin(), m_animators.end(), &animator) != m_animators.end()) return;
    m_animators.push_back(&animator);
    ++m_listChanges;
}

void AnimationSystem::remove(Animator& animator) {
    const auto it = std::find(m_animators.begin(), m_animators.end(), &animator);
    if (it == m_animators.end()) return;
    ++m_listChanges;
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

void AnimationSystem::walk(std::size_t from, double deltaSeconds, std::uint64_t& removals, bool collect) {
    // By index: a player enabled during the walk is appended and evaluated this frame too.
    // Only an evaluation can empty a handle (by hiding or destroying something), so the count
    // is read again after each one.
    for (std::size_t i = from; i < m_animators.size(); ++i) {
        Animator* a = m_animators[i];
        if (!a) continue;
        if (!a->resting(m_watchedChanges, removals)) {
            a->evaluate(deltaSeconds);
            removals = HandleTable::instance().removals();
        }
        if (collect && !a->resting(m_watchedChanges, removals)) m_awake.push_back(static_cast<std::uint32_t>(i));
    }
}

void AnimationSystem::evaluate(double deltaSeconds) {
    m_walking = true;
    std::uint64_t removals = HandleTable::instance().removals();
    const std::uint64_t start = stirs(removals);
    bool exact = true;  // m_awake lists exactly the players awake at the end of this walk
    if (m_awakeValid && start == m_awakeAt) {
        // Every player not listed rests still: the walk visits the listed ones, in order, as long
        // as no evaluation stirs anything; then it goes on through all the players after that one.
        std::size_t kept = 0;
        std::size_t k = 0;
        for (; k < m_awake.size(); ++k) {
            const std::uint32_t i = m_awake[k];
            Animator* a = m_animators[i];
            if (!a) continue;
            if (!a->resting(m_watchedChanges, removals)) {
                a->evaluate(deltaSeconds);
                removals = HandleTable::instance().removals();
                if (stirs(removals) != start) break;
            }
            if (!a->resting(m_watchedChanges, removals)) m_awake[kept++] = i;
        }
        if (k < m_awake.size()) {
            walk(m_awake[k] + std::size_t{1}, deltaSeconds, removals, false);
            exact = false;
        } else {
            m_awake.resize(kept);
        }
    } else {
        m_awake.clear();
        walk(0, deltaSeconds, removals, true);
    }
    m_walking = false;
    if (m_holes) {
        m_animators.erase(std::remove(m_animators.begin(), m_animators.end(), nullptr), m_animators.end());
        m_holes = false;
        ++m_listChanges;
    }
    // Found while nothing stirred: a stir in the walk may have woken a player already passed,
    // so the next walk looks at every one again.
    m_awakeAt = stirs(HandleTable::instance().removals());
    m_awakeValid = exact && m_awakeAt == start;
}

void AnimationSystem::onPhase(World&, FramePhase phase) {
    if (phase == FramePhase::AfterUpdate) evaluate(Time::deltaTimeExact());
}

}  // namespace motor
