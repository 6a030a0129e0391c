#pragma once
// Every scene change of the game: the transition overlay's trigger "Start", one second of
// scaled game time, then the scene is loaded by name. Buttons bind ChangeScene with the scene
// name; each call runs its own change. While the game is paused the second does not pass, so
// a control on the pause panel resumes the game before it asks for a scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace motor {
class Animator;
}

namespace Presentation {

class SceneChanger : public motor::Component {
public:
    static void registerType();

    static constexpr double kSegundosTransicion = 1.0;

    // The animation player of the transition overlay, with the trigger "Start".
    motor::Ref<motor::Animator> transition;

    void ChangeScene(std::string sceneName);
    motor::Sequence CambiarEscena(std::string sceneName);
};

}  // namespace Presentation
