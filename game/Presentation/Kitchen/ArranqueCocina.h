#pragma once
// Opening a kitchen straight from the command line (or a test), as the level start menu would:
// the level parameters get the region part of the level id in lower case, the level number and
// the stars the saved record already holds; then the region's kitchen scene is loaded.
#include <optional>
#include <string>
#include <vector>

namespace Presentation::Kitchen {

// The six kitchen scenes, in region order: "Caribe", ..., "Eje_cafetero", ...
const std::vector<std::string>& EscenasDeCocina();
// The kitchen scene of a region or of a scene name, matched without regard to letter case
// ("eje_cafetero", "Eje_Cafetero" and "Eje_cafetero" all give "Eje_cafetero"); none otherwise.
std::optional<std::string> EscenaDeCocina(const std::string& nombre);
// Sets region, level and the stars held before (from the save database) for `escena`, one
// of EscenasDeCocina(). Opens the save database.
void PrepararNivel(const std::string& escena, int nivel);

}  // namespace Presentation::Kitchen
