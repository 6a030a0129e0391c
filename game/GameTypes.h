#pragma once
// The game's part of start-up: its component and asset types join the engine's registry.
namespace zampira {

void registerGameTypes();

}  // namespace zampira
