/*
 * Wraps one PosicionesCocina for a table and forwards every call to it, so choosing, releasing and
 * listing places follow the same rules as on a stove; the index OcuparPosicion returns is what
 * LiberarPosicion needs to free that place later.
 */
#pragma once
// The slot model of one table (its plate positions).
#include <optional>

#include "Domain/Mesa/PosicionesCocina.h"

namespace Domain {

class MesaEntity {
public:
    explicit MesaEntity(int totalPosiciones) : posiciones_(totalPosiciones) {}

    bool HayEspacio() const { return posiciones_.HayEspacio(); }
    std::optional<int> OcuparPosicion(IngredienteRef ingrediente) { return posiciones_.Ocupar(std::move(ingrediente)); }
    void LiberarPosicion(int posicion) { posiciones_.Liberar(posicion); }
    ListaPosiciones ObtenerIngredientesEnMesa() const { return posiciones_.Listar(); }

    const std::vector<bool>& posicionesLibres() const { return posiciones_.libres(); }
    const MapaPosiciones& ingredientesEnMesa() const { return posiciones_.ocupadas(); }

private:
    PosicionesCocina posiciones_;
};

}  // namespace Domain
