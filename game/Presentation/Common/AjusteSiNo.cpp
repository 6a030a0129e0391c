/*
 * Flips a yes/no preference and shows it as a word. The component keeps no copy of the value:
 * Mostrar reads the preference again after Alternar, so the label follows what Prefs holds even
 * when saving fails.
 */
#include "Presentation/Common/AjusteSiNo.h"

#include "Presentation/Common/Preferencias.h"
#include "engine/core/Prefs.h"
#include "engine/core/Registry.h"

namespace Presentation::Common {

void AjusteSiNo::registerType() {
    motor::Registry::instance()
        .component<AjusteSiNo>("AjusteSiNo")
        .field("clave", &AjusteSiNo::clave, motor::Required)
        .field("texto", &AjusteSiNo::texto)
        .field("alFallarGuardado", &AjusteSiNo::alFallarGuardado)
        .operation("Alternar", &AjusteSiNo::Alternar);
}

// An absent key reads as 0, hence no; the 0.5 threshold separates 0 from 1 without an exact
// comparison.
bool AjusteSiNo::Activo(const std::string& clave) { return motor::Prefs::getFloat(clave, 0.f) >= 0.5f; }

float FactorTranquilo() { return AjusteSiNo::Activo(kModoTranquilo) ? kFactorTranquilo : 1.f; }

void AjusteSiNo::start() { Mostrar(); }

void AjusteSiNo::Alternar() {
    std::string mensaje;
    if (!GuardarPreferencia(clave, Activo(clave) ? 0.f : 1.f, mensaje)) alFallarGuardado.invoke(mensaje);
    Mostrar();
}

void AjusteSiNo::Mostrar() {
    if (texto) texto->setText(Activo(clave) ? "Sí" : "No");
}

}  // namespace Presentation::Common
