// The region map in a 1280x720 window with the software renderer (run it under Xvfb), from
// the game's own content: the country map at rest, then the Caribbean's level menu.
// Measured:
//   - a map frame through our renderer against a bare SDL loop blitting the same list
//     (alternated runs, medians compared; goal: within 1.05x);
//   - our own work per map frame outside SDL (the step and the draw list) and its heap
//     allocations (goal: none in a steady frame);
//   - from the tap on the level menu's play button to the kitchen's first drawn frame, paced
//     as the game runs (goal: 1.3 s at most, the transition's 1 s included).
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench_map
// Without a display it says so and exits 0.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "AllocationCounter.h"
#include "BareSdlFrame.h"
#include "GameTypes.h"
#include "Infraestructure/Content/ContentLoading.h"
#include "Infraestructure/Database/DBConnection.h"
#include "engine/Engine.h"
#include "engine/backend/SceneDraw.h"
#include "engine/backend/sdl/SdlRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/world/Screen.h"

namespace {
using Clock = std::chrono::steady_clock;

struct Bench {
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("zampira-bench-map-" + std::to_string(::getpid()));
    motor::World world;
    std::unique_ptr<motor::sdl::SdlRunner> runner;
    std::vector<benchsdl::Blit> blits;
    motor::SceneDrawer drawer;
    motor::DrawList list;

    ~Bench() {
        runner.reset();
        Infraestructure::Database::DBConnection::CloseConnection();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    bool open(std::string& why) {
        std::filesystem::create_directories(data);
        motor::DataFolder::setPath(data);
        motor::installEngineSystems(world);
        motor::sdl::WindowOptions options;
        options.software = true;
        runner = motor::sdl::SdlRunner::open(world, options, why);
        if (!runner) return false;
        if (!Infraestructure::LoadGameAssets(world)) {
            why = "the content was refused";
            return false;
        }
        return toTheMap(why);
    }

    bool toTheMap(std::string& why) {
        if (!world.loadSceneNow("Mapa")) {
            why = "the map did not load";
            return false;
        }
        unpaced();
        steps(60);                                    // the transition open
        for (int i = 0; i < 3; ++i) runner->frame();  // every picture rasterised
        return true;
    }

    // The window's runner steps the world by the real time gone; the set-up steps it directly.
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step(1.0 / 60.0);
    }

    void unpaced() {
        motor::Screen::of(world).setVSyncCount(0);
        motor::Screen::of(world).setTargetFrameRate(-1);
    }

    // On the map, into the Caribbean's view, onto level 1: its start menu is open.
    void toTheLevelMenu() {
        std::string why;
        toTheMap(why);
        world.find("Pantalla/Pais/Mapa/Region_Caribe")->getComponent<motor::Button>()->click();
        steps(1);  // the level spots start
        world.find("Pantalla/Vista_Caribe/Paisaje/Nivel1")->getComponent<motor::Button>()->click();
        steps(1);
        runner->frame();
    }
};

Bench* g_bench = nullptr;

void BM_MapFrameOurRenderer(benchmark::State& state) {
    for (auto _ : state) g_bench->runner->frame();
    state.counters["draws"] = static_cast<double>(g_bench->runner->drawList().size());
}

void BM_MapFrameBareSdl(benchmark::State& state) {
    for (auto _ : state) benchsdl::bareFrame(*g_bench->runner, g_bench->blits);
    state.counters["draws"] = static_cast<double>(g_bench->blits.size());
}

void BM_MapOurWorkOutsideSdl(benchmark::State& state) {
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = benchalloc::count();
        g_bench->world.step(1.0 / 60.0);
        g_bench->drawer.build(g_bench->world, g_bench->list);
        allocations += benchalloc::count() - before;
        benchmark::DoNotOptimize(g_bench->list.size());
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// Paced at 60 frames a second as the game runs, from the tap to the kitchen's first drawn frame.
void BM_PlayTapToKitchenFirstFrame(benchmark::State& state) {
    auto& b = *g_bench;
    double worst = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        b.toTheLevelMenu();
        motor::Screen::of(b.world).setTargetFrameRate(60);
        motor::Screen::of(b.world).setVSyncCount(0);
        state.ResumeTiming();
        const auto tapped = Clock::now();
        b.world.find("Pantalla/Vista_Caribe/MenuNivel/Jugar")->getComponent<motor::Button>()->click();
        while (b.world.sceneName() != "Caribe") b.runner->frame();
        b.runner->frame();  // the kitchen's first frame, drawn
        worst = std::max(worst, std::chrono::duration<double>(Clock::now() - tapped).count());
        state.PauseTiming();
        b.unpaced();
        state.ResumeTiming();
    }
    state.counters["worst_s"] = worst;
}
}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    motor::Log::setEcho(false);
    motor::registerEngineTypes();
    zampira::registerGameTypes();
    Bench bench;
    std::string why;
    if (!bench.open(why)) {
        std::printf("bench_map: skipped: %s (run it under xvfb-run)\n", why.c_str());
        return 0;
    }
    g_bench = &bench;
    bench.blits = benchsdl::captureBlits(*bench.runner);
    for (int round = 0; round < 6; ++round) {
        const bool oursFirst = round % 2 == 0;
        for (int k = 0; k < 2; ++k) {
            if ((k == 0) == oursFirst)
                benchmark::RegisterBenchmark("BM_MapFrameOurRenderer", BM_MapFrameOurRenderer)
                    ->UseRealTime()
                    ->Unit(benchmark::kMillisecond)
                    ->MinTime(0.5);
            else
                benchmark::RegisterBenchmark("BM_MapFrameBareSdl", BM_MapFrameBareSdl)
                    ->UseRealTime()
                    ->Unit(benchmark::kMillisecond)
                    ->MinTime(0.5);
        }
    }
    benchmark::RegisterBenchmark("BM_MapOurWorkOutsideSdl", BM_MapOurWorkOutsideSdl)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(3);
    benchmark::RegisterBenchmark("BM_PlayTapToKitchenFirstFrame", BM_PlayTapToKitchenFirstFrame)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::Initialize(&argc, argv);
    benchsdl::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.median("BM_MapFrameOurRenderer"), bare = reporter.median("BM_MapFrameBareSdl");
    std::printf("\nrenderer: %s, %zu draws per map frame, errors logged: %zu\n", bench.runner->window().rendererName().c_str(),
                bench.blits.size(), motor::Log::count(motor::LogSeverity::Error));
    if (ours > 0 && bare > 0)
        std::printf("map frame (median of 6 alternated runs): ours %.3f ms, bare SDL %.3f ms: ratio %.3f (goal <= 1.05)\n", ours,
                    bare, ours / bare);
    std::printf("play tap to the kitchen's first frame: %.3f s on average (goal <= 1.3 s, the 1 s transition included)\n",
                reporter.median("BM_PlayTapToKitchenFirstFrame") / 1e3);
    benchmark::Shutdown();
    return 0;
}
