#include "engine/Engine.h"

namespace motor {

void registerEngineTypes() {
    registerWorldTypes();
    registerUiTypes();
    registerAnimTypes();
    registerAudioTypes();
    registerInputTypes();
}

void installEngineSystems(World& world) {
    // Input first: it is sampled at the start of each frame.
    installInputSystems(world);
    installUiSystems(world);
    installWorldSystems(world);
    installAnimSystems(world);
    installAudioSystems(world);
}

}  // namespace motor
