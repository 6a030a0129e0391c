#include "Infraestructure/Content/Regiones/NivelRegionSO.h"

#include <string>

#include "engine/core/FieldCodec.h"

namespace Infraestructure {

void NivelRegionSO::validate(motor::AssetProblems& problems) const {
    if (tiempoLimiteEnSegundos <= 0)
        problems.add("tiempoLimiteEnSegundos",
                     "expected a time limit of 1 second or more, got " + std::to_string(tiempoLimiteEnSegundos));
    if (!(probabilidadDeJugo >= 0.f && probabilidadDeJugo <= 100.f))
        problems.add("probabilidadDeJugo", "expected a percentage from 0 to 100, got " + motor::Json(probabilidadDeJugo).dump());
    // Customers draw their dish from this list: an empty one would leave them nothing to order.
    if (recetasNivel.empty()) problems.add("recetasNivel", "expected at least one dish that customers may order");
    for (std::size_t i = 0; i < recetasNivel.size(); ++i) {
        const std::string at = "recetasNivel/" + std::to_string(i);
        if (!recetasNivel[i])
            problems.add(at, "expected a dish asset id, got null");
        else if (!recetasNivel[i]->EsPlato())
            problems.add(at, "expected a dish (an IngredienteSO with a nombrePlato), got the side ingredient \"" +
                                 recetasNivel[i]->id() + "\"");
    }
    for (std::size_t i = 0; i < jugosNivel.size(); ++i)
        if (!jugosNivel[i]) problems.add("jugosNivel/" + std::to_string(i), "expected a juice asset id, got null");
}

}  // namespace Infraestructure
