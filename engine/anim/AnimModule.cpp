/*
 * Brings the animation module up: one call registers its animated properties and types, the other
 * asks for its per-world services.
 */
#include "engine/Engine.h"
#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleWorld.h"

namespace motor {

void registerAnimTypes() {
    registerCoreAnimatedProperties();
    registerComponentAnimatedProperties();
    AnimationClip::registerType();
    AnimatorController::registerType();
    Animator::registerType();
    ParticleSystem::registerType();
}

void installAnimSystems(World& world) {
    // The result is dropped on purpose: the first call creates the system and adds it to the
    // AfterUpdate phase.
    AnimationSystem::of(world);
    ParticleWorld::of(world);
}

}  // namespace motor
