/*
 * Reads the progress held in a save database and compares or prints it. readSave copies the save
 * and its log to a scratch folder, opens the copy with SQLite, runs the integrity check and then
 * fills Progress from the tables that exist. Zero entries are dropped at the end, so that equality
 * between two Progress values does not depend on rows that hold nothing. The scratch folder is
 * wiped on each read of an existing save, so concurrent readers need separate ones.
 */
#include "SaveSnapshot.h"

#include <sqlite3.h>

#include <functional>
#include <system_error>

namespace crashtest {
namespace fs = std::filesystem;

namespace {
// Changes ASCII letters only; the bytes of accented UTF-8 letters pass through as they are.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string textAt(sqlite3_stmt* st, int column) {
    const auto* text = sqlite3_column_text(st, column);
    // SQLite gives a null pointer for NULL, which a std::string can't be built from. The text is
    // copied because the pointer dies with the next step.
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Runs `sql` and calls `row` per result row; false when the statement fails (a table that was
// never made reads as empty progress, not as a failure).
bool eachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
    sqlite3_finalize(st);
    // An error midway also gives false, but the rows before it have already reached the callback.
    return rc == SQLITE_DONE;
}

bool hasTable(sqlite3* db, const char* name) {
    bool found = false;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?", -1, &st, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_text(st, 1, name, -1, SQLITE_STATIC);
    found = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return found;
}
}  // namespace

long Progress::sumOfLevelStars() const {
    long sum = 0;
    for (const auto& [id, stars] : levelStars) sum += stars;
    return sum;
}

bool Progress::keepsEverythingOf(const Progress& before) const {
    const auto atLeast = [](const std::map<std::string, long>& now, const std::map<std::string, long>& was) {
        for (const auto& [id, value] : was) {
            const auto it = now.find(id);
            // An old value of 0 needs no entry now. An upgrade that was 2 fails when it is 1 or
            // absent, and passes at 2 or 3.
            if (value > 0 && (it == now.end() || it->second < value)) return false;
        }
        return true;
    };
    return atLeast(levelStars, before.levelStars) && atLeast(upgrades, before.upgrades) && money >= before.money &&
           playerStars >= before.playerStars;
}

// One line for failure messages, such as "stars 3, money 120, levels { a:3 }, upgrades { }";
// upgrades at 0 are left out.
std::string Progress::describe() const {
    std::string text = "stars " + std::to_string(playerStars) + ", money " + std::to_string(money) + ", levels {";
    for (const auto& [id, stars] : levelStars) text += " " + id + ":" + std::to_string(stars);
    text += " }, upgrades {";
    for (const auto& [id, level] : upgrades)
        if (level) text += " " + id + ":" + std::to_string(level);
    return text + " }";
}

SaveSnapshot readSave(const fs::path& folder, const std::string& fileName, const fs::path& scratch) {
    SaveSnapshot s;
    std::error_code ec;
    if (!fs::exists(folder / fileName, ec)) {
        // No file counts as sound with empty progress; present stays false to tell it from a real
        // save.
        s.sound = true;
        return s;
    }
    s.present = true;
    // The copy gets the save and its log; the shared-memory index is rebuilt from the log.
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch, ec);
    const fs::path copy = scratch / fileName;
    fs::copy_file(folder / fileName, copy, ec);
    const fs::path wal = folder / (fileName + "-wal");
    if (fs::exists(wal, ec)) fs::copy_file(wal, scratch / (fileName + "-wal"), ec);

    sqlite3* db = nullptr;
    // Without the create flag, a missing copy is an error instead of a new, empty database that
    // would pass the check.
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        s.verdict = std::string("does not open: ") + sqlite3_errmsg(db);
        // SQLite usually hands back a handle even when opening fails; it holds the message and
        // still has to be closed.
        sqlite3_close(db);
        return s;
    }
    std::string verdict;
    // The check yields a single "ok" row or one row per problem, so two problems are joined as
    // "first; second" and can't equal "ok".
    const bool checked = eachRow(db, "PRAGMA integrity_check", [&](sqlite3_stmt* st) {
        if (!verdict.empty()) verdict += "; ";
        verdict += textAt(st, 0);
    });
    s.sound = checked && verdict == "ok";
    s.verdict = checked ? verdict : std::string(sqlite3_errmsg(db));
    Progress& p = s.progress;
    // Progress is read even when the check failed. A document without the field gives NULL, which
    // reads as 0 and is erased below.
    if (hasTable(db, "RegionLevel"))
        eachRow(db, "SELECT Id, json_extract(Document, '$.Stars') FROM RegionLevel",
                [&](sqlite3_stmt* st) { p.levelStars[lower(textAt(st, 0))] = sqlite3_column_int64(st, 1); });
    if (hasTable(db, "Upgrade"))
        eachRow(db, "SELECT Id, json_extract(Document, '$.Level') FROM Upgrade",
                [&](sqlite3_stmt* st) { p.upgrades[textAt(st, 0)] = sqlite3_column_int64(st, 1); });
    if (hasTable(db, "Player"))
        eachRow(db, "SELECT json_extract(Document, '$.Stars'), json_extract(Document, '$.Money') FROM Player WHERE Id = 1",
                [&](sqlite3_stmt* st) {
                    p.playerStars = sqlite3_column_int64(st, 0);
                    p.money = sqlite3_column_int64(st, 1);
                });
    sqlite3_close(db);
    // Upgrades never bought read as not there, so a default row made or not makes no difference.
    for (auto it = p.upgrades.begin(); it != p.upgrades.end();) it = it->second == 0 ? p.upgrades.erase(it) : ++it;
    // Likewise, a level with no stars equals a level without a row. erase returns the next
    // iterator, which keeps the loop valid.
    for (auto it = p.levelStars.begin(); it != p.levelStars.end();) it = it->second == 0 ? p.levelStars.erase(it) : ++it;
    return s;
}

}  // namespace crashtest
