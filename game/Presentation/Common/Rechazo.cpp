#include "Presentation/Common/Rechazo.h"

#include "engine/core/GameObject.h"

namespace Presentation::Common {

void AvisarRechazo(const std::shared_ptr<Infraestructure::EventChannels::RechazoEventChannel>& canal, const std::string& mensaje,
                   motor::GameObject* objeto) {
    if (!canal) return;  // a scene without the bar: the log line is all there is
    canal->RaiseEvent({mensaje, motor::Ref<motor::GameObject>(objeto)});
}

}  // namespace Presentation::Common
