#pragma once
// The slot model of one stove.
#include <optional>

#include "Domain/Mesa/PosicionesCocina.h"

namespace Domain {

class EstufaEntity {
public:
    explicit EstufaEntity(int totalPosiciones) : posiciones_(totalPosiciones) {}

    bool HayEspacio() const { return posiciones_.HayEspacio(); }
    std::optional<int> OcuparPosicion(IngredienteRef ingredienteEntities) {
        return posiciones_.Ocupar(std::move(ingredienteEntities));
    }
    void LiberarPosicion(int posicion) { posiciones_.Liberar(posicion); }

    // Advances nothing: writes "ESTUFA ENTITY" to the engine log once per held ingredient and
    // hands back the slot map. Cooking goes through IngredienteEntity::Cocinar; no station
    // calls this, it stays for the stove's interface.
    const MapaPosiciones& CocinarIngredientes(float tiempo);

    ListaPosiciones ObtenerIngredientesEnEstufa() const { return posiciones_.Listar(); }

    const std::vector<bool>& posicionesLibres() const { return posiciones_.libres(); }
    const MapaPosiciones& ingredientesEnEstufa() const { return posiciones_.ocupadas(); }

private:
    PosicionesCocina posiciones_;
};

}  // namespace Domain
