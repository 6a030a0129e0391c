// The save at the end of a level: the results' transaction (the level's record, the star gain,
// the money) and the backup of the whole save written after it, on a save with a player's full
// progress (every level of the six regions, the upgrades). Both together must stay within 50 ms,
// and the backup, written in the frame after the results panel shows, within a frame or so.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BenchDataFolder.h"
#include "Infraestructure/Database/DBConnection.h"
#include "Infraestructure/Database/SaveRecovery.h"
#include "Infraestructure/Database/kitchenUtensil/UpgradeEntityRepository.h"
#include "Infraestructure/Database/level/GuardadoDeNivel.h"
#include "Infraestructure/Database/level/LevelEntityRepository.h"
#include "Infraestructure/Database/player/PlayerEntityRepository.h"
#include "GameBenchMain.h"
#include "GameTypes.h"
#include "Infraestructure/Content/ContentLoading.h"
#include "Presentation/Kitchen/ArranqueCocina.h"
#include "Presentation/Kitchen/CocineroAutomatico.h"
#include "Presentation/Manager/GameManager.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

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

// The frames around a real level's end (the Caribbean first level, the game's content, the
// automatic cook at its quick pace): a kitchen frame while cooking (the median of the last 600),
// the frame that ends the level (the results' transaction and the panel) and the next one (the
// backup). Each must fit a frame at 60 Hz.
void BM_LevelEndFrames(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    BenchDataFolder folder("level-end");
    motor::Log::setEcho(false);
    std::vector<double> cooking;
    double endMs = 0, backupMs = 0;
    for (auto _ : state) {
        motor::Random::seed(7);
        motor::Time::reset();
        motor::World world;
        motor::installEngineSystems(world);
        Infraestructure::LoadGameAssets(world);
        Presentation::Kitchen::PrepararNivel("Caribe", 1);
        world.loadSceneNow("Caribe");
        auto* gm = world.find("GameManager")->getComponent<Presentation::GameManager>();
        Presentation::Kitchen::CocineroAutomatico cook(world, Presentation::Kitchen::RitmoDeCocinero::Rapido());
        std::vector<double> frames;
        const auto timed = [&world] {
            const auto t0 = Clock::now();
            world.step(1.0 / 60.0);
            return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        };
        while (!gm->NivelTerminado() && motor::Time::time() < 400.0) {
            frames.push_back(timed());
            cook.observar();
        }
        endMs += frames.back();
        frames.pop_back();
        backupMs += timed();
        const std::size_t from = frames.size() > 600 ? frames.size() - 600 : 0;
        cooking.insert(cooking.end(), frames.begin() + static_cast<std::ptrdiff_t>(from), frames.end());
        motor::Log::clear();
        Infraestructure::Database::DBConnection::CloseConnection();
    }
    std::sort(cooking.begin(), cooking.end());
    const double n = static_cast<double>(state.iterations());
    state.counters["kitchen_frame_ms"] = cooking.empty() ? 0.0 : cooking[cooking.size() / 2];
    state.counters["end_frame_ms"] = endMs / n;
    state.counters["backup_frame_ms"] = backupMs / n;
    state.counters["frame_budget_ms"] = 1000.0 / 60.0;
}
BENCHMARK(BM_LevelEndFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return zampira_bench::runGameBenchmarks(argc, argv); }
