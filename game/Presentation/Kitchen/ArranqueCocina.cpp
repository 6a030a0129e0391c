/*
 * Checks kitchen names against a fixed list and fills GameParams with the region, level number and
 * saved stars of the kitchen to open. EscenaDeCocina gives back the list's own spelling of a name;
 * PrepararNivel does no such check, so it needs a name that already comes from the list.
 */
#include "Presentation/Kitchen/ArranqueCocina.h"

#include <algorithm>

#include "Infraestructure/Database/level/LevelEntityRepository.h"
#include "Infraestructure/Helpers/Params/GameParams.h"
#include "Presentation/Common/Minusculas.h"

namespace Presentation::Kitchen {
using Common::EnMinusculas;

const std::vector<std::string>& EscenasDeCocina() {
    static const std::vector<std::string> escenas = {"Caribe",       "Amazonas",       "Pacifico",
                                                     "Eje_cafetero", "Centro_oriente", "Orinoquia"};
    return escenas;
}

std::optional<std::string> EscenaDeCocina(const std::string& nombre) {
    const std::string buscado = EnMinusculas(nombre);
    for (const auto& escena : EscenasDeCocina())
        if (EnMinusculas(escena) == buscado) return escena;
    return std::nullopt;
}

void PrepararNivel(const std::string& escena, int nivel) {
    using Infraestructure::Helpers::GameParams;
    // The level id's region part is the scene name in lower case, as on the map ("eje_cafetero-2").
    const std::string region = EnMinusculas(escena);
    const std::string numero = std::to_string(nivel);
    GameParams::SetLevelParams(region, numero);
    Infraestructure::Database::LevelEntityRepository niveles;
    // The record's key joins both parts with a hyphen: "Caribe" and 3 look up "caribe-3".
    const auto guardado = niveles.GetRegionLevel(region + "-" + numero);
    // A level without a record counts as zero stars, and a negative stored value is raised to
    // zero.
    GameParams::SetActualStars(guardado ? std::max(guardado->Stars, 0) : 0);
}

}  // namespace Presentation::Kitchen
