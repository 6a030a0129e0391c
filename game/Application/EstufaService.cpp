/*
 * Places a dish through the shared OcuparEn, which turns the slot model's answer into a result;
 * the cooking call ignores its time and only logs, leaving the slots unchanged.
 */
#include "Application/EstufaService.h"

#include "Application/ResultadoDePosicion.h"
#include "Domain/Registro/Registro.h"

namespace Application {

Common::DTO::ResultadoAgregarIngrediente EstufaService::OcuparPosicion(Domain::IngredienteRef ingredienteEntity) {
    return OcuparEn(_estufa, std::move(ingredienteEntity));
}

std::map<int, Domain::EstadoIngrediente> EstufaService::Cocinar(float /*tiempo*/) {
    for (std::size_t i = 0, n = _estufa.ObtenerIngredientesEnEstufa().size(); i < n; ++i)
        Domain::Registro::Plano("ESTUFA SERVICE");
    return {};
}

}  // namespace Application
