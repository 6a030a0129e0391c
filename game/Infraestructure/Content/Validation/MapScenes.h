#pragma once
// The map's own rule, beyond what loading checks: a map that follows the progress
// (`ChangingMaps`) needs a picture and a lock for each of the five regions whose last level
// opens the next one; fewer would leave a finished region with nothing to show.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Infraestructure::Validation {

// Every ChangingMaps of the scene document with fewer than five maps or botonesBloqueados, as
// "file: /objects/K/.../fields/maps: ...".
std::vector<std::string> CheckChangingMaps(const nlohmann::json& scene, const std::string& label);

}  // namespace Infraestructure::Validation
