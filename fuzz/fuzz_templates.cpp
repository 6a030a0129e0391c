// Fuzz target: any bytes as a template file are read as a scene reads its templates, and a
// template that loads is instantiated in a world that then runs a frame.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zampira_fuzz::registerOnce();
    zampira_fuzz::writeInput(data, size, "templates/fuzz.json");
    motor::ContentFolder::setPath(zampira_fuzz::scratchFolder());
    {
        motor::World world;
        std::vector<std::string> errors;
        if (const auto t = world.templates().get("fuzz", errors)) {
            world.instantiate(*t);
            world.step(1.0 / 60.0);
        }
    }
    motor::Log::clear();
    return 0;
}
