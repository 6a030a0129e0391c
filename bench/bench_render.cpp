// One kitchen-sized frame in a 1280x720 window with the software renderer (run it under
// Xvfb): a full-screen background, 99 sprites and 30 text labels. The same frame is drawn
// through our renderer (step, scene walk, draw list, SDL) and through a bare SDL loop that
// blits the same textures with the same rectangles in the same order. Also measured: our own
// work per frame outside SDL (step + building the draw list, and its heap allocations), and
// the time from opening the window to the first drawn frame.
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench_render
// Without a display it says so and exits 0.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AllocationCounter.h"
#include "BareSdlFrame.h"
#include "engine/Engine.h"
#include "engine/backend/SceneDraw.h"
#include "engine/backend/sdl/SdlRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "engine/world/Screen.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kSprites = 100;  // the background included
constexpr int kLabels = 30;

const char* const kSpritePaths[] = {
    "sprites/dishes/calentado/crudo.svg",
    "sprites/dishes/calentado/cocinado.svg",
    "sprites/dishes/calentado/quemado.svg",
    "sprites/dishes/pescado_moqueado/crudo.svg",
    "sprites/dishes/pescado_moqueado/cocinado.svg",
    "sprites/kitchen/basura.svg",
    "sprites/ui/estrella_llena.svg",
    "sprites/ui/boton_menu.svg",
    "sprites/steam/vapor_cocinado_1.svg",
    "sprites/ui/reloj_coccion.svg",
};
const char* const kLabelTexts[] = {"Arepa de huevo", "¡Servido!", "¿Más jugo?", "Bandeja paisa", "Ajiaco",
                                   "Puntos: 1250",   "01:23",     "Sancocho",   "Jugo de lulo",  "Niña"};

nlohmann::json benchScene() {
    using Json = nlohmann::json;
    Json objects = Json::array();
    objects.push_back({{"name", "Camara"},
                       {"position", {0, 0, -10}},
                       {"components", {{{"type", "Camera"}, {"fields", {{"orthographicSize", 3.6}}}}}}});
    objects.push_back(
        {{"name", "Fondo"},
         {"components",
          {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", "sprites/kitchen/fondo_caribe.svg"}, {"sortingOrder", -10}}}}}}});
    for (int i = 1; i < kSprites; ++i) {
        // A grid over the screen, as a busy kitchen fills it (world units, 100 px each).
        const float x = -5.6f + static_cast<float>(i % 12) * 1.02f, y = -3.0f + static_cast<float>(i / 12) * 0.75f;
        objects.push_back(
            {{"name", "S" + std::to_string(i)},
             {"position", {x, y, 0}},
             {"scale", {0.8, 0.8, 1}},
             {"components",
              {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", kSpritePaths[i % 10]}, {"sortingOrder", i % 3}}}}}}});
    }
    Json labels = Json::array();
    for (int i = 0; i < kLabels; ++i) {
        const float x = -540.f + static_cast<float>(i % 6) * 216.f, y = -300.f + static_cast<float>(i / 6) * 150.f;
        labels.push_back({{"name", "L" + std::to_string(i)},
                          {"components",
                           {{{"type", "RectTransform"}, {"fields", {{"anchoredPosition", {x, y}}, {"sizeDelta", {200, 40}}}}},
                            {{"type", "Text"},
                             {"fields",
                              {{"text", kLabelTexts[i % 10]},
                               {"fontSize", 24 + (i % 3) * 4},
                               {"color", {0.2, 0.1, 0.05, 1}},
                               {"alignment", "MiddleCenter"}}}}}}});
    }
    objects.push_back(
        {{"name", "Interfaz"},
         {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}, {"fields", {{"referenceResolution", {1280, 720}}}}}}},
         {"children", labels}});
    return {{"objects", objects}};
}

struct Bench {
    motor::World world;
    std::unique_ptr<motor::sdl::SdlRunner> runner;
    std::vector<benchsdl::Blit> blits;
    double openToFirstFrameMs = 0.0, windowMs = 0.0, loadMs = 0.0;
    motor::SceneDrawer drawer;
    motor::DrawList list;

    bool open(std::string& why) {
        const auto t0 = Clock::now();
        motor::installEngineSystems(world);
        motor::sdl::WindowOptions options;
        options.software = true;
        runner = motor::sdl::SdlRunner::open(world, options, why);
        if (!runner) return false;
        const auto t1 = Clock::now();
        if (!world.loadSceneFromJson(benchScene(), "bench_render scene", "BenchRender")) {
            why = "the bench scene did not load";
            return false;
        }
        const auto t2 = Clock::now();
        windowMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
        loadMs = std::chrono::duration<double, std::milli>(t2 - t1).count();
        // As fast as it goes: no vertical sync, no frame cap.
        motor::Screen::of(world).setVSyncCount(0);
        motor::Screen::of(world).setTargetFrameRate(-1);
        runner->frame();
        openToFirstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        for (int i = 0; i < 5; ++i) runner->frame();  // caches warm
        captureBlits();
        return true;
    }

    void captureBlits() { blits = benchsdl::captureBlits(*runner); }
    void bareFrame() { benchsdl::bareFrame(*runner, blits); }
};

Bench* g_bench = nullptr;

void BM_FrameOurRenderer(benchmark::State& state) {
    for (auto _ : state) g_bench->runner->frame();
    state.counters["draws"] = static_cast<double>(g_bench->runner->drawList().size());
}

void BM_FrameBareSdl(benchmark::State& state) {
    for (auto _ : state) g_bench->bareFrame();
    state.counters["draws"] = static_cast<double>(g_bench->blits.size());
}

// Ours outside SDL: the world's step (input, updates, layout) and the draw list.
void BM_OurWorkOutsideSdl(benchmark::State& state) {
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

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    motor::Log::setEcho(false);
    motor::registerEngineTypes();
    Bench bench;
    std::string why;
    if (!bench.open(why)) {
        std::printf("bench_render: skipped: %s (run it under xvfb-run)\n", why.c_str());
        return 0;
    }
    g_bench = &bench;
    // Repeated and alternated, so a busy machine's drift hits both loops alike; medians compared.
    // Each round swaps which goes first, so neither profits from the other's warm-up.
    for (int round = 0; round < 6; ++round) {
        const bool oursFirst = round % 2 == 0;
        for (int k = 0; k < 2; ++k) {
            if ((k == 0) == oursFirst)
                benchmark::RegisterBenchmark("BM_FrameOurRenderer", BM_FrameOurRenderer)
                    ->UseRealTime()
                    ->Unit(benchmark::kMillisecond)
                    ->MinTime(0.5);
            else
                benchmark::RegisterBenchmark("BM_FrameBareSdl", BM_FrameBareSdl)
                    ->UseRealTime()
                    ->Unit(benchmark::kMillisecond)
                    ->MinTime(0.5);
        }
    }
    benchmark::RegisterBenchmark("BM_OurWorkOutsideSdl", BM_OurWorkOutsideSdl)->Unit(benchmark::kMillisecond)->Repetitions(3);
    benchmark::Initialize(&argc, argv);
    benchsdl::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.median("BM_FrameOurRenderer"), bare = reporter.median("BM_FrameBareSdl"),
                 work = reporter.median("BM_OurWorkOutsideSdl");
    std::printf("\nrenderer: %s, %zu draws per frame, errors logged: %zu\n", bench.runner->window().rendererName().c_str(),
                bench.runner->drawList().size(), motor::Log::count(motor::LogSeverity::Error));
    if (ours > 0 && bare > 0)
        std::printf("frame (median of 6 alternated runs): ours %.3f ms (%.0f fps), bare SDL %.3f ms: ratio %.3f (goal <= 1.15)\n",
                    ours, 1e3 / ours, bare, ours / bare);
    if (work > 0) std::printf("our work per frame outside SDL: %.3f ms (goal <= 0.5 ms)\n", work);
    std::printf("open window + load scene + first frame: %.1f ms (goal < 500 ms): window %.1f, scene %.1f, first frame %.1f\n",
                bench.openToFirstFrameMs, bench.windowMs, bench.loadMs, bench.openToFirstFrameMs - bench.windowMs - bench.loadMs);
    benchmark::Shutdown();
    return 0;
}
