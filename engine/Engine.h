#pragma once
// Bringing the engine up: every module registers its component and asset types, and
// installs the systems it runs each frame (input, animation, audio...).
namespace motor {

class World;

// Registers every engine type with the registry; safe to call more than once.
void registerEngineTypes();
// Installs the per-frame systems and services of every module into a world.
void installEngineSystems(World& world);

// Each module's part, defined in its own folder.
void registerWorldTypes();
void registerUiTypes();
void registerAnimTypes();
void registerAudioTypes();
void registerInputTypes();
void installWorldSystems(World& world);
void installUiSystems(World& world);
void installAnimSystems(World& world);
void installAudioSystems(World& world);
void installInputSystems(World& world);

}  // namespace motor
