#pragma once
// What the stove station asks of its slots. Writes no log of its own: the station reports a
// failed placement itself.
#include <map>

#include "Application/Common/DTO/ResultadoAgregarIngrediente.h"
#include "Domain/Ingrediente/EstadoIngrediente.h"
#include "Domain/Mesa/EstufaEntity.h"

namespace Application {

class EstufaService {
public:
    explicit EstufaService(int totalPosiciones) : _estufa(totalPosiciones) {}

    bool HayEspacio() const { return _estufa.HayEspacio(); }
    Common::DTO::ResultadoAgregarIngrediente OcuparPosicion(Domain::IngredienteRef ingredienteEntity);
    void LiberarPosicion(int posicion) { _estufa.LiberarPosicion(posicion); }

    // Cooks nothing (the station calls IngredienteEntity::Cocinar per dish each frame): writes
    // "ESTUFA SERVICE" to the engine log once per held dish and returns an empty map.
    std::map<int, Domain::EstadoIngrediente> Cocinar(float tiempo);

    Domain::ListaPosiciones ObtenerIngredientesEnEstufa() const { return _estufa.ObtenerIngredientesEnEstufa(); }

private:
    Domain::EstufaEntity _estufa;
};

}  // namespace Application
