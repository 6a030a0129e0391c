#pragma once
// The scene changes' and the game start's part of start-up.
namespace Presentation {

void registerScenesTypes();

}  // namespace Presentation
