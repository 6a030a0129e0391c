// Loading a kitchen scene with the game's own content: reading the file, building the tree
// and waking it. "Fresh" loads into a new world each time (nothing cached but the assets,
// which every world loads at start); "Again" loads the kitchen over itself in the same world,
// as "Reintentar" does.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchDataFolder.h"
#include "GameBenchMain.h"
#include "GameTypes.h"
#include "Infraestructure/Content/ContentLoading.h"
#include "Presentation/Kitchen/ArranqueCocina.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {
constexpr const char* kScene = "Caribe";

std::unique_ptr<motor::World> worldWithAssets() {
    auto world = std::make_unique<motor::World>();
    motor::installEngineSystems(*world);
    Infraestructure::LoadGameAssets(*world);
    Presentation::Kitchen::PrepararNivel(kScene, 1);
    return world;
}

void BM_KitchenSceneLoad_Fresh(benchmark::State& state) {
    BenchDataFolder folders("kitchen-load-fresh");
    motor::Log::setEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto world = worldWithAssets();
        state.ResumeTiming();
        if (!world->loadSceneNow(kScene)) state.SkipWithError("the kitchen did not load");
        state.PauseTiming();
        world.reset();
        motor::Log::clear();
        state.ResumeTiming();
    }
}

void BM_KitchenSceneLoad_Again(benchmark::State& state) {
    BenchDataFolder folders("kitchen-load-again");
    motor::Log::setEcho(false);
    auto world = worldWithAssets();
    world->loadSceneNow(kScene);
    for (auto _ : state) {
        if (!world->loadSceneNow(kScene)) state.SkipWithError("the kitchen did not load");
        motor::Log::clear();
    }
}

}  // namespace

BENCHMARK(BM_KitchenSceneLoad_Fresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitchenSceneLoad_Again)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return zampira_bench::runGameBenchmarks(argc, argv); }
