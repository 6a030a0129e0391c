#pragma once
// Every enabled particle effect of a world, stepped once a frame in the AfterUpdate phase with
// the scaled frame time (a paused game freezes them), and listed for the window backend.
#include <vector>

#include "engine/core/World.h"

namespace motor {

class ParticleSystem;

class ParticleWorld : public System {
public:
    static ParticleWorld& of(World& world);

    void add(ParticleSystem& system);
    void remove(ParticleSystem& system);
    const std::vector<ParticleSystem*>& systems() const { return m_systems; }

    // Every effect, one step of `deltaSeconds` (what the AfterUpdate phase does with the frame time).
    void simulate(double deltaSeconds);
    // An effect was played or threw dots: the next step looks at every effect again.
    void stirred() { m_allIdle = false; }
    void onPhase(World& world, FramePhase phase) override;

private:
    std::vector<ParticleSystem*> m_systems;
    // Every effect was idle at the end of the last step, and none joined, played or threw a dot
    // since: a step would change nothing (most frames of a kitchen).
    bool m_allIdle = false;
};

}  // namespace motor
