// How the kitchen feels, measured: a steady kitchen frame with the first level's guide running
// (the hand bobbing over the dish button, the customer's patience held, the clock waiting),
// and one with the refusal shake running. Both should allocate nothing.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "BenchDataFolder.h"
#include "GameBenchMain.h"
#include "GameTypes.h"
#include "Infraestructure/Content/ContentLoading.h"
#include "Presentation/Common/SacudidaDeRechazo.h"
#include "Presentation/Kitchen/ArranqueCocina.h"
#include "Presentation/Kitchen/GuiaPrimerNivel.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {
constexpr double kStep = 1.0 / 60.0;

std::unique_ptr<motor::World> openKitchen(int level) {
    motor::Random::seed(7);
    motor::Time::reset();
    auto world = std::make_unique<motor::World>();
    motor::installEngineSystems(*world);
    Infraestructure::LoadGameAssets(*world);
    Presentation::Kitchen::PrepararNivel("Caribe", level);
    world->loadSceneNow("Caribe");
    return world;
}

// Runs the measured frames and reports how many allocated.
template <class BeforeFrame>
void measureFrames(benchmark::State& state, motor::World& world, BeforeFrame beforeFrame) {
    long long frames = 0, allocating = 0, allocations = 0;
    for (auto _ : state) {
        beforeFrame();
        const long long before = benchalloc::count();
        world.step(kStep);
        const long long made = benchalloc::count() - before;
        ++frames;
        allocating += made > 0;
        allocations += made;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["frames_with_alloc_%"] = 100.0 * static_cast<double>(allocating) / static_cast<double>(frames);
}

void BM_KitchenFrameWithTheGuidePointing(benchmark::State& state) {
    motor::Log::setEcho(false);
    BenchDataFolder data("feel-guide");
    motor::Prefs::reload();  // a fresh save: the guide shows
    auto world = openKitchen(1);
    auto* guia = world->find("GuiaPrimerNivel")->getComponent<Presentation::GuiaPrimerNivel>();
    // Until the first customer sits and the hand points at the dish they ask for.
    for (int i = 0; i < 60 * 20 && guia->PasoActual() != Presentation::GuiaPrimerNivel::Paso::BotonPlato; ++i) world->step(kStep);
    if (guia->PasoActual() != Presentation::GuiaPrimerNivel::Paso::BotonPlato) {
        state.SkipWithError("the guide never pointed at the dish button");
        return;
    }
    for (int i = 0; i < 120; ++i) world->step(kStep);  // past the first frames of the step
    measureFrames(state, *world, [] {});
}
BENCHMARK(BM_KitchenFrameWithTheGuidePointing)->Unit(benchmark::kMicrosecond);

void BM_KitchenFrameWithARefusalShake(benchmark::State& state) {
    motor::Log::setEcho(false);
    BenchDataFolder data("feel-shake");
    motor::Prefs::setFloat("GuiaVista", 1.f);
    auto world = openKitchen(5);
    for (int i = 0; i < 600; ++i) world->step(kStep);  // customers seated, the kitchen warm
    motor::GameObject* stove = world->find("Estufa1");
    auto* shake = world->find("SacudidaRechazo")->getComponent<Presentation::Common::SacudidaDeRechazo>();
    // A fresh refusal whenever the last shake ended: the shake always runs.
    measureFrames(state, *world, [&] {
        if (!shake->Sacudiendo(stove)) shake->Sacudir(stove);
    });
}
BENCHMARK(BM_KitchenFrameWithARefusalShake)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return zampira_bench::runGameBenchmarks(argc, argv); }
