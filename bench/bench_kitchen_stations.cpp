// A kitchen frame with both stoves full: two dishes cooking, one cooked and one burnt (so the
// looks and the steam are set every frame), each under its clock with a time label, and the
// tap input of every dish and button looking at the touches. Reports ns per frame and the heap
// allocations per frame of the stations (must be 0).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AllocationCounter.h"
#include "GameTypes.h"
#include "Infraestructure/Content/EventChannels/InstanciarIngredienteEventChannel.h"
#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Database/DBConnection.h"
#include "Presentation/EstufaUI.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "engine/world/Screen.h"

namespace {
using nlohmann::json;
using Infraestructure::EventChannels::InstanciarIngredienteEvent;

// A folder of its own for the pictures and the save database the upgrades object opens.
struct BenchFolders {
    // The process id in the name keeps two runs at the same time out of each other's folder.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("zampira-bench-stations-" + std::to_string(::getpid()));
    // Both folders are set here, before the benchmark builds its world, so the assets and the save
    // database resolve under root. The three dish pictures and the two utensil pictures are the
    // ones the documents below name by path.
    BenchFolders() {
        std::filesystem::create_directories(root / "content" / "sprites");
        std::filesystem::create_directories(root / "data");
        motor::ContentFolder::setPath(root / "content");
        motor::DataFolder::setPath(root / "data");
        // Each stream is a temporary that closes at the end of its statement, so the picture is on
        // disk before the next one starts.
        for (const char* p : {"cruda", "cocinada", "quemada", "sarten", "olla"})
            std::ofstream(root / "content" / "sprites" / (std::string(p) + ".svg"))
                << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"10\" "
                   "height=\"10\"/></svg>\n";
    }
    // The database connection is closed before its folder goes. The error_code overload keeps a
    // failed removal from throwing out of the destructor.
    ~BenchFolders() {
        Infraestructure::Database::DBConnection::CloseConnection();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

// One id serves as asset id, dish name and ingredient name, and place() looks the dish up by it.
// The states and their pictures are two lists in the same order: raw, cooked, burnt.
json dish(const std::string& id, float c, float q, const std::string& utensilio) {
    return {{"type", "IngredienteSO"},
            {"id", id},
            {"fields",
             {{"nombrePlato", id},
              {"nombreIngrediente", id},
              {"tiempoCoccion", c},
              {"tiempoQuema", q},
              {"plantilla", "plato"},
              {"utensilioNecesario", utensilio},
              {"estados", {"Crudo", "Cocinado", "Quemado"}},
              {"spritesEstados", {"sprites/cruda.svg", "sprites/cocinada.svg", "sprites/quemada.svg"}}}}};
}

// The paths to the positions and clocks start with the stove's own name, so two stoves can have
// children with the same names. Each clock sits 1.2 above its position, and the two positions set
// how many dishes fill a stove.
json stove(const std::string& name, float x) {
    return {{"name", name},
            {"position", {x, -1.5}},
            {"children",
             {{{"name", "Pos0"}, {"position", {-1, 0}}},
              {{"name", "Pos1"}, {"position", {1, 0}}},
              {{"name", "Reloj0"}, {"position", {-1, 1.2}}},
              {{"name", "Reloj1"}, {"position", {1, 1.2}}}}},
            {"components",
             {{{"type", "EstufaUI"},
               {"fields",
                {{"ubicacionActual", name},
                 {"sarten", "sarten"},
                 {"olla", "olla"},
                 {"Reloj", "reloj"},
                 {"Basura", "Basura"},
                 {"_posicionesEstufa", {name + "/Pos0", name + "/Pos1"}},
                 {"_posicionesReloj", {name + "/Reloj0", name + "/Reloj1"}}}}}}}};
}

// The names registered here are the ones the data refers to: the two utensil assets name "sarten"
// and "caldero", dish() names "plato" and stove() names "reloj". Renaming one means changing both
// sides.
void addTemplates(motor::World& world) {
    // The burnt steam starts inactive and the cooked steam active.
    auto utensil = [](const std::string& n) {
        return json{{"name", n},
                    {"components", {{{"type", "SpriteRenderer"}}}},
                    {"children", {{{"name", "VaporCocinado"}}, {{"name", "VaporQuemado"}, {"active", false}}}}};
    };
    world.templates().add("sarten", utensil("Sarten"));
    world.templates().add("caldero", utensil("Caldero"));
    // The collider, the tap handler and ingredienteUI share the child "Toque", and both tap events
    // name that same object as their target.
    world.templates().add(
        "plato", {{"name", "Plato"},
                  {"components", {{{"type", "SpriteRenderer"}}}},
                  {"children",
                   {{{"name", "Toque"},
                     {"components",
                      {{{"type", "BoxCollider2D"}},
                       {{"type", "tappableObject"},
                        {"fields",
                         {{"canDoubleTap", true},
                          {"onTap", {{{"object", "Toque"}, {"component", "ingredienteUI"}, {"operation", "onTap"}}}},
                          {"onDoubleTap", {{{"object", "Toque"}, {"component", "ingredienteUI"}, {"operation", "botar"}}}}}}},
                       {{"type", "ingredienteUI"}}}}}}}});
    // The two fields name the children below them, the hand and the time label.
    world.templates().add(
        "reloj",
        {{"name", "Reloj"},
         {"components", {{{"type", "RelojManecilla"}, {"fields", {{"manecilla", "Mano"}, {"cronometroTextoExtern", "Texto"}}}}}},
         {"children", {{{"name", "Mano"}}, {{"name", "Texto"}, {"components", {{{"type", "Text"}}}}}}}});
}

// The library may call this several times while it settles on an iteration count, so folders,
// world and dishes are built anew on each call and nothing carries over.
void BM_KitchenFrameBothStovesFull(benchmark::State& state) {
    motor::Log::setEcho(false);
    // Declared ahead of the world, so it is destroyed after it: the world goes while its folder
    // and database still exist.
    BenchFolders folders;
    motor::registerEngineTypes();
    zampira::registerGameTypes();
    {
        motor::World world;
        motor::installEngineSystems(world);
        motor::Screen::of(world).setSize(1280, 720);
        addTemplates(world);
        // The templates are already registered when the documents that name them load. Against a
        // step of 1/60 s, about 0.017, a time of 0.01 passes within the first frames, while 1e6
        // stays out of reach, so each dish holds its state for the whole measurement.
        world.assets().loadDocuments({{"assets/cocina.json",
                                       {{"assets",
                                         {{{"type", "InstanciarIngredienteEventChannel"}, {"id", "canal"}},
                                          dish("guiso", 1e6f, 2e6f, "Sarten"),
                                          dish("arroz", 0.01f, 1e6f, "Sarten"),     // cooked from the first frames on
                                          dish("quemado", 0.01f, 0.02f, "Sarten"),  // burnt from the first frames on
                                          dish("sopa", 1e6f, 2e6f, "Olla"),
                                          {{"type", "UtensilioSO"},
                                           {"id", "sarten"},
                                           {"fields", {{"plantilla", "sarten"}, {"sprite", "sprites/sarten.svg"}}}},
                                          {{"type", "UtensilioSO"},
                                           {"id", "olla"},
                                           {"fields", {{"plantilla", "caldero"}, {"sprite", "sprites/olla.svg"}}}}}}}}},
                                     &world.templates());
        json objects = json::array({{{"name", "Main Camera"},
                                     {"position", {0, 0, -10}},
                                     {"components", {{{"type", "Camera"}, {"fields", {{"orthographicSize", 3.6}}}}}}},
                                    stove("Estufa1", -3.5),
                                    stove("Estufa2", 2.0),
                                    {{"name", "Basura"}, {"active", false}},
                                    {{"name", "Multiplicadores"}, {"components", {{{"type", "ItemsMultipliers"}}}}}});
        // Eight buttons in a row from x = -5.5 to 1.5. None is tapped; they are there for the
        // input to look at.
        for (int b = 0; b < 8; ++b)
            objects.push_back(
                {{"name", "Boton" + std::to_string(b)},
                 {"position", {-5.5 + b, 3.0}},
                 {"components",
                  {{{"type", "BoxCollider2D"}}, {{"type", "tappableObject"}}, {{"type", "MesaBtnIngredienteUI"}}}}});
        // Leaving here matters because the lines below use the results of find() without a check.
        if (!world.loadSceneFromJson({{"objects", objects}}, "scenes/Bench.json", "Bench")) {
            state.SkipWithError("the bench kitchen did not load");
            return;
        }
        auto canal = world.assets().get<Infraestructure::EventChannels::InstanciarIngredienteEventChannel>("canal");
        auto* e1 = world.find("Estufa1")->getComponent<Presentation::EstufaUI>();
        auto* e2 = world.find("Estufa2")->getComponent<Presentation::EstufaUI>();
        // Hands the dish straight to the stove's receiver, not through the channel, with the
        // stove's own location in the event.
        auto place = [&](Presentation::EstufaUI* e, const char* id) {
            InstanciarIngredienteEvent evt;
            evt.IngredienteSO = world.assets().get<Infraestructure::IngredienteSO>(id);
            evt.NombreIngrediente = id;
            evt.ubicacion = e->ubicacionActual;
            e->recibirEvento(evt);
        };
        // Two dishes a stove fill all four positions: Estufa1 holds a raw and a burnt one, Estufa2
        // a cooked and a raw one.
        place(e1, "guiso");
        place(e1, "quemado");
        place(e2, "arroz");
        place(e2, "sopa");
        for (int i = 0; i < 120; ++i) world.step(1.0 / 60.0);  // warm: looks set, clocks turning
        // Read after the 120 warm frames (2 s of game time), so what loading, placing and the
        // first looks allocate is left out.
        const long long before = benchalloc::count();
        for (auto _ : state) world.step(1.0 / 60.0);
        // An average over all timed frames: a single allocation in 1000 frames still shows, as
        // 0.001.
        state.counters["allocations_per_frame"] =
            static_cast<double>(benchalloc::count() - before) / static_cast<double>(state.iterations());
        state.counters["dishes"] = 4;
        (void)canal;
    }
}
BENCHMARK(BM_KitchenFrameBothStovesFull)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
