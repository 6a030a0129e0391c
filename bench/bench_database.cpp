// One level save (a RegionLevel upsert) through LevelEntityRepository against the same upsert
// as a raw prepared SQLite statement on a file of the same kind (WAL, synchronous=FULL, same
// table), in one run with interleaved repetitions. Prints both medians and their ratio.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Infraestructure/Database/DBConnection.h"
#include "Infraestructure/Database/level/LevelEntityRepository.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace fs = std::filesystem;
using Infraestructure::Database::DBConnection;
using Infraestructure::Database::LevelEntityRepository;
using Infraestructure::Database::RegionLevel;

namespace {

const fs::path& benchFolder() {
    static const fs::path dir = fs::temp_directory_path() / ("zampira-bench-db-" + std::to_string(::getpid()));
    return dir;
}

void BM_UpsertThroughRepository(benchmark::State& state) {
    motor::DataFolder::setPath(benchFolder() / "repository");
    LevelEntityRepository levels;
    RegionLevel level{"Caribe-1", 0};
    for (auto _ : state) {
        level.Stars = (level.Stars + 1) % 4;
        levels.SaveRegionLevel(level);
    }
}

// The raw side keeps one connection and one statement open for the whole run, as the game's
// connection stays open: a connection closed and reopened between repetitions would start a new
// log file each time and pay for growing it.
struct RawUpsert {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;

    RawUpsert() {
        const fs::path folder = benchFolder() / "raw";
        fs::create_directories(folder);
        if (sqlite3_open_v2((folder / "ZampiraDB.db").c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            return;
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        sqlite3_exec(db,
                     "CREATE TABLE IF NOT EXISTS \"RegionLevel\" (Id TEXT PRIMARY KEY NOT NULL COLLATE NOCASE, "
                     "Document TEXT NOT NULL) WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v3(db,
                           "INSERT INTO \"RegionLevel\" (Id, Document) VALUES (?1, ?2) "
                           "ON CONFLICT (Id) DO UPDATE SET Id = excluded.Id, Document = excluded.Document",
                           -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    }
    ~RawUpsert() {
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
};

RawUpsert& raw() {
    static RawUpsert r;
    return r;
}

void BM_UpsertRawPrepared(benchmark::State& state) {
    sqlite3_stmt* stmt = raw().stmt;
    if (!stmt) {
        state.SkipWithError("cannot open the raw file");
        return;
    }
    const std::string id = "Caribe-1";
    int stars = 0;
    char doc[32];
    for (auto _ : state) {
        stars = (stars + 1) % 4;
        const int n = std::snprintf(doc, sizeof doc, "{\"Stars\":%d}", stars);
        sqlite3_bind_text(stmt, 1, id.data(), static_cast<int>(id.size()), SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, doc, n, SQLITE_STATIC);
        if (sqlite3_step(stmt) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(raw().db));
        sqlite3_reset(stmt);
    }
}

BENCHMARK(BM_UpsertThroughRepository)->Repetitions(15)->MinTime(0.2)->UseRealTime();
BENCHMARK(BM_UpsertRawPrepared)->Repetitions(15)->MinTime(0.2)->UseRealTime();

// Keeps the console output and picks out the medians.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medians, cpuMedians;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.aggregate_name == "median") {
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
                cpuMedians[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Repetitions of the two take turns, so a drift in the disk's sync time hits both alike.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.push_back(interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    motor::Log::setEcho(false);
    fs::remove_all(benchFolder());

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    DBConnection::CloseConnection();
    fs::remove_all(benchFolder());

    const auto repo = reporter.medians.find("BM_UpsertThroughRepository");
    const auto raw = reporter.medians.find("BM_UpsertRawPrepared");
    if (repo != reporter.medians.end() && raw != reporter.medians.end() && raw->second > 0) {
        std::printf("median upsert: repository %.1f us, raw prepared %.1f us, ratio %.3f (limit 1.15)\n", repo->second / 1e3,
                    raw->second / 1e3, repo->second / raw->second);
        const double repoCpu = reporter.cpuMedians["BM_UpsertThroughRepository"];
        const double rawCpu = reporter.cpuMedians["BM_UpsertRawPrepared"];
        if (rawCpu > 0)
            std::printf("median CPU per upsert: repository %.1f us, raw prepared %.1f us, ratio %.3f\n", repoCpu / 1e3,
                        rawCpu / 1e3, repoCpu / rawCpu);
    }
    benchmark::Shutdown();
    return 0;
}
