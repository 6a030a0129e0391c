/*
 * Placement goes through the shared OcuparEn, which answers a full table before offering it the
 * dish; freeing a slot updates the slot model first, then logs.
 */
#include "Application/MesaService.h"

#include <string>

#include "Application/ResultadoDePosicion.h"
#include "Domain/Registro/Registro.h"

namespace Application {

Common::DTO::ResultadoAgregarIngrediente MesaService::OcuparPosicion(Domain::IngredienteRef ingredienteEntity) {
    return OcuparEn(mesaEntity, std::move(ingredienteEntity));
}

void MesaService::LiberarPosicion(int posicion) {
    mesaEntity.LiberarPosicion(posicion);
    Domain::Registro::Info("Se ha liberado la posición " + std::to_string(posicion));
}

}  // namespace Application
