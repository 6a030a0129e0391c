/*
 * Brings the player's pause control and the app's focus and background events together in one
 * pause(). The flag, the time scale and the panel change together, and each call sets fixed
 * values, so pausing twice in a row does no harm.
 */
#include "Presentation/Manager/Pause.h"

#include "Presentation/Manager/GameManager.h"
#include "engine/core/AppEvents.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Presentation {

void Pause::registerType() {
    motor::Registry::instance()
        .component<Pause>("Pause")
        .field("panelPausa", &Pause::panelPausa)
        .operation("pause", &Pause::pause)
        .operation("resume", &Pause::resume);
}

void Pause::onEnable() {
    auto& eventos = world().service<motor::AppEvents>();
    // The listeners capture this, so the ids are kept for onDisable to remove them before the
    // component goes away.
    focoId_ = eventos.focusChanged.addListener([this](bool foco) { AlCambiarFoco(foco); });
    minimizadaId_ = eventos.pauseChanged.addListener([this](bool minimizada) { AlMinimizar(minimizada); });
}

void Pause::onDisable() {
    // Unlike onEnable, this accepts that the service may not be found.
    if (auto* eventos = world().findService<motor::AppEvents>()) {
        eventos->focusChanged.removeListener(focoId_);
        eventos->pauseChanged.removeListener(minimizadaId_);
    }
}

void Pause::pause() {
    GameManager::IsPaused = true;
    motor::Time::setTimeScale(0.f);
    if (panelPausa) panelPausa->setActive(true);
}

void Pause::resume() {
    GameManager::IsPaused = false;
    // Speed returns to 1 whatever it was before the pause.
    motor::Time::setTimeScale(1.f);
    if (panelPausa) panelPausa->setActive(false);
}

// Regaining focus or coming back does nothing: the player resumes from the panel when ready.
void Pause::AlCambiarFoco(bool tieneFoco) {
    if (!tieneFoco) pause();
}

void Pause::AlMinimizar(bool minimizada) {
    if (minimizada) pause();
}

}  // namespace Presentation
