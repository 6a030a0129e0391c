/*
 * Builds a small customer scene as JSON inside a KitchenWorld test, then gives the test short ways
 * to act on it and read it. SetUp writes the picture and sound files. A load method then registers
 * templates and assets, builds the object list, loads the scene and steps one frame. Assets,
 * templates and scene objects refer to each other by string, so an id or object name must be
 * changed in every JSON piece that uses it. After that a test raises events through canal and
 * reads seats, figures, sprites and play counts through the accessors.
 */
#pragma once
// A headless kitchen with a row of customer seats: the customer controller, three seats with
// their score link, two entry points, a figure template with its order pictures and bubble,
// the delivery channel with the controller's listener, one level of the Caribe region and the
// three customer sounds. Deliveries are raised on the channel as the table raises them.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Infraestructure/Content/EventChannels/EmplatarEventChannel.h"
#include "Infraestructure/Content/EventChannels/EntregarPedidoEventChannel.h"
#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Content/JugoSO.h"
#include "Infraestructure/Content/RuntimeAsset.h"
#include "Infraestructure/Helpers/Params/GameParams.h"
#include "Presentation/Manager/ScoreController.h"
#include "Presentation/MesaUI.h"
#include "Presentation/NPC/ControllerNPC.h"
#include "Presentation/NPC/NPCBehavior.h"
#include "Presentation/NPC/NPCPosition.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Random.h"
#include "engine/support/TempContent.h"
#include "engine/world/SpriteRenderer.h"
#include "game/support/KitchenWorld.h"

namespace zampira_test {

// The level the kitchen plays; every field as NivelRegionSO reads it.
struct NivelDePrueba {
    float tiempoSiguienteNPC = 2.f;
    float tiempoEsperaNPC = 20.f;
    float probabilidadDeJugo = 0.f;
    // These are asset ids from loadKitchenAssets, not display names: "arepa" or "bandeja" here,
    // "corozo" or "lulo" in jugos. The default level lists no juice and gives it probability 0.
    std::vector<std::string> platos{"arepa"};
    std::vector<std::string> jugos{};
    // Goes into tiempoLimiteEnSegundos, so the default of 120 is a two-minute level.
    int tiempoLimite = 120;
    int estrella1 = 100, estrella2 = 200, estrella3 = 300;
};

// A test calls one of loadKitchen, loadScoredKitchen or loadKitchenWithTable before it uses the
// accessors, because the pointers at the end of the class are null until then. The loaders return
// void since they use ASSERT: a failed load ends the loader but not the test that called it, which
// goes on with null pointers unless it checks for the failure.
class CustomerKitchen : public KitchenWorld {
protected:
    // Paths below the content folder. SetUp writes a file at each of them, and customerObjects
    // hands the same strings to the controller.
    static constexpr const char* kSonidoBueno = "sounds/servido.wav";
    static constexpr const char* kSonidoMalo = "sounds/no_servido.wav";
    static constexpr const char* kSonidoEntrega = "sounds/entrega_parcial.wav";

    void SetUp() override {
        // The base goes first: it installs the engine systems and makes the test's own folder the
        // content root, where the files below are written.
        KitchenWorld::SetUp();
        // These parameters are static and outlive the fixture, so they are reset here and again in
        // TearDown; otherwise one test's choice of level could reach the next test in the same
        // process.
        Infraestructure::Helpers::GameParams::Reset();
        // A fixed seed makes the random choices repeat from run to run, as long as the order of
        // the draws stays the same.
        motor::Random::seed(1234);
        // This list covers every name passed to sprite() in the assets, the figure template and
        // the controller fields. A new picture used there needs its name added here too, or its
        // path points to no file.
        for (const char* s :
             {"local_1", "local_2", "local_1_servido", "local_2_servido", "turista_1", "turista_2", "turista_1_servido",
              "turista_2_servido", "globo_1", "globo_2", "globo_3", "globo_4", "globo_5", "arepa", "bandeja", "corozo", "lulo"})
            writePicture(std::string("sprites/") + s + ".svg");
        // At 60 steps a second, a tenth of a second is over after about six calls to step().
        enginetest::WavFormat corto;
        corto.frames = 2205;  // a tenth of a second
        for (const char* s : {kSonidoBueno, kSonidoMalo, kSonidoEntrega}) writeContent(s, enginetest::wavBytes(corto));
    }
    void TearDown() override {
        Infraestructure::Helpers::GameParams::Reset();
        // The base closes the database and removes the data folder. The content folder lives a
        // little longer and goes in the GameWorldTest destructor.
        KitchenWorld::TearDown();
    }

    // Gives a JSON string, the form in which asset and component fields name a picture:
    // sprite("arepa") is "sprites/arepa.svg", the same path SetUp writes.
    static nlohmann::json sprite(const std::string& name) { return "sprites/" + name + ".svg"; }

    // The assets: three sides, two dishes, two juices, the channel, the level and its region.
    bool loadKitchenAssets(const NivelDePrueba& nivel = {}) {
        using nlohmann::json;
        // What the table makes: the plate, the served dish and the glass (ready a frame after pouring).
        world.templates().add("plato_tpl", {{"name", "Plato"}});
        world.templates().add("arepa_servida", {{"name", "ArepaServida"}, {"components", {{{"type", "PlatoUI"}}}}});
        world.templates().add("vaso_corozo", {{"name", "VasoCorozo"}});
        json docs = json::array({
            assetDoc("EntregarPedidoEventChannel", "canal_entregas"),
            assetDoc("EmplatarEventChannel", "canal_emplatar"),
            assetDoc("UtensilioSO", "plato", {{"nombre", "Plato"}, {"plantilla", "plato_tpl"}}),
            assetDoc("IngredienteSO", "huevo", {{"nombreIngrediente", "Huevo"}}),
            assetDoc("IngredienteSO", "queso", {{"nombreIngrediente", "Queso"}}),
            assetDoc("IngredienteSO", "cebolla", {{"nombreIngrediente", "Cebolla"}}),
            assetDoc("IngredienteSO", "arepa",
                     {{"nombrePlato", "Arepa de huevo"},
                      {"nombreIngrediente", "Arepa"},
                      {"ingredientesRequeridos", {"huevo"}},
                      {"ingredientesOpcionales", {"queso", "cebolla"}},
                      {"estados", {"Crudo"}},
                      {"spritesEstados", {sprite("arepa")}},
                      {"ImagenplatoservidoNPC", sprite("arepa")},
                      {"platoServido", "arepa_servida"}}),
            assetDoc("IngredienteSO", "bandeja",
                     {{"nombrePlato", "Bandeja paisa"},
                      {"nombreIngrediente", "Bandeja"},
                      {"estados", {"Crudo"}},
                      {"spritesEstados", {sprite("bandeja")}},
                      {"ImagenplatoservidoNPC", sprite("bandeja")}}),
            assetDoc(
                "JugoSO", "corozo",
                {{"nombreJugo", "Jugo de corozo"}, {"ImagenJugoservidoNPC", sprite("corozo")}, {"plantilla", "vaso_corozo"}}),
            assetDoc("JugoSO", "lulo", {{"nombreJugo", "Jugo de lulo"}, {"ImagenJugoservidoNPC", sprite("lulo")}}),
            assetDoc("NivelRegionSO", "caribe-1",
                     {{"numeroNivel", 1},
                      {"tiempoLimiteEnSegundos", nivel.tiempoLimite},
                      {"tiempoSiguienteNPC", nivel.tiempoSiguienteNPC},
                      {"tiempoEsperaNPC", nivel.tiempoEsperaNPC},
                      {"PuntajeParaStar1", nivel.estrella1},
                      {"PuntajeParaStar2", nivel.estrella2},
                      {"PuntajeParaStar3", nivel.estrella3},
                      {"recetasNivel", nivel.platos},
                      {"jugosNivel", nivel.jugos},
                      {"probabilidadDeJugo", nivel.probabilidadDeJugo}}),
            assetDoc("RegionSO", "caribe", {{"nombreRegion", "Caribe"}, {"nivelesRegion", {"caribe-1"}}}),
        });
        // All assets travel as one document under a made-up file label. On failure canal keeps its
        // old value and errors() holds the reasons.
        const bool ok = loadAssets({{"assets/cocina.json", {{"assets", docs}}}});
        if (ok) canal = world.assets().get<Infraestructure::EventChannels::EntregarPedidoEventChannel>("canal_entregas");
        return ok;
    }

    // The customer figure: body, the two order pictures, the bubble.
    void addFigureTemplate() {
        using nlohmann::json;
        // The order is kept: globo_1 comes first and globo_5 last in spritesCuadroDialogo.
        json globos = json::array();
        for (int k = 1; k <= 5; ++k) globos.push_back(sprite("globo_" + std::to_string(k)));
        // The paths in the NPCBehavior fields start below the figure itself, so "Globo/Plato" is
        // the child Plato of the child Globo. bubbleOf also looks up "Globo" by name.
        world.templates().add("cliente",
                              {{"name", "Cliente"},
                               {"components",
                                {{{"type", "SpriteRenderer"}},
                                 {{"type", "NPCBehavior"},
                                  {"fields",
                                   {{"ImagenPedidoPlato", "Globo/Plato"},
                                    {"ImagenPedidoJugo", "Globo/Jugo"},
                                    {"cuadrodialogo", "Globo"},
                                    {"particula", "Chispas"},
                                    {"spritesCuadroDialogo", globos}}}}}},
                               {"children",
                                {{{"name", "Chispas"},
                                  {"components", {{{"type", "ParticleSystem"}, {"fields", {{"burst", 8}, {"lifetime", 0.5}}}}}}},
                                 {{"name", "Globo"},
                                  {"position", {0, 4}},
                                  {"components", {{{"type", "SpriteRenderer"}}}},
                                  {"children",
                                   {{{"name", "Plato"}, {"components", {{{"type", "SpriteRenderer"}}}}},
                                    {{"name", "Jugo"}, {"components", {{{"type", "SpriteRenderer"}}}}}}}}}}},
                              "templates/cliente.json");
    }

    // The objects of the customer row. `extra` joins the scene (a score, a table, a level flow).
    nlohmann::json customerObjects(int asientos = 3, nlohmann::json controllerFields = nlohmann::json::object(),
                                   const std::string& scoreName = "") {
        using nlohmann::json;
        json objects = json::array();
        // With the camera at 100 pixels per unit, the 1280-pixel screen shows x from -6.4 to 6.4,
        // so entry points at -9 and 9 lie outside the view.
        objects.push_back({{"name", "Entrada0"}, {"position", {-9, 1}}});
        objects.push_back({{"name", "Entrada1"}, {"position", {9, 1}}});
        // An explicit array, so that zero seats still give the controller an empty list and not
        // null.
        json seats = json::array();
        for (int i = 0; i < asientos; ++i) {
            const std::string name = "Asiento" + std::to_string(i);
            // Seats name the controller and the controller names the seats, so no order of the
            // objects could put every target before its user.
            json fields = {{"controllerNPC", "Clientes"}};
            if (!scoreName.empty()) fields["scoreController"] = scoreName;
            // Seats stand three units apart from x = -3: three of them are at -3, 0 and 3. A fifth
            // would land at 9, exactly on Entrada1.
            objects.push_back(
                {{"name", name}, {"position", {-3 + 3 * i, 1}}, {"components", {{{"type", "NPCPosition"}, {"fields", fields}}}}});
            seats.push_back(name);
        }
        json fields = {
            {"npcTemplate", "cliente"},
            {"RegionSprites", {sprite("local_1"), sprite("local_2"), sprite("local_1_servido"), sprite("local_2_servido")}},
            {"TuristasSprites",
             {sprite("turista_1"), sprite("turista_2"), sprite("turista_1_servido"), sprite("turista_2_servido")}},
            {"spawnPositions", {"Entrada0", "Entrada1"}},
            {"npcPositions", seats},
            {"regionSO", "caribe"},
            {"goodsfx", kSonidoBueno},
            {"badsfx", kSonidoMalo},
            {"entregarsfx", kSonidoEntrega}};
        // The caller's fields are merged last, so they add to the defaults or replace them by key;
        // loadKitchenWithTable adds MesaUI this way.
        fields.update(controllerFields);
        // The listener sits on the same object as the controller and passes each event from
        // canal_entregas to recibirEventoEntregarPedido. This is how deliver() reaches the
        // customers.
        objects.push_back({{"name", "Clientes"},
                           {"components",
                            {{{"type", "ControllerNPC"}, {"fields", fields}},
                             {{"type", "EntregarPedidoListener"},
                              {"fields",
                               {{"EventChannel", "canal_entregas"},
                                {"Response",
                                 {{{"object", "Clientes"},
                                   {"component", "ControllerNPC"},
                                   {"operation", "recibirEventoEntregarPedido"}}}}}}}}}});
        return objects;
    }

    // The serving table with two plates and one glass, plating from the plating channel; the
    // customer controller moves delivered items with it.
    static nlohmann::json tableObject() {
        // Unlike the figure's paths, these start at the scene object, as in "Mesa/Plato0". The
        // table sends on canal_entregas, the channel deliver() uses, so both kinds of delivery
        // arrive at the same listener.
        return {{"name", "Mesa"},
                {"position", {0, -2, 0}},
                {"children",
                 {{{"name", "Plato0"}, {"position", {-2, 0}}},
                  {{"name", "Plato1"}, {"position", {0, 0}}},
                  {{"name", "Vaso0"}, {"position", {2, 0}}}}},
                {"components",
                 {{{"type", "MesaUI"},
                   {"fields",
                    {{"plato", "plato"},
                     {"posicionesMesa", {"Mesa/Plato0", "Mesa/Plato1"}},
                     {"posicionesVasos", {"Mesa/Vaso0"}},
                     {"entregarPedidoEventChannel", "canal_entregas"}}}},
                  {{"type", "EmplatarListener"},
                   {"fields",
                    {{"EventChannel", "canal_emplatar"},
                     {"Response", {{{"object", "Mesa"}, {"component", "MesaUI"}, {"operation", "RecibirEmplatado"}}}}}}}}}};
    }
    // The kitchen with the table and the score.
    void loadKitchenWithTable(const NivelDePrueba& nivel = {}, int asientos = 3) {
        ASSERT_TRUE(loadKitchenAssets(nivel)) << ::testing::PrintToString(errors());
        addFigureTemplate();
        // Every seat gets "Puntaje" as its scoreController, so the score object has to join the
        // scene below.
        nlohmann::json objects = customerObjects(asientos, {{"MesaUI", "Mesa"}}, "Puntaje");
        objects.push_back(scoreObject());
        objects.push_back(tableObject());
        ASSERT_TRUE(loadScene(objects)) << loadErrors();
        controller = world.find("Clientes")->getComponent<Presentation::ControllerNPC>();
        score = world.find("Puntaje")->getComponent<Presentation::ScoreController>();
        mesa = world.find("Mesa")->getComponent<Presentation::MesaUI>();
        step();
    }
    // A cooked arepa with its egg and cheese plated on the table's first free plate, as a stove hands it over.
    void plateArepa() {
        auto arepa = world.assets().get<Infraestructure::IngredienteSO>("arepa");
        auto r = arepa->ConvertirAEntidad();
        // The state is set by hand because no stove runs in this scene; the asset itself lists
        // only "Crudo".
        r->Estado = Domain::EstadoIngrediente::Cocinado;
        // Secondary holds the required side and tertiary the optional ones. Queso and cebolla are
        // both added, so the dish carries every side the arepa asset lists.
        r->ingsSecundarios.push_back(world.assets().get<Infraestructure::IngredienteSO>("huevo"));
        r->ingsTerciarios.push_back(world.assets().get<Infraestructure::IngredienteSO>("queso"));
        r->ingsTerciarios.push_back(world.assets().get<Infraestructure::IngredienteSO>("cebolla"));
        world.assets().get<Infraestructure::EventChannels::EmplatarEventChannel>("canal_emplatar")->RaiseEvent({nullptr, 0, r});
    }

    // Assets, template and scene in one go; the world runs its first frame (the starts).
    void loadKitchen(const NivelDePrueba& nivel = {}, int asientos = 3, nlohmann::json extra = nlohmann::json::array(),
                     const std::string& scoreName = "") {
        ASSERT_TRUE(loadKitchenAssets(nivel)) << ::testing::PrintToString(errors());
        addFigureTemplate();
        nlohmann::json objects = customerObjects(asientos, nlohmann::json::object(), scoreName);
        // Extra objects are appended one by one, so extra must be an array even for a single
        // object.
        for (auto& o : extra) objects.push_back(o);
        ASSERT_TRUE(loadScene(objects)) << loadErrors();
        // Only the controller is fetched here. A score passed in extra has to be looked up by the
        // caller, as loadScoredKitchen does.
        controller = world.find("Clientes")->getComponent<Presentation::ControllerNPC>();
        step();
    }

    // The level's score, with its bar, for seats that score their customers.
    static nlohmann::json scoreObject() {
        // The bar is the Image on this same object, which is why barraProgreso names "Puntaje"
        // itself. The level is caribe-1, so the star limits come from the NivelDePrueba given to
        // the loader.
        return {{"name", "Puntaje"},
                {"components",
                 {{{"type", "Image"}},
                  {{"type", "ScoreController"}, {"fields", {{"nivelRegionSO", "caribe-1"}, {"barraProgreso", "Puntaje"}}}}}}};
    }
    // The kitchen with a score component that every seat reports to.
    void loadScoredKitchen(const NivelDePrueba& nivel = {}, int asientos = 3) {
        // json::array keeps the single object wrapped; a bare object would be walked value by
        // value in loadKitchen.
        loadKitchen(nivel, asientos, nlohmann::json::array({scoreObject()}), "Puntaje");
        score = world.find("Puntaje")->getComponent<Presentation::ScoreController>();
    }

    // Seats count from 0 to asientos - 1. The lookup is not checked, so an index beyond the seats
    // that were loaded must not be used.
    Presentation::NPCPosition* seat(int i) const {
        return world.find("Asiento" + std::to_string(i))->getComponent<Presentation::NPCPosition>();
    }
    // Passes on whatever the seat holds at this moment. bodyOf and bubbleOf dereference it, so
    // step until the seat has its figure before calling them.
    motor::GameObject* figure(int i) const { return seat(i)->GetNPC(); }
    const motor::SpriteRef& bodyOf(const motor::GameObject* f) const {
        return f->getComponent<motor::SpriteRenderer>()->sprite();
    }
    // An empty sprite becomes "(none)", so a comparison fails with readable text and no null is
    // dereferenced.
    std::string spritePath(const motor::SpriteRef& s) const { return s ? s->path() : std::string("(none)"); }
    std::string bubbleOf(const motor::GameObject* f) const {
        return spritePath(f->findChild("Globo")->getComponent<motor::SpriteRenderer>()->sprite());
    }

    // A plate as the table describes it: the dish name and the sides on the plate.
    std::shared_ptr<const Infraestructure::IngredienteSO> plate(const std::string& nombrePlato,
                                                                std::vector<std::string> requeridos,
                                                                std::vector<std::string> opcionales) {
        // Starts from a blank asset, so the loaded "arepa" stays untouched and only the name and
        // the two side lists are filled. The name is the display name, such as "Arepa de huevo",
        // while the sides are asset ids such as "huevo". An id is not checked here, so it must
        // belong to a loaded ingredient.
        auto p = Infraestructure::CrearAssetEnBlanco<Infraestructure::IngredienteSO>();
        p->nombrePlato = nombrePlato;
        Infraestructure::ListaIngredientesSO::Lista req, opc;
        for (const auto& id : requeridos) req.push_back(world.assets().get<Infraestructure::IngredienteSO>(id));
        for (const auto& id : opcionales) opc.push_back(world.assets().get<Infraestructure::IngredienteSO>(id));
        p->ingredientesRequeridos = Infraestructure::ListaIngredientesSO::Nueva(std::move(req));
        p->ingredientesOpcionales = Infraestructure::ListaIngredientesSO::Nueva(std::move(opc));
        return p;
    }
    // Wraps the juice description in an ingredient, because the delivery event carries that type;
    // deliver() can then take a glass or a plate alike.
    std::shared_ptr<const Infraestructure::IngredienteSO> glass(const std::string& nombreJugo) {
        return Infraestructure::IngredienteSO::DescribirJugo(Infraestructure::JugoSO::Describir(nombreJugo));
    }
    void deliver(const std::shared_ptr<const Infraestructure::IngredienteSO>& item) {
        // Needs a successful loadKitchenAssets, which sets canal, and a loaded scene whose
        // listener takes the event.
        canal->RaiseEvent(Infraestructure::EventChannels::EntregarPedidoEvent{item});
    }

    // The headless backend is dereferenced unchecked, so this holds only while the world's audio
    // service runs on it.
    motor::HeadlessAudioBackend& audio() { return *motor::AudioService::of(world).headless(); }
    std::size_t played(const std::string& clip) { return audio().playCount(clip); }

    // Plain pointers to components that belong to the world, so they must not be deleted or kept
    // past the loaded scene. The score is set by loadScoredKitchen and loadKitchenWithTable, the
    // table only by the latter.
    Presentation::ControllerNPC* controller = nullptr;
    Presentation::ScoreController* score = nullptr;
    Presentation::MesaUI* mesa = nullptr;
    // Shared with the asset store. As a member of the derived class it is released before the
    // world in the base class is destroyed.
    std::shared_ptr<Infraestructure::EventChannels::EntregarPedidoEventChannel> canal;
};

}  // namespace zampira_test
