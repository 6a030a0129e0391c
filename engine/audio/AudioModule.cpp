#include "engine/Engine.h"

namespace motor {

void registerAudioTypes() {}
void installAudioSystems(World&) {}

}  // namespace motor
