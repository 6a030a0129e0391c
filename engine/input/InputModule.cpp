#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace motor {

void registerInputTypes() {}

void installInputSystems(World& world) {
    // Scripted touches are fed first, so the touches of this frame include them.
    world.addSystem(FramePhase::Input, &ScriptedInput::of(world));
    world.addSystem(FramePhase::Input, &Input::of(world));
}

}  // namespace motor
