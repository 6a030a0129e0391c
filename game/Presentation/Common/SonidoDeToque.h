#pragma once
// The tap sound: every click of any button of the scene, and every tap bound to `Reproducir`
// (the ingredient and juice tiles), plays `sonido` once through this object's audio source,
// whose output is the mixer's effects group.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Notification.h"

namespace Presentation::Common {

class SonidoDeToque : public motor::Component {
public:
    static void registerType();

    motor::AudioClipRef sonido;

    void onEnable() override;
    void onDisable() override;
    void Reproducir();

private:
    motor::Notification<>::ListenerId m_listener = 0;
};

}  // namespace Presentation::Common
