#include "engine/Engine.h"

namespace motor {

void registerWorldTypes() {}
void installWorldSystems(World&) {}

}  // namespace motor
