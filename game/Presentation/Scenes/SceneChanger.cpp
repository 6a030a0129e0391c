/*
 * Runs a scene change as a sequence: trigger, wait, load. The world's scene name is remembered as
 * the origin only after the load is accepted, so a refused name leaves the earlier origin in
 * place.
 */
#include "Presentation/Scenes/SceneChanger.h"

#include <utility>

#include "Presentation/Scenes/VolverAOrigen.h"
#include "engine/anim/Animator.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace Presentation {

void SceneChanger::registerType() {
    motor::Registry::instance()
        .component<SceneChanger>("SceneChanger")
        .field("transition", &SceneChanger::transition)
        .operation("ChangeScene", &SceneChanger::ChangeScene);
}

// The name is moved into the sequence, which must own it throughout the wait.
void SceneChanger::ChangeScene(std::string sceneName) { startSequence(CambiarEscena(std::move(sceneName))); }

motor::Sequence SceneChanger::CambiarEscena(std::string sceneName) {
    if (transition) transition->setTrigger("Start");
    co_await motor::waitSeconds(kSegundosTransicion);
    // A name the game does not hold is refused, and reported, by the engine.
    if (world().loadScene(sceneName)) RecordarEscenaDeOrigen(world().sceneName());
}

}  // namespace Presentation
