#include "Presentation/Manager/AnimacionTrigger.h"

#include "engine/core/GameObject.h"

namespace Presentation {

// The engine's animation player is not part of the build yet: until it is, no object has one.
bool DispararTrigger(motor::GameObject& objeto, std::string_view trigger) {
    (void)objeto;
    (void)trigger;
    return false;
}

}  // namespace Presentation
