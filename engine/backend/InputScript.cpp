#include "engine/backend/InputScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Platform.h"
#include "engine/core/Registry.h"

namespace motor {
namespace {
using Json = nlohmann::json;

bool isFiniteNumber(const Json& j) { return j.is_number() && std::isfinite(j.get<double>()); }

// Empty on success, otherwise why the target is refused.
std::string readTarget(const Json& j, ScriptTarget& out) {
    if (j.is_array()) {
        if (j.size() != 2 || !isFiniteNumber(j[0]) || !isFiniteNumber(j[1]))
            return "expected a screen point [x, y] of two numbers";
        out.kind = ScriptTarget::Kind::Point;
        out.point = {j[0].get<float>(), j[1].get<float>()};
        return {};
    }
    if (j.is_string()) {
        out.kind = ScriptTarget::Kind::Path;
        out.text = j.get<std::string>();
        return out.text.empty() ? "expected a non-empty object path" : "";
    }
    if (!j.is_object()) return "expected [x, y], an object path, {\"name\": ...} or {\"component\": ..., \"index\": K}";
    if (j.contains("name")) {
        if (j.size() != 1) return "a {\"name\"} target has no other keys";
        if (!j["name"].is_string() || j["name"].get<std::string>().empty()) return "\"name\" expects a non-empty string";
        out.kind = ScriptTarget::Kind::Name;
        out.text = j["name"].get<std::string>();
        return {};
    }
    if (j.contains("component")) {
        for (const auto& [key, value] : j.items())
            if (key != "component" && key != "index") return "unknown key \"" + key + "\" in a component target";
        if (!j["component"].is_string() || j["component"].get<std::string>().empty())
            return "\"component\" expects a non-empty type name";
        out.kind = ScriptTarget::Kind::Component;
        out.text = j["component"].get<std::string>();
        if (!Registry::instance().find(out.text)) return "unknown component type \"" + out.text + "\"";
        if (j.contains("index")) {
            const Json& k = j["index"];
            if (!k.is_number_integer() || k.get<long long>() < 0 || k.get<long long>() > 1000000)
                return "\"index\" expects a whole number from 0";
            out.index = static_cast<int>(k.get<long long>());
        }
        return {};
    }
    return "expected [x, y], an object path, {\"name\": ...} or {\"component\": ..., \"index\": K}";
}

std::string readStep(const Json& j, const InputScriptRules& rules, ScriptStep& step) {
    if (!j.is_object()) return "expected an object {\"at\": seconds, ACTION: ...}";
    if (!j.contains("at")) return "missing \"at\" (game seconds)";
    if (!isFiniteNumber(j["at"]) || j["at"].get<double>() < 0.0) return "\"at\" expects a number of seconds from 0";
    step.at = j["at"].get<double>();
    std::vector<std::string> actions;
    for (const auto& [key, value] : j.items()) {
        if (key == "at") continue;
        if (key == "tap" || key == "drag" || key == "dump" || key == "screenshot")
            actions.push_back(key);
        else
            return "unknown key \"" + key + "\" (expected one of tap, drag, dump, screenshot)";
    }
    if (actions.size() != 1)
        return actions.empty() ? "no action (expected one of tap, drag, dump, screenshot)"
                               : "more than one action (" + actions[0] + ", " + actions[1] + "): one per step";
    const std::string& action = actions[0];
    const Json& v = j[action];
    if (action == "tap") {
        step.action = ScriptStep::Action::Tap;
        const std::string why = readTarget(v, step.target);
        return why.empty() ? "" : "\"tap\": " + why;
    }
    if (action == "drag") {
        step.action = ScriptStep::Action::Drag;
        if (!v.is_object() || !v.contains("from") || !v.contains("to"))
            return "\"drag\" expects {\"from\": TARGET, \"to\": TARGET, \"seconds\": S}";
        for (const auto& [key, value] : v.items())
            if (key != "from" && key != "to" && key != "seconds") return "unknown key \"" + key + "\" in \"drag\"";
        if (std::string why = readTarget(v["from"], step.target); !why.empty()) return "\"drag\" \"from\": " + why;
        if (std::string why = readTarget(v["to"], step.to); !why.empty()) return "\"drag\" \"to\": " + why;
        step.seconds = InputScriptRules::kDefaultDragSeconds;
        if (v.contains("seconds")) {
            if (!isFiniteNumber(v["seconds"]) || v["seconds"].get<double>() < 0.0)
                return "\"drag\" \"seconds\" expects a number from 0";
            step.seconds = v["seconds"].get<double>();
        }
        return {};
    }
    if (!v.is_string() || v.get<std::string>().empty()) return "\"" + action + "\" expects a file name";
    step.file = v.get<std::string>();
    if (action == "dump") {
        step.action = ScriptStep::Action::Dump;
        return {};
    }
    step.action = ScriptStep::Action::Screenshot;
    if (!rules.screenshots) return "\"screenshot\" needs the window backend (this run draws nothing)";
    return {};
}
}  // namespace

std::string ScriptTarget::describe() const {
    switch (kind) {
        case Kind::Point: return "[" + std::to_string(point.x) + ", " + std::to_string(point.y) + "]";
        case Kind::Path: return "\"" + text + "\"";
        case Kind::Name: return "{\"name\": \"" + text + "\"}";
        case Kind::Component: return "{\"component\": \"" + text + "\", \"index\": " + std::to_string(index) + "}";
    }
    return {};
}

bool parseInputScript(const nlohmann::json& doc, const std::string& label, const InputScriptRules& rules,
                      std::vector<ScriptStep>& out, std::vector<std::string>& errors) {
    out.clear();
    const std::size_t before = errors.size();
    if (!doc.is_array()) {
        errors.push_back(label + ": expected a JSON array of steps");
        return false;
    }
    for (std::size_t i = 0; i < doc.size(); ++i) {
        ScriptStep step;
        step.index = i;
        if (std::string why = readStep(doc[i], rules, step); !why.empty())
            errors.push_back(label + ": step " + std::to_string(i) + ": " + why);
        else
            out.push_back(std::move(step));
    }
    std::stable_sort(out.begin(), out.end(), [](const ScriptStep& a, const ScriptStep& b) { return a.at < b.at; });
    return errors.size() == before;
}

bool loadInputScript(const std::filesystem::path& file, const InputScriptRules& rules, std::vector<ScriptStep>& out,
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
