#pragma once
// The map's part of start-up: the region map, the level spots, the bus and the start menu.
namespace Presentation {

void registerMapaTypes();

}  // namespace Presentation
