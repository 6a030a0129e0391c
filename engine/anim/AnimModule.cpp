#include "engine/Engine.h"
#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

namespace motor {

void registerAnimTypes() {
    registerCoreAnimatedProperties();
    AnimationClip::registerType();
    AnimatorController::registerType();
    Animator::registerType();
}

void installAnimSystems(World& world) { AnimationSystem::of(world); }

}  // namespace motor
