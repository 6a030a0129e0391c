// A tap's raise on the ingredient channel: ten listeners, each response bound to a handler,
// as in a kitchen with both stoves, the table and the glass rack. Reports the heap
// allocations per raise (must be 0: the subscriber list is only copied when it changes
// during a raise).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "GameTypes.h"
#include "Infraestructure/Content/EventChannels/Listeners/InstanciarIngredienteListener.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace {
using namespace Infraestructure::EventChannels;
using nlohmann::json;

struct Handler : motor::Component {
    int acted = 0;
    void recibirEvento(const InstanciarIngredienteEvent& evt) { acted += evt.ubicacion == Domain::Ubicacion::Estufa2; }
};

void BM_RaiseToTenListeners(benchmark::State& state) {
    motor::Log::setEcho(false);
    motor::registerEngineTypes();
    zampira::registerGameTypes();
    motor::Registry::instance().component<Handler>("BenchHandler").operation("recibirEvento", &Handler::recibirEvento);
    motor::World world;
    world.assets().loadDocuments({{"assets/canales.json", {{"type", "InstanciarIngredienteEventChannel"}, {"id", "canal"}}}});
    json objects = json::array();
    for (int i = 0; i < 10; ++i) {
        const std::string name = "Estacion" + std::to_string(i);
        objects.push_back(
            {{"name", name},
             {"components",
              json::array(
                  {{{"type", "BenchHandler"}},
                   {{"type", "InstanciarIngredienteListener"},
                    {"fields",
                     {{"EventChannel", "canal"},
                      {"Response",
                       json::array({{{"object", name}, {"component", "BenchHandler"}, {"operation", "recibirEvento"}}})}}}}})}});
    }
    world.loadSceneFromJson({{"objects", objects}}, "scenes/Bench.json", "Bench");
    auto canal = world.assets().get<InstanciarIngredienteEventChannel>("canal");
    const InstanciarIngredienteEvent evt{"Huevo", nullptr, Domain::EstadoIngrediente::Crudo, Domain::Ubicacion::Estufa2, false};
    const long long before = benchalloc::count();
    for (auto _ : state) canal->RaiseEvent(evt);
    state.counters["allocations_per_raise"] =
        static_cast<double>(benchalloc::count() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaiseToTenListeners);

}  // namespace

BENCHMARK_MAIN();
