#pragma once
// One level's tuning: time limit, customer pacing and patience, star thresholds, and what
// customers may order.
#include <memory>
#include <vector>

#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Content/JugoSO.h"
#include "engine/core/Asset.h"

namespace Infraestructure {

class NivelRegionSO : public motor::Asset {
public:
    int numeroNivel = 0;             // 1 for the region's first level
    int tiempoLimiteEnSegundos = 0;  // the level flow refuses a level of 0 or less
    float tiempoSiguienteNPC = 0.f;  // seconds between two attempts to seat a customer
    float tiempoEsperaNPC = 0.f;     // a seated customer's patience, seconds
    int PuntajeParaStar1 = 0;        // also the results panel's pass mark
    int PuntajeParaStar2 = 0;
    int PuntajeParaStar3 = 0;                                        // also ends the level when reached
    std::vector<std::shared_ptr<const IngredienteSO>> recetasNivel;  // dish assets, one drawn per customer
    std::vector<std::shared_ptr<const JugoSO>> jugosNivel;
    float probabilidadDeJugo = 50.f;  // percent chance that an order includes a juice

    void validate(motor::AssetProblems& problems) const override;
};

}  // namespace Infraestructure
