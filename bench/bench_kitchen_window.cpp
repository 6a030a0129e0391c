// The game's own kitchen in a 1280x720 window with the software renderer (run it under Xvfb),
// at a busy moment: the Eje Cafetero's fifth level with three customers seated, both stoves
// full and cooking under their clocks and three juices poured, then held there (time scale 0,
// as a pause without its panel) while frames are drawn as fast as they go. Measured: a whole
// frame (events, step, draw, present), our own work per frame outside SDL (the step and the
// draw list), the time from launch to the kitchen's first drawn frame, and the peak resident
// memory.
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench_kitchen_window
// Without a display it says so and exits 0.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameTypes.h"
#include "Infraestructure/Content/ContentLoading.h"
#include "Infraestructure/Database/DBConnection.h"
#include "Presentation/EstufaUI.h"
#include "Presentation/Kitchen/ArranqueCocina.h"
#include "Presentation/NPC/NPCPosition.h"
#include "engine/Engine.h"
#include "engine/backend/SceneDraw.h"
#include "engine/backend/sdl/SdlRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/world/Screen.h"

namespace {
using Clock = std::chrono::steady_clock;
const auto kLaunched = Clock::now();
constexpr const char* kScene = "Eje_cafetero";

int cooking(motor::World& w, const char* stove) {
    int n = 0;
    for (const auto& r : w.find(stove)->getComponent<Presentation::EstufaUI>()->_ingredienteEntities) n += r != nullptr;
    return n;
}

int seated(motor::World& w) {
    int n = 0;
    for (int i = 0; i < 3; ++i)
        n += w.find("Clientes/Asiento" + std::to_string(i))->getComponent<Presentation::NPCPosition>()->verifyNPC();
    return n;
}

struct Bench {
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("zampira-bench-window-" + std::to_string(::getpid()));
    motor::World world;
    std::unique_ptr<motor::sdl::SdlRunner> runner;
    motor::SceneDrawer drawer;
    motor::DrawList list;
    double firstFrameMs = 0.0, busyAt = 0.0;
    int stove1 = 0, stove2 = 0, customers = 0;

    ~Bench() {
        runner.reset();
        Infraestructure::Database::DBConnection::CloseConnection();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    bool open(std::string& why) {
        std::filesystem::create_directories(data);
        motor::DataFolder::setPath(data);
        motor::Random::seed(7);
        motor::installEngineSystems(world);
        motor::sdl::WindowOptions options;
        options.software = true;
        runner = motor::sdl::SdlRunner::open(world, options, why);
        if (!runner) return false;
        if (!Infraestructure::LoadGameAssets(world)) {
            why = "the content was refused";
            return false;
        }
        Presentation::Kitchen::PrepararNivel(kScene, 5);
        if (!world.loadSceneNow(kScene)) {
            why = "the kitchen did not load";
            return false;
        }
        motor::Screen::of(world).setVSyncCount(0);
        motor::Screen::of(world).setTargetFrameRate(-1);
        runner->frame();
        firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - kLaunched).count();
        // Played headless (no drawing) up to the busy moment, then held: nobody is served, so
        // three customers sit by 22 s; then both stoves fill, the sides start every clock and
        // three juices pour.
        double at = 22.5;
        auto& input = motor::ScriptedInput::of(world);
        for (const char* b :
             {"Plato_trucha_frita", "Plato_calentado", "Plato_bandeja_paisa", "Plato_bandeja_paisa", "Estufa_huevo",
              "Estufa_chicharron", "Estufa_chicharron", "Jugo_lulo", "Jugo_mora", "Jugo_maracuya"}) {
            input.add(motor::InputStep::tap(at, motor::InputTarget::path(std::string("Botones/") + b)));
            at += 0.3;
        }
        while (motor::Time::time() < at + 3.0) world.step(1.0 / 60.0);
        stove1 = cooking(world, "Estufa1");
        stove2 = cooking(world, "Estufa2");
        customers = seated(world);
        busyAt = motor::Time::time();
        motor::Time::setTimeScale(0.f);
        for (int i = 0; i < 10; ++i) runner->frame();  // every picture of the moment rasterised
        return true;
    }
};

Bench* g_bench = nullptr;

void BM_BusyKitchenFrame(benchmark::State& state) {
    for (auto _ : state) g_bench->runner->frame();
    state.counters["draws"] = static_cast<double>(g_bench->runner->drawList().size());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_OurWorkOutsideSdl(benchmark::State& state) {
    for (auto _ : state) {
        g_bench->world.step(1.0 / 60.0);
        g_bench->drawer.build(g_bench->world, g_bench->list);
        benchmark::DoNotOptimize(g_bench->list.size());
    }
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
        std::printf("bench_kitchen_window: skipped: %s (run it under xvfb-run)\n", why.c_str());
        return 0;
    }
    g_bench = &bench;
    benchmark::RegisterBenchmark("BM_BusyKitchenFrame", BM_BusyKitchenFrame)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
    benchmark::RegisterBenchmark("BM_OurWorkOutsideSdl", BM_OurWorkOutsideSdl)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "\nbusy moment at %.1f s of level 5: stove 1 holds %d, stove 2 holds %d, %d customers seated, "
        "%zu draws\n",
        bench.busyAt, bench.stove1, bench.stove2, bench.customers, bench.runner->drawList().size());
    std::printf(
        "renderer: %s; launch to the kitchen's first frame: %.1f ms (goal < 500 ms); peak resident memory: %.1f MB "
        "(goal < 150 MB); errors logged: %zu\n",
        bench.runner->window().rendererName().c_str(), bench.firstFrameMs, static_cast<double>(usage.ru_maxrss) / 1024.0,
        motor::Log::count(motor::LogSeverity::Error));
    benchmark::Shutdown();
    return 0;
}
