// save_crash_test: plays scripted levels (and shop purchases) with the real headless game and
// kills it (SIGKILL) at random write and sync points of its save, then checks what the player
// would find: the save passes PRAGMA integrity_check, nothing stored before the kill is missing
// or lower (level stars, money, upgrades), the player's star total is the sum of the levels'
// best stars, and the play in flight is stored whole or not at all.
//
//   save_crash_test --game zampira-headless-faults --cook kitchen_player --content DIR
//                   [--kills 50] [--seed 1] [--jobs 2] [--work DIR] [--keep]
//
// How a kill lands on a write or sync: the game program it runs is the headless game with the
// save's fault layer (tools/savefaults) under SQLite. Every play is first run to its end on a
// copy of the save folder, which lists its write and sync points (the play is deterministic:
// same files, same seed, same taps); then the play runs on the folder itself and dies just
// before or just after one of those points, chosen at random. So every kill hits a real point
// of the save, the log or the backup, which killing at random times would mostly miss (the
// game spends nearly all its time between them). The reference run also gives the play's
// whole result, which the killed run must have stored entirely or not at all.
//
// Exit 0 when every check held on every kill; the figures go to stdout.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "SaveSnapshot.h"

namespace fs = std::filesystem;
using namespace crashtest;

namespace {
constexpr const char* kSave = "ZampiraDB.db";
constexpr const char* kBackup = "ZampiraDB.respaldo.db";

struct Options {
    fs::path game, cook, content, work;
    int kills = 50;
    unsigned seed = 1;
    int jobs = 2;
    bool keep = false;
};

// One scripted play: the game's arguments but the data folder.
struct Play {
    std::string name;
    std::vector<std::string> args;
};

struct Figures {
    int kills = 0, endedByThemselves = 0, offReference = 0;
    int corruptSaves = 0, corruptBackups = 0, setAsideAsDamaged = 0;
    int recordsLost = 0, halfStored = 0, committedLost = 0, starTotalsOff = 0;
    int atWrite = 0, atSync = 0, atTruncate = 0, atDelete = 0;
    int inSave = 0, inSaveLog = 0, inBackup = 0;
    int afterCommit = 0;
    std::vector<std::string> failures;  // the first few, in words
};

std::mutex gLock;

void fail(Figures& f, const std::string& what) {
    const std::lock_guard<std::mutex> guard(gLock);
    if (f.failures.size() < 20) f.failures.push_back(what);
}

std::string tail(const fs::path& file) {
    std::ifstream in(file);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return all.size() > 2000 ? all.substr(all.size() - 2000) : all;
}

// The cook plays each kitchen level once to write its taps as a script; the play then runs a
// couple of seconds past the level's end, so the results panel and the backup after it happen.
std::vector<Play> makePlays(const Options& o, std::string& why) {
    struct Level {
        const char* scene;
        int level;
    };
    const Level levels[] = {{"Caribe", 1}, {"Caribe", 2}, {"Pacifico", 1}};
    std::vector<Play> plays;
    const fs::path scripts = o.work / "scripts";
    fs::create_directories(scripts);
    for (const auto& l : levels) {
        const std::string name = std::string(l.scene) + "-" + std::to_string(l.level);
        const fs::path script = scripts / (name + ".input.json");
        const fs::path out = scripts / (name + ".out");
        GameRun cook;
        cook.args = {"--content-dir", o.content.string(), "--seed", "7",
                     "--script",      script.string(),    l.scene,  std::to_string(l.level)};
        cook.output = out;
        const RunEnd end = runGame(o.cook, cook);
        double endedAt = 0;
        std::ifstream in(out);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_object() && j.contains("endedAt") && j["endedAt"].is_number()) endedAt = j["endedAt"].get<double>();
        }
        if (end.exitCode != 0 || endedAt <= 0 || !fs::exists(script)) {
            why = "the cook could not play " + name + ":\n" + tail(out);
            return {};
        }
        plays.push_back({name,
                         {"--content-dir", o.content.string(), "--scene", l.scene, "--level", std::to_string(l.level), "--seed",
                          "7", "--input-script", script.string(), "--seconds", std::to_string(static_cast<int>(endedAt) + 3)}});
    }
    // A purchase in the shop: the first level of the pan, when the money reaches it.
    const fs::path shop = scripts / "tienda.input.json";
    std::ofstream(shop) << R"([{"at": 0.8, "tap": "Tienda/Filas/Sartén rápida/Mejorar"},
 {"at": 1.6, "tap": "Tienda/Confirmacion/Confirmar"}])";
    plays.push_back({"Tienda",
                     {"--content-dir", o.content.string(), "--scene", "Tienda", "--seed", "7", "--input-script", shop.string(),
                      "--seconds", "3"}});
    return plays;
}

void copyFolder(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::remove_all(to, ec);
    fs::create_directories(to);
    if (fs::exists(from)) fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool hasDamagedAside(const fs::path& folder) {
    std::error_code ec;
    if (!fs::exists(folder, ec)) return false;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (startsWith(e.path().filename().string(), "ZampiraDB.dañado-")) return true;
    return false;
}

// The point after which the play's results are on disk for good: the last sync of the save's
// log before the backup is begun (the backup follows the results' commit).
long commitPoint(const std::vector<TracePoint>& points) {
    long lastLogSync = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (startsWith(points[i].file, kBackup)) return lastLogSync;
        if (points[i].kind == "sync" && points[i].file == std::string(kSave) + "-wal") lastLogSync = static_cast<long>(i + 1);
    }
    return 0;  // no backup: a play without results (the shop)
}

// One chain of kills on one save folder; each kill's folder is where the next play starts.
void chain(const Options& o, const std::vector<Play>& plays, int index, int kills, Figures& f) {
    std::mt19937 rng(o.seed * 7919u + static_cast<unsigned>(index));
    const fs::path base = o.work / ("chain" + std::to_string(index));
    const fs::path data = base / "data", ref = base / "reference", scratch = base / "scratch";
    fs::create_directories(data);
    Progress before = readSave(data, kSave, scratch).progress;
    for (int k = 0; k < kills; ++k) {
        const Play& play = plays[rng() % plays.size()];
        // The play to its end on a copy: its points and its whole result.
        copyFolder(data, ref);
        GameRun reference{play.args, "", base / "reference.trace", base / "reference.out"};
        reference.args.insert(reference.args.end(), {"--data-dir", ref.string()});
        fs::remove(reference.trace);
        const RunEnd refEnd = runGame(o.game, reference);
        if (refEnd.exitCode != 0) {
            fail(f, "the play " + play.name + " did not end well without a kill (exit " + std::to_string(refEnd.exitCode) +
                        ", signal " + std::to_string(refEnd.signal) + "):\n" + tail(reference.output));
            return;
        }
        const SaveSnapshot result = readSave(ref, kSave, scratch);
        const auto points = readTrace(reference.trace);
        if (points.empty()) {
            fail(f, "the play " + play.name + " wrote nothing to its save");
            return;
        }
        const long at = 1 + static_cast<long>(rng() % points.size());
        const bool after = rng() % 2 == 1;

        GameRun killed{play.args, (after ? "kill-after=" : "kill-at=") + std::to_string(at), base / "killed.trace",
                       base / "killed.out"};
        killed.args.insert(killed.args.end(), {"--data-dir", data.string()});
        fs::remove(killed.trace);
        const RunEnd end = runGame(o.game, killed);
        const auto reached = readTrace(killed.trace);
        const SaveSnapshot now = readSave(data, kSave, scratch);
        const SaveSnapshot backup = readSave(data, kBackup, scratch);
        const long commit = commitPoint(points);
        const TracePoint& point = points[static_cast<std::size_t>(at - 1)];
        const std::string where = play.name + ", kill " + (after ? "after" : "at") + " point " + std::to_string(at) + " of " +
                                  std::to_string(points.size()) + " (" + point.kind + " " + point.file + ")";

        const std::lock_guard<std::mutex> guard(gLock);
        if (end.killed) {
            ++f.kills;
        } else {
            ++f.endedByThemselves;
            if (f.failures.size() < 20)
                f.failures.push_back(where + ": the run was not killed (exit " + std::to_string(end.exitCode) + ")");
        }
        bool sameRoad = reached.size() == static_cast<std::size_t>(at);
        for (std::size_t i = 0; sameRoad && i < reached.size(); ++i)
            sameRoad = reached[i].kind == points[i].kind && reached[i].file == points[i].file;
        if (!sameRoad) ++f.offReference;
        (point.kind == "write"      ? f.atWrite
         : point.kind == "sync"     ? f.atSync
         : point.kind == "truncate" ? f.atTruncate
                                    : f.atDelete)++;
        (startsWith(point.file, kBackup) ? f.inBackup : point.file == kSave ? f.inSave : f.inSaveLog)++;

        const auto problem = [&](int& figure, const std::string& what) {
            ++figure;
            if (f.failures.size() < 20) f.failures.push_back(where + ": " + what);
        };
        const Progress& p = now.progress;
        if (!now.sound) problem(f.corruptSaves, "the save fails its check: " + now.verdict);
        if (backup.present && !backup.sound) problem(f.corruptBackups, "the backup fails its check: " + backup.verdict);
        if (hasDamagedAside(data)) problem(f.setAsideAsDamaged, "the game set its save aside as damaged");
        if (p.playerStars != p.sumOfLevelStars())
            problem(f.starTotalsOff, "the player's stars are not the levels' sum: " + p.describe());
        const bool nothing = p == before, whole = p == result.progress;
        // A purchase lowers the money on purpose; then the purchase must be whole.
        if (!p.keepsEverythingOf(before) && !whole)
            problem(f.recordsLost, "progress lost: was " + before.describe() + ", now " + p.describe());
        else if (!nothing && !whole)
            problem(f.halfStored, "the play is half stored: was " + before.describe() + ", whole " + result.progress.describe() +
                                      ", now " + p.describe());
        if (commit > 0 && (at > commit || (at == commit && after))) {
            ++f.afterCommit;
            if (!whole) problem(f.committedLost, "the results were committed, yet the save holds " + p.describe());
        }
        before = p;
    }
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--game" && more)
            o.game = argv[++i];
        else if (a == "--cook" && more)
            o.cook = argv[++i];
        else if (a == "--content" && more)
            o.content = argv[++i];
        else if (a == "--work" && more)
            o.work = argv[++i];
        else if (a == "--kills" && more)
            o.kills = std::atoi(argv[++i]);
        else if (a == "--seed" && more)
            o.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--jobs" && more)
            o.jobs = std::atoi(argv[++i]);
        else if (a == "--keep")
            o.keep = true;
        else
            return false;
    }
    return !o.game.empty() && !o.cook.empty() && !o.content.empty() && o.kills > 0 && o.jobs > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: save_crash_test --game PROGRAM --cook kitchen_player --content DIR [--kills N] "
                     "[--seed S] [--jobs J] [--work DIR] [--keep]\n");
        return 2;
    }
    const bool ownWork = o.work.empty();
    if (ownWork) o.work = fs::temp_directory_path() / ("zampira-crash-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(o.work, ec);
    fs::create_directories(o.work);

    std::string why;
    const auto plays = makePlays(o, why);
    if (plays.empty()) {
        std::fprintf(stderr, "save_crash_test: %s\n", why.c_str());
        return 1;
    }
    Figures f;
    std::vector<std::thread> chains;
    const int jobs = std::min(o.jobs, o.kills);
    for (int j = 0; j < jobs; ++j)
        chains.emplace_back(chain, std::cref(o), std::cref(plays), j, o.kills / jobs + (j < o.kills % jobs ? 1 : 0), std::ref(f));
    for (auto& t : chains) t.join();

    std::printf(
        "kills %d (at a write %d, a sync %d, a truncate %d, a delete %d; in the save %d, its log %d, the backup %d; "
        "after the results' commit %d)\n",
        f.kills, f.atWrite, f.atSync, f.atTruncate, f.atDelete, f.inSave, f.inSaveLog, f.inBackup, f.afterCommit);
    std::printf(
        "corrupt saves %d, corrupt backups %d, saves set aside as damaged %d, records lost %d, plays half stored %d, "
        "committed results lost %d, star totals off %d, runs not killed %d, runs off their reference %d\n",
        f.corruptSaves, f.corruptBackups, f.setAsideAsDamaged, f.recordsLost, f.halfStored, f.committedLost, f.starTotalsOff,
        f.endedByThemselves, f.offReference);
    for (const auto& line : f.failures) std::printf("  %s\n", line.c_str());
    const bool ok = f.failures.empty() && f.kills == o.kills;
    if (ownWork && !o.keep && ok)
        fs::remove_all(o.work, ec);
    else
        std::printf("the folders are kept in %s\n", o.work.c_str());
    return ok ? 0 : 1;
}
