#include "Presentation/Common/Preferencias.h"

#include "Infraestructure/Helpers/Logger/Logger.h"
#include "engine/core/Prefs.h"

namespace Presentation::Common {

bool GuardarPreferencia(const std::string& clave, float valor, std::string& mensaje) {
    motor::Prefs::setFloat(clave, valor);
    if (motor::Prefs::save()) {
        mensaje.clear();
        return true;
    }
    // The value stays in use for this run; only the file on disk is behind.
    Infraestructure::Helpers::Logger::Error("No se pudo guardar el ajuste \"" + clave + "\" en la carpeta de datos.");
    mensaje = "No se pudo guardar el ajuste: se usará hasta cerrar el juego";
    return false;
}

}  // namespace Presentation::Common
