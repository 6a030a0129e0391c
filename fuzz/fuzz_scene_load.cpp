// Fuzz target: any bytes as a scene file must load or be refused with a reason, never crash,
// both read from a file as a scene is (World::loadSceneFromFile) and handed over as a JSON
// document already read (World::loadSceneFromJson). The scene's templates, sprites and assets
// come from the test kitchen (tests/fixtures/kitchen), so a scene that names them really loads;
// a scene that loads runs three frames. A document parseJson accepts must read the same through
// the general JSON reader (the quick reader it tries first may never read a text otherwise).
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/JsonRead.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zampira_fuzz::registerOnce();
    const auto file = zampira_fuzz::writeInput(data, size, "scenes/Fuzz.json");
    motor::ContentFolder::setPath(ZAMPIRA_FUZZ_CONTENT);
    {
        motor::World world;
        zampira_fuzz::loadKitchenAssets(world);
        if (world.loadSceneFromFile(file, "Fuzz"))
            for (int i = 0; i < 3; ++i) world.step(1.0 / 60.0);
    }
    nlohmann::json doc;
    std::string why;
    if (motor::parseJson(zampira_fuzz::textOf(data, size), doc, why)) {
        const auto asText = [](const nlohmann::json& j) {
            return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        };
        const auto general = nlohmann::json::parse(zampira_fuzz::textOf(data, size), nullptr, false);
        if (general.is_discarded() || asText(general) != asText(doc)) std::abort();
        motor::World world;
        zampira_fuzz::loadKitchenAssets(world);
        if (world.loadSceneFromJson(doc, "scenes/Fuzz.json", "Fuzz"))
            for (int i = 0; i < 3; ++i) world.step(1.0 / 60.0);
    }
    motor::Log::clear();
    return 0;
}
