#pragma once
namespace Presentation::Kitchen {
// The kitchen scene's own pieces (the level's button row).
void registerKitchenTypes();
}  // namespace Presentation::Kitchen
