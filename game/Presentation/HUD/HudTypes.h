#pragma once
// The upgrade components' part of start-up.
namespace Presentation::HUD {

void registerHudTypes();

}  // namespace Presentation::HUD
