#pragma once
// A run's input script: a JSON array of steps, each at a game time with one action.
//   {"at": 1.0, "tap": TARGET}
//   {"at": 2.0, "drag": {"from": TARGET, "to": TARGET, "seconds": 0.5}}
//   {"at": 3.0, "dump": "state.json"}
//   {"at": 4.0, "screenshot": "shot.png"}        (window backend only)
// TARGET: a screen point [x, y] in pixels (lower-left origin), an object path "Mesa/Plato0",
// {"name": "Basura"}, or {"component": "MesaBtnIngredienteUI", "index": 2} (the index-th
// active object, depth-first in scene order, with that component; index 0 when left out).
//
// The whole script is read and checked before the run starts; every bad step is reported
// with its index and reason and the run does not start.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace motor {

struct ScriptTarget {
    enum class Kind { Point, Path, Name, Component };
    Kind kind = Kind::Point;
    Vec2 point{};
    std::string text;  // the path, the name or the component type
    int index = 0;     // Component: which match, from 0
    // As written in the script, for messages.
    std::string describe() const;
};

struct ScriptStep {
    enum class Action { Tap, Drag, Dump, Screenshot };
    double at = 0.0;
    Action action = Action::Tap;
    ScriptTarget target;  // Tap, and Drag's start
    ScriptTarget to;      // Drag's end
    double seconds = 0.0; // Drag's length
    std::string file;     // Dump, Screenshot
    std::size_t index = 0;  // position in the script, for messages
};

struct InputScriptRules {
    bool screenshots = false;  // the backend can draw
    static constexpr double kDefaultDragSeconds = 0.25;
};

// Reads the steps of a script; false with every problem in `errors`
// ("FILE: step 3: \"tap\" expects ..."). The steps come out sorted by time (stable).
bool parseInputScript(const nlohmann::json& doc, const std::string& label, const InputScriptRules& rules,
                      std::vector<ScriptStep>& out, std::vector<std::string>& errors);
bool loadInputScript(const std::filesystem::path& file, const InputScriptRules& rules, std::vector<ScriptStep>& out,
                     std::vector<std::string>& errors);

}  // namespace motor
