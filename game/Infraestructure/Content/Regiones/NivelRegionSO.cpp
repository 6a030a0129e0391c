#include "Infraestructure/Content/Regiones/NivelRegionSO.h"

#include <string>

#include "engine/core/FieldCodec.h"

namespace Infraestructure {
namespace {
constexpr int kTiempoLimiteMaximo = 86400;  // a day: no level is nearly as long
}  // namespace

void NivelRegionSO::validate(motor::AssetProblems& problems) const {
    if (tiempoLimiteEnSegundos <= 0)
        problems.add("tiempoLimiteEnSegundos",
                     "expected a time limit of 1 second or more, got " + std::to_string(tiempoLimiteEnSegundos));
    else if (tiempoLimiteEnSegundos > kTiempoLimiteMaximo)
        problems.add("tiempoLimiteEnSegundos", "expected a time limit of at most " + std::to_string(kTiempoLimiteMaximo) +
                                                   " seconds, got " + std::to_string(tiempoLimiteEnSegundos));
    // The results panel gives the star whose score was reached: out of order, a better
    // score could earn fewer stars.
    if (PuntajeParaStar2 < PuntajeParaStar1)
        problems.add("PuntajeParaStar2", "expected a score at or above PuntajeParaStar1 (" + std::to_string(PuntajeParaStar1) +
                                             "), got " + std::to_string(PuntajeParaStar2));
    if (PuntajeParaStar3 < PuntajeParaStar2)
        problems.add("PuntajeParaStar3", "expected a score at or above PuntajeParaStar2 (" + std::to_string(PuntajeParaStar2) +
                                             "), got " + std::to_string(PuntajeParaStar3));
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
