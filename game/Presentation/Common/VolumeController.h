#pragma once
// Links the volume slider, the stored preference "Volume" (the slider's value, 0.75 when
// there is none yet) and the mixer's exposed level "Volume" in decibels. On start it applies
// the stored value (and shows it on the slider); every change of the slider is applied and
// saved at once. Without a slider it only applies the stored value. The music's and the
// effects' own sliders are the same component with another `clave` (preference and exposed
// level alike: "VolumeMusica", "VolumeEfectos") and `valorInicial` 1.
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "engine/ui/Slider.h"

class VolumeController : public motor::Component {
public:
    static void registerType();

    static constexpr const char* VolumePrefKey = "Volume";
    static constexpr float kVolumenInicial = 0.75f;
    static constexpr float kVolumenMinimo = 0.0001f;  // and below: -80 dB, silence

    std::string clave = VolumePrefKey;  // the preference and the mixer's exposed level
    float valorInicial = kVolumenInicial;
    std::shared_ptr<motor::AudioMixer> audioMixer;
    motor::Ref<motor::Slider> volumeSlider;  // optional
    // Raised with the words to show when the preference could not be written.
    motor::Notification<std::string> alFallarGuardado;

    // 20 log10(max(volume, 0.0001)) dB.
    static float Decibelios(float volume);

    void start() override;
    void onDestroy() override;
    void SetVolume(float volume);

private:
    motor::Notification<float>::ListenerId m_listener = 0;
};
