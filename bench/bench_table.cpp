// A kitchen frame at the serving table with every slot in use: one plate standing and one on its
// way to a customer, one glass pouring and one on its way, each served dish and glass slot with
// its tap input, the glasses' animation players. Reports ns per frame and the heap allocations
// per frame (must be 0).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "AllocationCounter.h"
#include "GameTypes.h"
#include "Infraestructure/Content/EventChannels/EmplatarEventChannel.h"
#include "Infraestructure/Content/EventChannels/InstanciarIngredienteEventChannel.h"
#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Content/RuntimeAsset.h"
#include "Presentation/MesaUI.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/world/Screen.h"

namespace {

using nlohmann::json;

// Builds one asset entry in the shape used in the bench.json list below. The pairs in braces
// become a JSON object, and leaving out `fields` gives an empty object rather than null.
json doc(const std::string& type, const std::string& id, json fields = json::object()) {
    return {{"type", type}, {"id", id}, {"fields", std::move(fields)}};
}

// Gives an object a one by one collider and the component that answers taps on it. `onTap` must
// already be an array of calls, which is why the callers wrap even a single call in json::array.
json tapInput(json onTap) {
    return json::array({{{"type", "BoxCollider2D"}, {"fields", {{"size", {1, 1}}}}},
                        {{"type", "tappableObject"}, {"fields", {{"canDoubleTap", true}, {"onTap", std::move(onTap)}}}}});
}

// Runs a step inside the next frame's update, where a tap on a juice button raises its event.
struct EnElFrame : motor::Component {
    // The pending step, empty when there is nothing to run.
    std::function<void()> paso;
    void update() override {
        // The exchange empties `paso` before the call, so a step runs once only, and one that sets
        // `paso` again from inside is kept for a later update.
        if (paso) std::exchange(paso, nullptr)();
    }
};

// Builds the whole table in its constructor and leaves it with all four slots busy, so that the
// benchmark has only to step the world. Content is written to a temporary folder or built as JSON
// here, so no file of the game is read.
class TableKitchen {
public:
    TableKitchen() {
        // The process id keeps two benches running at the same time out of each other's folder.
        dir_ = std::filesystem::temp_directory_path() / ("zampira-bench-table-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "content" / "sprites");
        std::filesystem::create_directories(dir_ / "data");
        motor::DataFolder::setPath(dir_ / "data");
        motor::ContentFolder::setPath(dir_ / "content");
        // The one picture that the arepa's `spritesEstados` names.
        motor::writeFileAtomically(dir_ / "content" / "sprites" / "x.svg",
                                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>\n");
        // The benchmark library may call the function several times to settle its iteration count,
        // so these registrations can run more than once in a process.
        motor::registerEngineTypes();
        zampira::registerGameTypes();
        // The scene below creates this component by its name, so it has to be registered before
        // the scene loads.
        motor::Registry::instance().component<EnElFrame>("EnElFrame");
        motor::installEngineSystems(world);
        motor::Screen::of(world).setSize(1280, 720);

        json servido = {
            {"name", "Servido"},
            {"components", tapInput(json::array({{{"object", "."}, {"component", "PlatoUI"}, {"operation", "entregar"}}}))},
            {"children", {{{"name", "Aguacate"}, {"active", false}}}}};
        // Placed at the front, so the component order is PlatoUI, BoxCollider2D, tappableObject.
        servido["components"].insert(servido["components"].begin(), json{{"type", "PlatoUI"}});
        // The templates are added before the assets, whose documents refer to them by these names.
        world.templates().add("servido", servido);
        world.templates().add("plato_tpl", {{"name", "Plato"}});
        world.templates().add(
            "vaso", {{"name", "Vaso"}, {"components", {{{"type", "Animator"}, {"fields", {{"controller", "vertido"}}}}}}});
        // The pouring clip has a length of 1e6. At 1/60 a frame that is 60 million frames, so a
        // glass that starts to pour is still pouring when the measurement ends.
        std::vector<std::pair<std::string, json>> docs{
            {"assets/bench.json",
             {{"assets",
               {doc("EntregarPedidoEventChannel", "entregar"), doc("EmplatarEventChannel", "emplatar"),
                doc("AnimationClip", "vertido_clip", {{"length", 1e6}}),
                doc("AnimatorController", "vertido",
                    {{"defaultState", "Vacio"},
                     {"states", {{{"name", "Vacio"}}, {{"name", "Sirviendo"}, {"clip", "vertido_clip"}}}},
                     {"transitions", {{{"from", "Vacio"}, {"trigger", "AnimVaso"}, {"to", "Sirviendo"}}}}}),
                doc("IngredienteSO", "arepa",
                    {{"nombrePlato", "Arepa"},
                     {"nombreIngrediente", "Arepa"},
                     {"estados", {"Cocinado"}},
                     {"spritesEstados", {"sprites/x.svg"}},
                     {"platoServido", "servido"}}),
                doc("UtensilioSO", "plato", {{"plantilla", "plato_tpl"}}),
                doc("JugoSO", "mango", {{"nombreJugo", "Mango"}, {"plantilla", "vaso"}})}}}}};
        if (!world.assets().loadDocuments(docs, &world.templates())) fail("assets");

        // Each glass slot passes its own index when tapped: Vaso0 at x = 2 sends 0, Vaso1 at x = 3
        // sends 1.
        json vasos = json::array();
        for (int i = 0; i < 2; ++i)
            vasos.push_back({{"name", "Vaso" + std::to_string(i)},
                             {"position", {2.f + i, 0.f, 0.f}},
                             {"components", tapInput(json::array({{{"object", "Mesa"},
                                                                   {"component", "MesaUI"},
                                                                   {"operation", "EntregarPedidoJugo"},
                                                                   {"argument", {{"int", i}}}}}))}});
        json mesaChildren = {{{"name", "Plato0"}, {"position", {-2, 0, 0}}}, {{"name", "Plato1"}, {"position", {0, 0, 0}}}};
        for (auto& v : vasos) mesaChildren.push_back(v);
        // The slot paths given to MesaUI must match the names of the table's children made above.
        json scene = {{"objects",
                       {{{"name", "Main Camera"},
                         {"position", {0, 0, -10}},
                         {"components", {{{"type", "Camera"}, {"fields", {{"orthographicSize", 5}}}}}}},
                        {{"name", "Basura"}, {"active", false}, {"position", {6, -3, 0}}},
                        {{"name", "Asiento"}, {"position", {1, 4, 0}}},
                        {{"name", "EnElFrame"}, {"components", {{{"type", "EnElFrame"}}}}},
                        {{"name", "Mesa"},
                         {"position", {0, -2, 0}},
                         {"children", mesaChildren},
                         {"components",
                          {{{"type", "MesaUI"},
                            {"fields",
                             {{"plato", "plato"},
                              {"Basura", "Basura"},
                              {"posicionesMesa", {"Mesa/Plato0", "Mesa/Plato1"}},
                              {"posicionesVasos", {"Mesa/Vaso0", "Mesa/Vaso1"}},
                              {"entregarPedidoEventChannel", "entregar"}}}}}}}}}};
        if (!world.loadSceneFromJson(scene, "scenes/Bench.json", "Bench")) fail("scene");
        mesa = world.find("Mesa")->getComponent<Presentation::MesaUI>();
        // Lets the scene run two frames before anything is put on the table.
        step(2);

        // Both plates and both glasses.
        auto arepa = world.assets().get<Infraestructure::IngredienteSO>("arepa");
        auto emplatar = world.assets().get<Infraestructure::EventChannels::EmplatarEventChannel>("emplatar");
        // One arepa for each plate slot, in the only state for which the asset lists a sprite.
        for (int i = 0; i < 2; ++i) {
            auto r = arepa->ConvertirAEntidad();
            r->Estado = Domain::EstadoIngrediente::Cocinado;
            mesa->RecibirEmplatado({{}, i, r});
        }
        // A blank ingredient that carries nothing but the juice, which in turn names the glass
        // template.
        auto jugo = Infraestructure::CrearAssetEnBlanco<Infraestructure::IngredienteSO>();
        jugo->jugo = world.assets().get<Infraestructure::JugoSO>("mango");
        Infraestructure::EventChannels::InstanciarIngredienteEvent e;
        e.IngredienteSO = jugo;
        e.ubicacion = Domain::Ubicacion::Vasos1;
        // The event is captured by copy because the step runs later, inside the next update. The
        // same event is sent twice to fill both glass slots.
        world.find("EnElFrame")->getComponent<EnElFrame>()->paso = [this, e] {
            mesa->AñadirVaso(e);
            mesa->AñadirVaso(e);
        };
        // Runs the pending step, so both glasses exist before one of them is sent off.
        step(2);
        // Plate 0 and glass 1 on very long ways to the customer; the other two stand.
        motor::GameObject* asiento = world.find("Asiento");
        // The movement takes no slot argument, so the slot is chosen by setting this field just
        // before each start.
        mesa->posicionclickeada = 0;
        mesa->startSequence(mesa->MovimientoIngredientesEnMesa(asiento, 1e9f));
        mesa->posicionclickeada = 1;
        mesa->startSequence(mesa->MovimientoJugosEnMesa(asiento, 1e9f));
        // The check after these frames wants plate 0 and glass 1 moving, plate 1 filled and glass
        // 0 still pouring. Without it, a set-up that failed quietly would time a lighter frame.
        step(10);
        // Glass 1 is delivered although it still pours: the move does not ask, only the request does.
        if (!mesa->PlatoEnCamino(0) || !mesa->VasoEnCamino(1) || !mesa->ingredienteEntities[1] || !mesa->vasosEnMesa[0] ||
            mesa->vasosListos[0])
            fail("slots in use");
        motor::Log::clear();
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~TableKitchen() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(1.0 / 60.0);
    }

    // Declared before the world, so it is built first and outlives it.
    motor::LogCapture capture;
    motor::World world;
    // Not owned: it points into the loaded scene and is set once that scene is found.
    Presentation::MesaUI* mesa = nullptr;

private:
    // Prints the log first, since the cause of a failed set-up is likely to be there, then ends
    // the process so that no figure is reported.
    [[noreturn]] static void fail(const char* what) {
        for (const auto& e : motor::Log::entries()) fprintf(stderr, "%.*s\n", static_cast<int>(e.text.size()), e.text.data());
        fprintf(stderr, "bench_table: set-up failed: %s\n", what);
        std::exit(1);
    }
    std::filesystem::path dir_;
};

void BM_TableFrame_AllPlatesAndGlassesInUse(benchmark::State& state) {
    // Built before the loop, so none of the set-up is timed or counted.
    TableKitchen kitchen;
    long long allocations = 0;
    for (auto _ : state) {
        // Counts around the step alone, which leaves out whatever the benchmark loop itself might
        // allocate.
        const long long before = benchalloc::count();
        kitchen.world.step(1.0 / 60.0);
        allocations += benchalloc::count() - before;
    }
    // An average kept as a fraction: 5 allocations over 1000 frames show as 0.005, so even a rare
    // one keeps the figure from being 0.
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TableFrame_AllPlatesAndGlassesInUse)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
