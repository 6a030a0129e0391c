#pragma once
// What the table station asks of its plate slots.
#include "Application/Common/DTO/ResultadoAgregarIngrediente.h"
#include "Domain/Mesa/MesaEntity.h"

namespace Application {

class MesaService {
public:
    explicit MesaService(int totalPosiciones) : mesaEntity(totalPosiciones) {}

    bool HayEspacio() const { return mesaEntity.HayEspacio(); }
    Common::DTO::ResultadoAgregarIngrediente OcuparPosicion(Domain::IngredienteRef ingredienteEntity);
    // Frees the slot and always logs "Se ha liberado la posición <n>", taken or not.
    void LiberarPosicion(int posicion);
    Domain::ListaPosiciones ObtenerIngredientesEnMesa() const { return mesaEntity.ObtenerIngredientesEnMesa(); }

private:
    Domain::MesaEntity mesaEntity;
};

}  // namespace Application
