#pragma once
// Both stoves from the first level on: pans cook on the left stove and pots on the right one,
// so a region's level 1 must offer at least one pan dish and one pot dish, or a new player
// watches one stove refuse while the other stands empty.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"

namespace Infraestructure::Validation {

// Looks through the asset documents (file label, contents) for the levels numbered 1 and
// reports each that lacks a pan or a pot dish as "file: /assets/K/fields/recetasNivel: ...".
// Dishes are looked up in `assets`; a level whose dishes did not load is left to the load's
// own problems.
std::vector<std::string> CheckFirstLevelsUseBothStoves(const std::vector<std::pair<std::string, nlohmann::json>>& docs,
                                                       const motor::AssetDatabase& assets);

}  // namespace Infraestructure::Validation
