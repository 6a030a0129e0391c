#include "engine/Engine.h"

namespace motor {

void registerInputTypes() {}
void installInputSystems(World&) {}

}  // namespace motor
