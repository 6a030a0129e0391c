#include "engine/core/Prefs.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/compat/Browser.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace motor {
namespace {
struct PrefsState {
    bool loaded = false;
    std::map<std::string, float> values;
};
PrefsState& state() {
    static PrefsState s;
    return s;
}
std::filesystem::path prefsFile() { return DataFolder::path() / "prefs.json"; }

PrefsState& loaded() {
    auto& s = state();
    if (s.loaded) return s;
    s.loaded = true;
    s.values.clear();
    std::string text;
    if (!readTextFile(prefsFile(), text)) return s;
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        Log::warning("Ignoring unreadable preferences file " + prefsFile().string());
        return s;
    }
    for (const auto& [key, value] : doc.items())
        if (value.is_number()) s.values[key] = value.get<float>();
    return s;
}
}  // namespace

float Prefs::getFloat(const std::string& key, float fallback) {
    const auto& v = loaded().values;
    const auto it = v.find(key);
    return it == v.end() ? fallback : it->second;
}

void Prefs::setFloat(const std::string& key, float value) { loaded().values[key] = value; }

bool Prefs::hasKey(const std::string& key) { return loaded().values.count(key) != 0; }

bool Prefs::save() {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : loaded().values) doc[key] = value;
    if (!DataFolder::ensureExists()) return false;
    const std::string err = writeFileAtomically(prefsFile(), doc.dump(2));
    if (!err.empty()) {
        Log::error("Cannot save preferences to " + prefsFile().string() + ": " + err);
        return false;
    }
    browser::persistDataSoon();
    return true;
}

void Prefs::reload() { state().loaded = false; }

}  // namespace motor
