#pragma once
// Evaluates every enabled animation player of a world once a frame, in the AfterUpdate phase,
// with the frame's scaled time. A player resting on its held frame is skipped until something
// it holds changes, a trigger is set or a state entered; while nothing that could wake one
// happened, the frame does not even look at the resting ones (a kitchen's buttons and dishes
// rest; the steam plays). A player that hides an object with a player of its own (an "active"
// track) leaves the list safely in the middle of the walk.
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
    // A resting player was woken (a trigger, a state entered, a bind, a switch-off).
    void playerWoke() { ++m_wakes; }

private:
    // What can end a player's rest, in one number: the sum of counts that only grow (watched
    // changes, emptied handles, wakes, changes of the list) stays the same only while none of
    // them moved, and then a player resting when the last walk ended rests still.
    std::uint64_t stirs(std::uint64_t removals) const { return m_watchedChanges + removals + m_wakes + m_listChanges; }
    // Every player from index `from` on, in order; `awake` collects those not resting after it.
    void walk(std::size_t from, double deltaSeconds, std::uint64_t& removals, bool collect);

    std::uint64_t m_watchedChanges = 0;
    std::uint64_t m_wakes = 0;
    std::uint64_t m_listChanges = 0;  // players added or removed, holes closed
    std::vector<Animator*> m_animators;
    // The indices of the players not resting when the last walk ended, in walk order; valid
    // while the stirs stay those the walk ended with (the frame then looks only at these).
    std::vector<std::uint32_t> m_awake;
    bool m_awakeValid = false;
    std::uint64_t m_awakeAt = 0;
    bool m_walking = false;
    bool m_holes = false;
};

}  // namespace motor
