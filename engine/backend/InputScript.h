#pragma once
// A run's input script: a JSON array of steps, each at a game time with one action.
//   {"at": 1.0, "tap": TARGET}                    ({"hold": S}: the finger stays down S seconds)
//   {"at": 2.0, "drag": {"from": TARGET, "to": TARGET, "seconds": 0.5}}
//   {"at": 3.0, "dump": "state.json"}
//   {"at": 4.0, "screenshot": "shot.png"}        (window backend only)
//   {"at": 5.0, "resize": [800, 480]}             (window backend only: the window takes that
//                                                  size, as a player dragging its edge or
//                                                  turning the phone would give it)
// Taps and drags (and their TARGETs) are read as ScriptedInput reads them; dumps and
// screenshots are the run's own. The whole script is read and checked before the run starts:
// every bad step is reported with its index and reason, and the run does not start.
//
// A recorded script is an object that also says what it was made with:
//   {"madeWith": {"seed": 7, "step": 0.0166667, "scene": "Caribe", "level": 1, "screen": [1920, 1080]},
//    "steps": [...]}
// A run with other settings still plays it, and says so.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/ScriptedInput.h"

namespace motor {

// A step the run itself carries out: save the scene tree or what is drawn, or give the window
// a new size.
struct OutputStep {
    enum class Kind { Dump, Screenshot, Resize };
    double at = 0.0;
    Kind kind = Kind::Dump;
    std::string file;
    std::array<int, 2> size{};  // Resize: the window's new width and height
    std::size_t index = 0;      // position in the script
};

// What a run is made with, as far as a replay depends on it. Absent: not said (a seed left
// out is the generator's own start).
struct ScriptSettings {
    std::optional<unsigned long long> seed;
    std::optional<double> step;
    std::string scene;
    std::optional<int> level;
    std::optional<std::array<int, 2>> screen;  // pixels; taps on objects do not depend on it
};

struct InputScript {
    std::vector<InputStep> input;            // for ScriptedInput, in script order
    std::vector<OutputStep> outputs;         // by time, ties in script order
    std::optional<ScriptSettings> madeWith;  // a recorded script's settings
};

nlohmann::json settingsJson(const ScriptSettings& s);
// Empty when a run with `now` plays the script as it was made; otherwise one line naming each
// setting that differs: "recorded with --seed 7 --step 0.0166667, this run has --seed 8 --step 0.02".
// The screen size is named too, though taps on objects play the same at any size.
std::string settingsDifference(const ScriptSettings& recorded, const ScriptSettings& now);
// A recorded hour of play is a few thousand steps and well under a megabyte; anything past
// these is refused before it is read.
constexpr std::size_t kInputScriptMaxBytes = std::size_t{8} << 20;
constexpr std::size_t kInputScriptMaxSteps = 200000;

struct InputScriptRules {
    bool screenshots = false;  // the backend draws (and has a window to resize)
};

// False with every problem in `errors` ("FILE: step 3: tap: expected ...").
bool parseInputScript(const nlohmann::json& doc, const std::string& label, const InputScriptRules& rules, InputScript& out,
                      std::vector<std::string>& errors);
bool loadInputScript(const std::filesystem::path& file, const InputScriptRules& rules, InputScript& out,
                     std::vector<std::string>& errors);

}  // namespace motor
