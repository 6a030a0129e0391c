#include "engine/backend/InputScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Platform.h"
#include "engine/core/Registry.h"

namespace motor {
namespace {
using Json = nlohmann::json;

// A component target must name a type the game has, or the step could never be carried out.
std::string checkTarget(const InputTarget& t, const char* role) {
    if (t.kind == InputTarget::Kind::ComponentIndex && !Registry::instance().find(t.text))
        return std::string(role) + ": unknown component type \"" + t.text + "\"";
    return {};
}

std::string readOutputStep(const Json& j, const InputScriptRules& rules, OutputStep& step) {
    std::vector<std::string> actions;
    for (const auto& [key, value] : j.items()) {
        if (key == "at") continue;
        if (key == "dump" || key == "screenshot")
            actions.push_back(key);
        else
            return "unknown key \"" + key + "\" (a step has \"at\" and one of tap, drag, dump, screenshot)";
    }
    if (actions.empty()) return "no action (expected one of tap, drag, dump, screenshot)";
    if (actions.size() > 1) return "a step has one action, got both \"dump\" and \"screenshot\"";
    if (!j.contains("at") || !j["at"].is_number() || !std::isfinite(j["at"].get<double>()) || j["at"].get<double>() < 0.0)
        return "expected \"at\": game seconds (0 or more)";
    step.at = j["at"].get<double>();
    const std::string& action = actions[0];
    const Json& v = j[action];
    if (!v.is_string() || v.get<std::string>().empty()) return "\"" + action + "\" expects a file name";
    step.file = v.get<std::string>();
    step.kind = action == "dump" ? OutputStep::Kind::Dump : OutputStep::Kind::Screenshot;
    if (step.kind == OutputStep::Kind::Screenshot && !rules.screenshots)
        return "\"screenshot\" needs the window backend (this run draws nothing)";
    return {};
}

std::string readStep(const Json& j, const InputScriptRules& rules, InputScript& out, std::size_t index) {
    if (!j.is_object()) return "expected an object {\"at\": seconds, ACTION: ...}";
    InputStep input;
    bool isInput = false;
    std::string error;
    if (parseInputStep(j, input, isInput, error)) {
        if (std::string why = checkTarget(input.target, input.action == InputStep::Action::Tap ? "tap" : "drag from");
            !why.empty())
            return why;
        if (input.action == InputStep::Action::Drag)
            if (std::string why = checkTarget(input.to, "drag to"); !why.empty()) return why;
        out.input.push_back(std::move(input));
        return {};
    }
    if (isInput) return error;
    OutputStep step;
    step.index = index;
    if (std::string why = readOutputStep(j, rules, step); !why.empty()) return why;
    out.outputs.push_back(std::move(step));
    return {};
}
}  // namespace

bool parseInputScript(const nlohmann::json& doc, const std::string& label, const InputScriptRules& rules,
                      InputScript& out, std::vector<std::string>& errors) {
    out = {};
    const std::size_t before = errors.size();
    if (!doc.is_array()) {
        errors.push_back(label + ": expected a JSON array of steps");
        return false;
    }
    for (std::size_t i = 0; i < doc.size(); ++i)
        if (std::string why = readStep(doc[i], rules, out, i); !why.empty())
            errors.push_back(label + ": step " + std::to_string(i) + ": " + why);
    std::stable_sort(out.outputs.begin(), out.outputs.end(),
                     [](const OutputStep& a, const OutputStep& b) { return a.at < b.at; });
    return errors.size() == before;
}

bool loadInputScript(const std::filesystem::path& file, const InputScriptRules& rules, InputScript& out,
                     std::vector<std::string>& errors) {
    std::string text;
    if (!readTextFile(file, text)) {
        errors.push_back(file.string() + ": the input script could not be read");
        return false;
    }
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::parse_error& e) {
        errors.push_back(file.string() + ": not valid JSON (" + e.what() + ")");
        return false;
    }
    return parseInputScript(doc, file.string(), rules, out, errors);
}

}  // namespace motor
