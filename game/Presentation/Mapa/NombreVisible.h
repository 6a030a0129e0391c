#pragma once
// A region's name as the player reads it on screen, accents and spaces included (the
// identifiers keep the plain spelling of level ids).
#include <string_view>

#include "Domain/Ingrediente/Region.h"

namespace Presentation {

constexpr std::string_view NombreVisible(Domain::Region region) {
    switch (region) {
        case Domain::Region::Caribe: return "Caribe";
        case Domain::Region::Amazonas: return "Amazonas";
        case Domain::Region::Pacifico: return "Pacífico";
        case Domain::Region::Eje_Cafetero: return "Eje Cafetero";
        case Domain::Region::Centro_Oriente: return "Centro Oriente";
        case Domain::Region::Orinoquia: return "Orinoquía";
    }
    return "";
}

}  // namespace Presentation
