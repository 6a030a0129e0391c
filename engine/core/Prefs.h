#pragma once
// Stored preferences: a float by key, kept in "prefs.json" in the data folder.
#include <string>

namespace motor {

class Prefs {
public:
    static float getFloat(const std::string& key, float fallback);
    static void setFloat(const std::string& key, float value);
    static bool hasKey(const std::string& key);
    // Writes every preference to disk atomically; false (and an engine error) on failure.
    static bool save();
    // Forgets what was read, so the next read goes to disk again (a restart, in tests).
    static void reload();
};

}  // namespace motor
