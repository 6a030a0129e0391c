#include "engine/core/Prefs.h"

#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/compat/Browser.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace motor {
namespace {
// One file per data folder, shared by every world of the process (on any thread): each call
// holds the lock while it reads or changes the values.
struct PrefsState {
    std::recursive_mutex mutex;
    bool loaded = false;
    std::map<std::string, float> values;
    // The file that holds exactly `values` (read or written last), empty when none does: a
    // save with nothing changed since leaves it as it is.
    std::filesystem::path sameAsFile;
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
    s.sameAsFile.clear();
    std::error_code ec;
    if (!std::filesystem::exists(prefsFile(), ec)) return s;
    nlohmann::json doc;
    std::string why;
    JsonReadLimits limits;
    limits.bytes = std::size_t{1} << 20;  // a few numbers by key
    if (!readJsonFile(prefsFile(), doc, why, limits) || !doc.is_object()) {
        Log::warning("Ignoring unreadable preferences file " + prefsFile().string() + ": " +
                     (why.empty() ? "/: expected an object of numbers by key" : why));
        return s;
    }
    // A value a float cannot hold is not a setting anyone chose: it is skipped, the default stands.
    // A file with anything else in it is written again at the next save, as the game would write it.
    bool asWritten = true;
    for (const auto& [key, value] : doc.items())
        if (value.is_number() && std::isfinite(value.get<double>()) &&
            std::fabs(value.get<double>()) <= std::numeric_limits<float>::max())
            s.values[key] = value.get<float>();
        else
            asWritten = false;
    if (asWritten) s.sameAsFile = prefsFile();
    return s;
}
}  // namespace

float Prefs::getFloat(const std::string& key, float fallback) {
    const std::lock_guard lock(state().mutex);
    const auto& v = loaded().values;
    const auto it = v.find(key);
    return it == v.end() ? fallback : it->second;
}

void Prefs::setFloat(const std::string& key, float value) {
    const std::lock_guard lock(state().mutex);
    auto& s = loaded();
    const auto [it, added] = s.values.try_emplace(key, value);
    if (added || !(it->second == value)) s.sameAsFile.clear();
    it->second = value;
}

bool Prefs::hasKey(const std::string& key) {
    const std::lock_guard lock(state().mutex);
    return loaded().values.count(key) != 0;
}

bool Prefs::save() {
    const std::lock_guard lock(state().mutex);
    auto& s = loaded();
    const std::filesystem::path file = prefsFile();
    // Every volume slider stores its value as its panel starts: when the file already holds
    // those values, it is left as it is (written again only if it has gone).
    std::error_code ec;
    if (!s.sameAsFile.empty() && s.sameAsFile == file && std::filesystem::exists(file, ec)) return true;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : s.values) doc[key] = value;
    if (!DataFolder::ensureExists()) return false;
    const std::string err = writeFileAtomically(file, doc.dump(2));
    if (!err.empty()) {
        Log::error("Cannot save preferences to " + file.string() + ": " + err);
        return false;
    }
    s.sameAsFile = file;
    browser::persistDataSoon();
    return true;
}

void Prefs::reload() {
    const std::lock_guard lock(state().mutex);
    state().loaded = false;
}

}  // namespace motor
