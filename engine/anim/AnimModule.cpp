#include "engine/Engine.h"

namespace motor {

void registerAnimTypes() {}
void installAnimSystems(World&) {}

}  // namespace motor
