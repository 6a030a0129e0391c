#pragma once
// What tools/content/GUIA.md promises of a region's kitchen scene, beyond what loading checks:
// it starts from the shared kitchen (templates/Cocina.json); its level flow and its customers
// play the same region; the walls have their pictures; "Reintentar" plays the same scene
// again; and every dish, side and juice any level of the region serves has a button.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace motor {
class World;
}

namespace Infraestructure::Validation {

inline constexpr const char* kSharedKitchen = "Cocina";

// The problems of one scene document that loaded cleanly, as "file: /json/path: ..."; none
// for a scene that is not a kitchen (no GameManager and not made from the shared kitchen).
// `world` holds the content's assets and templates.
std::vector<std::string> CheckKitchenScene(motor::World& world, const nlohmann::json& scene, const std::string& file,
                                           const std::string& sceneName);

}  // namespace Infraestructure::Validation
