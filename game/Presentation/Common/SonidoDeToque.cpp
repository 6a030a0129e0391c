/*
 * Plays the tap sound on button clicks by listening to the interface service while enabled. The
 * listener captures `this`, so the id taken in onEnable has to be given back in onDisable, or a
 * click could call a component that is gone.
 */
#include "Presentation/Common/SonidoDeToque.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/UiService.h"

namespace Presentation::Common {

void SonidoDeToque::registerType() {
    motor::Registry::instance()
        .component<SonidoDeToque>("SonidoDeToque")
        .field("sonido", &SonidoDeToque::sonido, motor::Required)
        .operation("Reproducir", &SonidoDeToque::Reproducir);
}

void SonidoDeToque::onEnable() {
    m_listener = motor::UiService::of(world()).buttonClicked.addListener([this] { Reproducir(); });
}

void SonidoDeToque::onDisable() {
    // The service is looked up as optional here, and without it there is nothing to detach from.
    if (auto* ui = world().findService<motor::UiService>()) ui->buttonClicked.removeListener(m_listener);
    m_listener = 0;
}

void SonidoDeToque::Reproducir() {
    if (auto* fuente = gameObject().getComponent<motor::AudioSource>(); fuente && sonido) fuente->playOneShot(sonido);
}

}  // namespace Presentation::Common
