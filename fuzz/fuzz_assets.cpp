// Fuzz target: any bytes as an asset file of the game (ingredients, recipes, levels, regions...)
// are read as the game reads its assets folder: every asset loads or the file is refused with
// its reasons, never a crash.
#include "FuzzSupport.h"
#include "engine/core/Assets.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zampira_fuzz::registerOnce();
    const auto file = zampira_fuzz::writeInput(data, size, "assets/fuzz.json");
    motor::World world;
    world.assets().loadFolder(file.parent_path(), &world.templates());
    motor::Log::clear();
    return 0;
}
