#include "engine/Engine.h"

namespace motor {

void registerUiTypes() {}
void installUiSystems(World&) {}

}  // namespace motor
