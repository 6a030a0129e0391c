#pragma once
// What a player would find in a save folder after a kill: whether the save (and its backup)
// pass SQLite's integrity check, and the progress it holds. Read from a copy of the files, so
// the folder the next run opens is exactly what the killed run left.
#include <filesystem>
#include <map>
#include <string>

namespace crashtest {

struct Progress {
    std::map<std::string, long> levelStars;  // by lower-case level id
    std::map<std::string, long> upgrades;    // by upgrade name
    long playerStars = 0;
    long money = 0;

    bool operator==(const Progress&) const = default;
    long sumOfLevelStars() const;
    // Nothing `before` holds is missing or lower here (a level, an upgrade, the money).
    bool keepsEverythingOf(const Progress& before) const;
    std::string describe() const;
};

struct SaveSnapshot {
    bool present = false;  // there is a save file at all
    bool sound = false;    // it opens and PRAGMA integrity_check says "ok"
    std::string verdict;   // what the check said otherwise
    Progress progress;
};

// Reads `folder`/`fileName` (with its -wal) through a copy in `scratch`.
SaveSnapshot readSave(const std::filesystem::path& folder, const std::string& fileName, const std::filesystem::path& scratch);

}  // namespace crashtest
