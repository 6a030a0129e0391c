// A whole kitchen level headless: the Caribbean fifth level (180 s of game time, 10 800 frames
// of 1/60 s) with the game's own content, played by a scripted input. The script is what the
// automatic cook tapped when it played the same level with the same seed (recorded once,
// before timing); each iteration loads the scene and plays the taps back through the real
// input path. The timed part is the simulation alone (the scene's load is paused out and
// reported apart as load_ms; ms/level is both). Also reports the frames, the customers served,
// the score, the interface's layout passes per level and the share of frames without a heap
// allocation once the kitchen is running.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchDataFolder.h"
#include "GameBenchMain.h"
#include "GameTypes.h"
#include "Infraestructure/Content/ContentLoading.h"
#include "Infraestructure/Database/DBConnection.h"
#include "Presentation/Kitchen/ArranqueCocina.h"
#include "Presentation/Kitchen/CocineroAutomatico.h"
#include "Presentation/Manager/GameManager.h"
#include "Presentation/Manager/ScoreController.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/UiService.h"

namespace {
constexpr const char* kScene = "Caribe";
constexpr int kLevel = 5;
constexpr unsigned long long kSeed = 7;
constexpr double kStep = 1.0 / 60.0;

struct Level {
    std::unique_ptr<motor::World> world;
    Presentation::GameManager* gm = nullptr;
    Presentation::ScoreController* score = nullptr;
};

Level open() {
    motor::Random::seed(kSeed);
    motor::Time::reset();
    Level l;
    l.world = std::make_unique<motor::World>();
    motor::installEngineSystems(*l.world);
    Infraestructure::LoadGameAssets(*l.world);
    Presentation::Kitchen::PrepararNivel(kScene, kLevel);
    l.world->loadSceneNow(kScene);
    l.gm = l.world->find("GameManager")->getComponent<Presentation::GameManager>();
    l.score = l.world->find("Score")->getComponent<Presentation::ScoreController>();
    return l;
}

double levelSeconds(const Level& l) { return l.gm->NivelActual()->tiempoLimiteEnSegundos; }

// The taps of a relaxed cook over the whole level (it does not reach the third star early).
std::vector<motor::InputStep> recordTaps() {
    Level l = open();
    Presentation::Kitchen::CocineroAutomatico cook(*l.world, Presentation::Kitchen::RitmoDeCocinero::Tranquilo());
    while (motor::Time::time() < levelSeconds(l) + 1.0 && !l.gm->NivelTerminado()) {
        l.world->step(kStep);
        cook.observar();
    }
    std::vector<motor::InputStep> steps;
    for (const auto& s : cook.guion())
        steps.push_back(motor::InputStep::tap(s["at"].get<double>(), motor::InputTarget::path(s["tap"].get<std::string>())));
    return steps;
}

void BM_WholeLevelPlayedByScript(benchmark::State& state) {
    BenchDataFolder folders("level");
    motor::Log::setEcho(false);
    const auto taps = recordTaps();
    long long frames = 0, served = 0, points = 0, steadyFrames = 0, quietFrames = 0, layoutPasses = 0;
    double levelMs = 0.0, loadMs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto t0 = std::chrono::steady_clock::now();
        Level l = open();
        motor::ScriptedInput::of(*l.world).setSteps(taps);
        const std::uint64_t passesBefore = motor::UiService::of(*l.world).layoutPasses();
        const auto loaded = std::chrono::steady_clock::now();
        loadMs += std::chrono::duration<double, std::milli>(loaded - t0).count();
        state.ResumeTiming();
        const long long limit = static_cast<long long>(levelSeconds(l) / kStep + 0.5);
        for (long long f = 0; f < limit && !l.gm->NivelTerminado(); ++f) {
            const long long before = benchalloc::count();
            l.world->step(kStep);
            // Once the kitchen runs, most frames change nothing but the clocks and the cooking:
            // those must not allocate (a tap, a customer or a log line may).
            if (f > 600) {
                ++steadyFrames;
                quietFrames += benchalloc::count() == before;
            }
            ++frames;
        }
        levelMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        layoutPasses += static_cast<long long>(motor::UiService::of(*l.world).layoutPasses() - passesBefore);
        state.PauseTiming();  // the world's teardown is not the simulation either
        served += l.score->ClientesServidos();
        points += l.score->GetScore();
        motor::Log::clear();
        l = Level{};
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms/level"] = levelMs / n;
    state.counters["load_ms"] = loadMs / n;
    state.counters["layout_passes"] = static_cast<double>(layoutPasses) / n;
    state.counters["frames"] = static_cast<double>(frames) / n;
    state.counters["served"] = static_cast<double>(served) / n;
    state.counters["score"] = static_cast<double>(points) / n;
    state.counters["taps"] = static_cast<double>(taps.size());
    state.counters["frames_without_alloc_%"] =
        steadyFrames ? 100.0 * static_cast<double>(quietFrames) / static_cast<double>(steadyFrames) : 0.0;
}

}  // namespace

BENCHMARK(BM_WholeLevelPlayedByScript)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) { return zampira_bench::runGameBenchmarks(argc, argv); }
