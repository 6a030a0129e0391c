#pragma once
// The settings row "Guía del primer nivel": its button asks to see the first level's guide once
// more (the stored "GuiaVista" back to 0) and its label says so.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "engine/ui/Text.h"

namespace Presentation::Kitchen {

class RepetirGuia : public motor::Component {
public:
    static void registerType();

    motor::Ref<motor::Text> texto;  // the button's label
    motor::Notification<std::string> alFallarGuardado;
    motor::Notification<std::string> alPedir;  // the words that confirm it

    static constexpr const char* kConfirmacion = "La guía se verá en el primer nivel del Caribe";

    void start() override;
    void Pedir();

private:
    void Mostrar();
};

}  // namespace Presentation::Kitchen
