#pragma once
// A yes/no setting of the "Ajustes" panel ("Modo tranquilo", "Mano izquierda"): a stored
// preference (1 yes, 0 no; absent: no) shown on its row's button as "Sí" or "No", flipped and
// saved at every tap. A preference that cannot be written raises `alFallarGuardado` with the
// words to show; the value still holds for this run.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "engine/ui/Text.h"

namespace Presentation::Common {

class AjusteSiNo : public motor::Component {
public:
    static void registerType();

    std::string clave;              // the preference, e.g. "ModoTranquilo"
    motor::Ref<motor::Text> texto;  // the button's label
    motor::Notification<std::string> alFallarGuardado;

    static bool Activo(const std::string& clave);

    void start() override;
    void Alternar();

private:
    void Mostrar();
};

// The calm mode: customers wait and dishes take to burn this many times longer; stars and money
// count as ever.
inline constexpr const char* kModoTranquilo = "ModoTranquilo";
inline constexpr float kFactorTranquilo = 1.5f;
// Patience and burning times of this run: kFactorTranquilo in the calm mode, else 1.
float FactorTranquilo();

}  // namespace Presentation::Common
