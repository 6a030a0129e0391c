#pragma once
// The refusal bar of a kitchen: it listens to the refusal channel (through a RechazoListener
// bound to `Mostrar`), writes the message on its label, shows the bar and plays a short
// refusal sound through its own audio source (the effects group).
#include "Infraestructure/Content/EventChannels/RechazoEvent.h"
#include "Presentation/Common/ShowHideBar.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace Presentation::Common {

class BarraDeRechazo : public motor::Component {
public:
    static void registerType();

    motor::Ref<motor::Text> texto;
    motor::Ref<ShowHideBar> barra;
    motor::AudioClipRef sonido;  // optional

    void Mostrar(const Infraestructure::EventChannels::RechazoEvent& evt);
};

}  // namespace Presentation::Common
