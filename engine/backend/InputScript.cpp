/*
 * Turns a JSON script into typed steps, and compares the settings it was recorded with to those of
 * the current run. Loading reads the file under a size limit and passes the document to the
 * parser, which takes a bare array or an object with settings and steps. An element is tried first
 * as a touch, then as an output step. Helpers return an empty string on success and otherwise the
 * reason, which the parser prefixes with label and step number. A bad step does not stop the
 * reading, so one pass gathers a message for each; a broken outer shape ends it at once.
 */
#include "engine/backend/InputScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/JsonRead.h"
#include "engine/core/Platform.h"
#include "engine/core/Registry.h"

namespace motor {
namespace {
using Json = nlohmann::json;

// A component target must name a type the game has, or the step could never be carried out.
std::string checkTarget(const InputTarget& t, const char* role) {
    // The registry must already hold the game's component types when a script is parsed, or a
    // valid name is refused. Other kinds of target pass here without a check.
    if (t.kind == InputTarget::Kind::ComponentIndex && !Registry::instance().find(t.text))
        return std::string(role) + ": unknown component type \"" + t.text + "\"";
    return {};
}

// A window is given a size a screen could have: at least a pixel, at most 16384 a side.
constexpr long long kLargestWindowSide = 16384;

// Sorts out the keys before looking at a value, so an unknown key or a second action is reported
// ahead of a bad time. On failure `step` may be half filled; readStep drops it.
std::string readOutputStep(const Json& j, const InputScriptRules& rules, OutputStep& step) {
    std::vector<std::string> actions;
    for (const auto& [key, value] : j.items()) {
        if (key == "at") continue;
        if (key == "dump" || key == "screenshot" || key == "resize")
            actions.push_back(key);
        else
            return "unknown key \"" + key + "\" (a step has \"at\" and one of tap, drag, dump, screenshot, resize)";
    }
    if (actions.empty()) return "no action (expected one of tap, drag, dump, screenshot, resize)";
    if (actions.size() > 1) return "a step has one action, got both \"" + actions[0] + "\" and \"" + actions[1] + "\"";
    // The order matters: operator[] on a const object must not be given a missing key, and
    // get<double>() throws on a value that is not a number.
    if (!j.contains("at") || !j["at"].is_number() || !std::isfinite(j["at"].get<double>()) || j["at"].get<double>() < 0.0)
        return "expected \"at\": game seconds (0 or more)";
    step.at = j["at"].get<double>();
    const std::string& action = actions[0];
    const Json& v = j[action];
    if (action == "resize") {
        step.kind = OutputStep::Kind::Resize;
        // Ranges are tested as long long before narrowing: 4294967297 read straight into a 32-bit
        // int could become 1 and pass.
        if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer() ||
            v[0].get<long long>() < 1 || v[1].get<long long>() < 1 || v[0].get<long long>() > kLargestWindowSide ||
            v[1].get<long long>() > kLargestWindowSide)
            return "\"resize\" expects [width, height] in pixels (1 to 16384), got " + v.dump();
        step.size = {v[0].get<int>(), v[1].get<int>()};
        // Checked after the size, so a malformed size is reported even in a run without a window.
        if (!rules.screenshots) return "\"resize\" needs the window backend (this run has no window)";
        return {};
    }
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
    // A false result has two meanings. With isInput set, the step was a touch with a mistake and
    // its own reason is returned; otherwise it may still be an output step. Without this line a
    // mistyped tap would be reported as an unknown key.
    if (isInput) return error;
    OutputStep step;
    // The outputs are sorted by time later, so their place in the vector no longer tells where
    // they stood in the script.
    step.index = index;
    if (std::string why = readOutputStep(j, rules, step); !why.empty()) return why;
    out.outputs.push_back(std::move(step));
    return {};
}
// Reads back what settingsJson writes. Null is accepted for seed and level alone, because those
// are written as null when unset, while an unset step or screen is left out.
std::string readSettings(const Json& j, ScriptSettings& s) {
    if (!j.is_object()) return "expected an object {\"seed\", \"step\", \"scene\", \"level\", \"screen\"}";
    for (const auto& [key, v] : j.items()) {
        if (key == "seed") {
            if (v.is_null()) continue;
            // The JSON parser stores whole numbers from 0 up as unsigned, so 7 passes while -7 and
            // 7.0 are refused.
            if (!v.is_number_unsigned()) return "expected \"seed\": a whole number or null, got " + v.dump();
            s.seed = v.get<unsigned long long>();
        } else if (key == "step") {
            // Written as !(v > 0) so that NaN fails too; infinity passes that test and needs the
            // isfinite check.
            if (!v.is_number() || !(v.get<double>() > 0.0) || !std::isfinite(v.get<double>()))
                return "expected \"step\": seconds (more than 0), got " + v.dump();
            s.step = v.get<double>();
        } else if (key == "scene") {
            if (!v.is_string()) return "expected \"scene\": a scene name, got " + v.dump();
            s.scene = v.get<std::string>();
        } else if (key == "level") {
            if (v.is_null()) continue;
            if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > 1000)
                return "expected \"level\": a level number from 1, got " + v.dump();
            s.level = v.get<int>();
        } else if (key == "screen") {
            if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer() ||
                v[0].get<long long>() < 1 || v[1].get<long long>() < 1 || v[0].get<long long>() > 65536 ||
                v[1].get<long long>() > 65536)
                return "expected \"screen\": [width, height] in pixels, got " + v.dump();
            s.screen = std::array<int, 2>{v[0].get<int>(), v[1].get<int>()};
        } else {
            return "unknown key \"" + key + "\" (expected seed, step, scene, level, screen)";
        }
    }
    return {};
}

// %g keeps six significant digits: a step of 1/60 prints as 0.0166667, where std::to_string would
// give 0.016667.
std::string shortNumber(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace

nlohmann::json settingsJson(const ScriptSettings& s) {
    Json j = Json::object();
    j["seed"] = s.seed ? Json(*s.seed) : Json(nullptr);
    if (s.step) j["step"] = *s.step;
    j["scene"] = s.scene;
    j["level"] = s.level ? Json(*s.level) : Json(nullptr);
    if (s.screen) j["screen"] = {(*s.screen)[0], (*s.screen)[1]};
    return j;
}

std::string settingsDifference(const ScriptSettings& recorded, const ScriptSettings& now) {
    std::string was, is;
    // Appends to both lists or to neither, so the options line up in the message and an empty
    // `was` means nothing differs.
    const auto add = [&](const std::string& option, const std::string& a, const std::string& b) {
        if (a == b) return;
        was += " " + option + " " + a;
        is += " " + option + " " + b;
    };
    const auto seed = [](const std::optional<unsigned long long>& v) { return v ? std::to_string(*v) : std::string("(none)"); };
    // An unset level counts as level 1, so a script recorded without one matches a run started
    // with level 1.
    const auto level = [](const std::optional<int>& v) { return v ? std::to_string(*v) : std::string("1"); };
    const auto screen = [](const std::optional<std::array<int, 2>>& v) {
        return v ? std::to_string((*v)[0]) + "x" + std::to_string((*v)[1]) : std::string("?");
    };
    add("--seed", seed(recorded.seed), seed(now.seed));
    // Steps equal to far below a microsecond are the same step written with fewer digits.
    if (recorded.step && now.step && std::abs(*recorded.step - *now.step) > 1e-9)
        add("--step", shortNumber(*recorded.step), shortNumber(*now.step));
    if (!recorded.scene.empty()) add("--scene", recorded.scene, now.scene);
    // A script that names neither scene nor level makes no claim about the level, so nothing is
    // compared. One that names only its scene stands for level 1 and differs from a run at level
    // 2.
    if (!recorded.scene.empty() || recorded.level) add("--level", level(recorded.level), level(now.level));
    if (recorded.screen && now.screen) add("--size", screen(recorded.screen), screen(now.screen));
    if (was.empty()) return {};
    return "the input script was recorded with" + was + ", this run has" + is + "; playing it anyway";
}

bool parseInputScript(const nlohmann::json& top, const std::string& label, const InputScriptRules& rules, InputScript& out,
                      std::vector<std::string>& errors) {
    out = {};
    // Errors are appended to a list that may already hold some. Success means that this call added
    // none, not that the list is empty.
    const std::size_t before = errors.size();
    const bool recorded = top.is_object() && (top.contains("madeWith") || top.contains("steps"));
    if (recorded) {
        for (const auto& [key, value] : top.items())
            if (key != "madeWith" && key != "steps") {
                errors.push_back(label + ": unknown key \"" + key + "\" (a recorded script has \"madeWith\" and \"steps\")");
                return false;
            }
        if (top.contains("madeWith")) {
            ScriptSettings made;
            if (std::string why = readSettings(top["madeWith"], made); !why.empty()) {
                errors.push_back(label + ": madeWith: " + why);
                return false;
            }
            out.madeWith = std::move(made);
        }
    }
    // Points into the document to avoid copying the steps. An object with only "madeWith" leaves
    // the pointer on the object itself, which the array check then refuses.
    const Json* steps = recorded && top.contains("steps") ? &top["steps"] : &top;
    if (!steps->is_array()) {
        errors.push_back(label + ": expected a JSON array of steps (or {\"madeWith\": ..., \"steps\": [...]})");
        return false;
    }
    const Json& doc = *steps;
    if (doc.size() > kInputScriptMaxSteps) {
        errors.push_back(label + ": " + std::to_string(doc.size()) + " steps, more than the " +
                         std::to_string(kInputScriptMaxSteps) + " a script may have");
        return false;
    }
    for (std::size_t i = 0; i < doc.size(); ++i)
        if (std::string why = readStep(doc[i], rules, out, i); !why.empty())
            errors.push_back(label + ": step " + std::to_string(i) + ": " + why);
    // Stable, so a dump and a resize both at 3.0 keep their script order. Touch steps are not
    // sorted here.
    std::stable_sort(out.outputs.begin(), out.outputs.end(),
                     [](const OutputStep& a, const OutputStep& b) { return a.at < b.at; });
    return errors.size() == before;
}

bool loadInputScript(const std::filesystem::path& file, const InputScriptRules& rules, InputScript& out,
                     std::vector<std::string>& errors) {
    Json doc;
    JsonReadLimits limits;
    limits.bytes = kInputScriptMaxBytes;
    if (std::string why; !readJsonFile(file, doc, why, limits)) {
        errors.push_back(file.string() + ": the input script was refused: " + why);
        return false;
    }
    return parseInputScript(doc, file.string(), rules, out, errors);
}

}  // namespace motor
