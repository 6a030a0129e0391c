#pragma once
// Stops and resumes the game through the engine's time scale and the shared flag
// GameManager::IsPaused. The kitchen also pauses itself, panel shown, when the app loses focus
// or goes to the background; it never resumes by itself: the player presses resume.
//
// Put it on an object that stays active (the pause button), not on the panel it shows. A
// control that leaves or restarts the kitchen from the panel binds `resume` before its scene
// change, so the transition's second of scaled time can pass.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"

namespace Presentation {

class Pause : public motor::Component {
public:
    static void registerType();

    // The pause panel, shown by `pause` and hidden by `resume` (optional).
    motor::Ref<motor::GameObject> panelPausa;

    void onEnable() override;
    void onDisable() override;

    void pause();
    void resume();

private:
    void AlCambiarFoco(bool tieneFoco);
    void AlMinimizar(bool minimizada);

    motor::Notification<bool>::ListenerId focoId_ = 0;
    motor::Notification<bool>::ListenerId minimizadaId_ = 0;
};

}  // namespace Presentation
