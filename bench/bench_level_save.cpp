// The save at the end of a level: the results' transaction (the level's record, the star gain,
// the money) and the backup of the whole save written after it, on a save with a player's full
// progress (every level of the six regions, the upgrades). Both together must stay within 50 ms,
// and the backup, written in the frame after the results panel shows, within a frame or so.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchDataFolder.h"
#include "Infraestructure/Database/DBConnection.h"
#include "Infraestructure/Database/SaveRecovery.h"
#include "Infraestructure/Database/kitchenUtensil/UpgradeEntityRepository.h"
#include "Infraestructure/Database/level/GuardadoDeNivel.h"
#include "Infraestructure/Database/level/LevelEntityRepository.h"
#include "Infraestructure/Database/player/PlayerEntityRepository.h"
#include "engine/core/Log.h"

using namespace Infraestructure::Database;

namespace {

// Every level of every region played, every upgrade bought once or more.
void fullProgress() {
    LevelEntityRepository levels;
    int stars = 0;
    for (const char* region : {"caribe", "pacifico", "amazonas", "eje_cafetero", "centro_oriente", "orinoquia"})
        for (int level = 1; level <= 5; ++level) {
            levels.SaveRegionLevel({std::string(region) + "-" + std::to_string(level), 1 + level % 3});
            stars += 1 + level % 3;
        }
    PlayerEntityRepository().SavePlayer({PlayerEntityRepository::DefaultPlayerId, stars, 4'000'000});
    UpgradeEntityRepository upgrades;
    upgrades.InitializeUpgrades();
    for (const auto& u : upgrades.GetAllUpgrades()) upgrades.SaveUpgrade({u.Id, 2});
}

struct LevelSaveFixture {
    BenchDataFolder folder;
    LevelEntityRepository levels;
    PlayerEntityRepository players;
    int played = 0;
    explicit LevelSaveFixture(const char* name) : folder(name) {
        motor::Log::setEcho(false);
        fullProgress();
    }
    void saveResults() {
        ++played;
        GuardarResultadoDeNivel(levels, players, {"pacifico-3", played % 4, 0, 120'000});
        motor::Log::clear();
    }
};

void BM_LevelResultsTransaction(benchmark::State& state) {
    LevelSaveFixture f("level-results");
    for (auto _ : state) f.saveResults();
}
BENCHMARK(BM_LevelResultsTransaction)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveBackup(benchmark::State& state) {
    LevelSaveFixture f("save-backup");
    f.saveResults();
    for (auto _ : state) WriteSaveBackup(*DBConnection::Database());
}
BENCHMARK(BM_SaveBackup)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a level's end costs the save in all: the results, then their backup.
void BM_LevelSaveWithBackup(benchmark::State& state) {
    LevelSaveFixture f("level-save-backup");
    for (auto _ : state) {
        f.saveResults();
        WriteSaveBackup(*DBConnection::Database());
    }
    state.counters["limit_ms"] = 50;
}
BENCHMARK(BM_LevelSaveWithBackup)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
