#pragma once
// Evaluates every enabled animation player of a world once a frame, in the AfterUpdate phase,
// with the frame's scaled time. A player resting on its held frame is skipped until something
// it holds changes, a trigger is set or a state entered. A player that hides an object with a player of its own (an
// "active" track) leaves the list safely in the middle of the walk.
#include <vector>

#include "engine/core/World.h"

namespace motor {

class Animator;

class AnimationSystem : public System {
public:
    // The world's system, installed on first use.
    static AnimationSystem& of(World& world);

    void add(Animator& animator);
    void remove(Animator& animator);
    std::size_t size() const;

    // Every player, one frame of `deltaSeconds` (what the AfterUpdate phase does with the frame time).
    void evaluate(double deltaSeconds);
    void onPhase(World& world, FramePhase phase) override;

    // Bumped by every change of a thing that a resting player watches.
    std::uint64_t* watchedChanges() { return &m_watchedChanges; }

private:
    std::uint64_t m_watchedChanges = 0;
    std::vector<Animator*> m_animators;
    bool m_walking = false;
    bool m_holes = false;
};

}  // namespace motor
