// Fuzz target: any bytes as an input script (--input-script) are read as the game reads one,
// with and without screenshot steps allowed: accepted whole or refused with its reasons.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/backend/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zampira_fuzz::registerOnce();
    const auto file = zampira_fuzz::writeInput(data, size, "fuzz.input.json");
    for (const bool screenshots : {false, true}) {
        motor::InputScript script;
        std::vector<std::string> errors;
        motor::loadInputScript(file, motor::InputScriptRules{screenshots}, script, errors);
    }
    motor::Log::clear();
    return 0;
}
