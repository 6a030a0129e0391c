// libFuzzer target: any bytes as a scene file must load or be refused, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool ready = [] {
        motor::registerEngineTypes();
        motor::Log::setEcho(false);
        return true;
    }();
    (void)ready;
    const auto doc = nlohmann::json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (doc.is_discarded()) return 0;
    motor::World world;
    world.loadSceneFromJson(doc, "scenes/Fuzz.json", "Fuzz");
    for (int i = 0; i < 3; ++i) world.step(1.0 / 60.0);
    motor::Log::clear();
    return 0;
}
