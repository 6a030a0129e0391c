/*
 * Sets a named trigger on an object's Animator; true means an Animator was found, not that it
 * knows the trigger.
 */
#include "Presentation/Manager/AnimacionTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Presentation {

bool DispararTrigger(motor::GameObject& objeto, std::string_view trigger) {
    motor::Animator* animacion = objeto.getComponent<motor::Animator>();
    if (!animacion) return false;
    animacion->setTrigger(trigger);
    return true;
}

}  // namespace Presentation
