/*
 * Applies one volume value in two forms: decibels to the mixer level and the plain slider value to
 * the stored preference, both under the name in `clave`. start() loads the value and then listens
 * to the slider, and onDestroy() ends the listening.
 */
#include "Presentation/Common/VolumeController.h"

#include <algorithm>
#include <cmath>

#include "Presentation/Common/Preferencias.h"
#include "engine/core/Prefs.h"
#include "engine/core/Registry.h"

void VolumeController::registerType() {
    motor::Registry::instance()
        .component<VolumeController>("VolumeController")
        .field("clave", &VolumeController::clave)
        .field("valorInicial", &VolumeController::valorInicial, motor::Range{0, 1})
        .field("audioMixer", &VolumeController::audioMixer)
        .field("volumeSlider", &VolumeController::volumeSlider)
        .field("alFallarGuardado", &VolumeController::alFallarGuardado)
        .operation("SetVolume", &VolumeController::SetVolume);
}

// The floor keeps log10 away from zero: 1 gives 0 dB, 0.1 gives -20 dB, and 0 gives -80 dB instead
// of minus infinity.
float VolumeController::Decibelios(float volume) { return 20.f * std::log10(std::max(volume, kVolumenMinimo)); }

void VolumeController::start() {
    const float v = motor::Prefs::getFloat(clave, valorInicial);
    if (volumeSlider) volumeSlider->setValue(v);
    SetVolume(v);
    // Added last, so setting the slider above cannot reach SetVolume through this listener.
    if (volumeSlider) m_listener = volumeSlider->onValueChanged.addListener([this](float value) { SetVolume(value); });
}

void VolumeController::onDestroy() {
    // The slider may outlive this component (another scene's panel keeps nothing of ours).
    if (m_listener && volumeSlider) volumeSlider->onValueChanged.removeListener(m_listener);
    m_listener = 0;
}

void VolumeController::SetVolume(float volume) {
    if (audioMixer) audioMixer->setFloat(clave, Decibelios(volume));
    std::string mensaje;
    if (!Presentation::Common::GuardarPreferencia(clave, volume, mensaje)) alFallarGuardado.invoke(mensaje);
}
