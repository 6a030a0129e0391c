#include "Infraestructure/Content/ContentLoading.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"

namespace Infraestructure {

bool LoadGameAssets(motor::World& world) {
    // A content folder without assets (a test scene, a demo) simply has none.
    const auto folder = motor::ContentFolder::path() / "assets";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return true;
    if (world.assets().loadFolder(folder, &world.templates())) return true;
    motor::Log::error("El contenido del juego fue rechazado:");
    for (const auto& e : world.assets().errors()) motor::Log::error(e);
    return false;
}

}  // namespace Infraestructure
