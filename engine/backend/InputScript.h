#pragma once
// A run's input script: a JSON array of steps, each at a game time with one action.
//   {"at": 1.0, "tap": TARGET}
//   {"at": 2.0, "drag": {"from": TARGET, "to": TARGET, "seconds": 0.5}}
//   {"at": 3.0, "dump": "state.json"}
//   {"at": 4.0, "screenshot": "shot.png"}        (window backend only)
// Taps and drags (and their TARGETs) are read as ScriptedInput reads them; dumps and
// screenshots are the run's own. The whole script is read and checked before the run starts:
// every bad step is reported with its index and reason, and the run does not start.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/ScriptedInput.h"

namespace motor {

// A step that saves something: the scene tree, or what is drawn.
struct OutputStep {
    enum class Kind { Dump, Screenshot };
    double at = 0.0;
    Kind kind = Kind::Dump;
    std::string file;
    std::size_t index = 0;  // position in the script
};

struct InputScript {
    std::vector<InputStep> input;     // for ScriptedInput, in script order
    std::vector<OutputStep> outputs;  // by time, ties in script order
};

struct InputScriptRules {
    bool screenshots = false;  // the backend draws
};

// False with every problem in `errors` ("FILE: step 3: tap: expected ...").
bool parseInputScript(const nlohmann::json& doc, const std::string& label, const InputScriptRules& rules,
                      InputScript& out, std::vector<std::string>& errors);
bool loadInputScript(const std::filesystem::path& file, const InputScriptRules& rules, InputScript& out,
                     std::vector<std::string>& errors);

}  // namespace motor
