/*
 * Describes a whole kitchen as JSON documents and runs it frame by frame. A test calls build()
 * first: it adds the templates, loads the assets that name them, loads the scene that names the
 * assets, and steps one frame so the components have started. Requests then enter as scripted taps
 * or as events raised on a channel asset, and the listeners on the Oyentes object pass them to the
 * table, the stove or the recording customer. Results are read from component fields, from the
 * recorded deliveries or from the log. The log, the folders, the database connection and the pause
 * flag are shared by the whole process, so SetUp and TearDown put them back around a test.
 */
#pragma once
// A small headless kitchen around the serving table: two plate slots, glass slots, the trash,
// the three channels with their listeners, a seat for the customer, and a stand-in for the
// customer controller that moves a delivered item to the seat as the real one does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameTypes.h"
#include "Infraestructure/Content/EventChannels/EmplatarEventChannel.h"
#include "Infraestructure/Content/EventChannels/EntregarPedidoEventChannel.h"
#include "Infraestructure/Content/EventChannels/InstanciarIngredienteEventChannel.h"
#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Content/JugoSO.h"
#include "Infraestructure/Content/RuntimeAsset.h"
#include "Infraestructure/Database/DBConnection.h"
#include "Presentation/Manager/GameManager.h"
#include "Presentation/EstufaUI.h"
#include "Presentation/MesaUI.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/world/Screen.h"

namespace zampira_test {

using nlohmann::json;
using Infraestructure::EventChannels::EntregarPedidoEvent;

// Records every delivery raised on the delivery channel; when asked, moves the item to the seat
// like the customer controller (0.1 s for a plate, 0.5 s for a glass).
struct ClienteDePrueba : motor::Component {
    // Deliveries in order of arrival, kept even when nothing is moved afterwards.
    std::vector<EntregarPedidoEvent> entregas;
    // Off by default, so a delivery is recorded and the item stays wherever the table left it.
    bool moverAlRecibir = false;
    // The scene fills both references from the paths "Asiento" and "Mesa", through the field names
    // registered in the fixture's constructor.
    motor::Ref<motor::GameObject> asiento;
    motor::Ref<Presentation::MesaUI> mesa;
    // Called by the EntregarPedidoListener. The event is stored before the early return, so a test
    // can count deliveries even with no table set or no ingredient in the event.
    void Recibir(const EntregarPedidoEvent& evt) {
        entregas.push_back(evt);
        if (!moverAlRecibir || !mesa || !evt.ingredienteSO) return;
        // The dish name tells plates from glasses: dish() fills nombrePlato ("Arepa"), while
        // sendJuice sets nothing but jugo on its run-time ingredient, which therefore takes the
        // 0.5 s branch.
        if (!evt.ingredienteSO->nombrePlato.empty())
            mesa->startSequence(mesa->MovimientoIngredientesEnMesa(asiento, 0.1f));
        else
            mesa->startSequence(mesa->MovimientoJugosEnMesa(asiento, 0.5f));
    }
};

// Runs a step inside the next frame's update, where taps raise their events in the game.
struct EnElFrame : motor::Component {
    // Steps waiting for the next update, run in the order they were queued; sendJuice adds to it.
    std::vector<std::function<void()>> pendientes;
    void update() override {
        // Takes the whole queue out before running it. A step may queue another one without
        // disturbing the loop below, and that new step waits for the following frame.
        auto ahora = std::move(pendientes);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly; otherwise an
        // old step could run twice.
        pendientes.clear();
        for (auto& f : ahora) f();
    }
};

// Switches read by scene(); the defaults give a table with trash, two glass slots and no upgrade
// object.
struct OpcionesMesa {
    bool multiplicadores = false;
    // Controls the trash object and the Basura fields of the table and the stove together, so no
    // field names an object that is not in the scene.
    bool basura = true;
    // Number of glass slots under the table; 0 gives the table an empty list of glass positions.
    int vasos = 2;
    // Goes to the table alone; the stove stays at Estufa1 whatever is chosen here.
    std::string ubicacion = "Mesa1";
    json extra = json::array();  // more objects for the scene
};

// Googletest builds a new fixture for each test, so the world, the pointers and the list of stove
// records start fresh, while static engine and game state does not.
class MesaWorldTest : public ::testing::Test {
protected:
    // Declared before the world, so it is constructed first and destroyed last: lines logged while
    // the world is torn down still find it alive.
    motor::LogCapture capture;
    motor::World world;
    // This pointer and the two below are set by build() and belong to the world's objects; they
    // are null before it and must not be used once their objects are gone.
    Presentation::MesaUI* mesa = nullptr;
    ClienteDePrueba* cliente = nullptr;
    Presentation::EstufaUI* estufa = nullptr;

    // Registration comes first because the scene JSON names components by these strings; a type
    // must be known before build() loads anything.
    MesaWorldTest() {
        motor::registerEngineTypes();
        zampira::registerGameTypes();
        // The fields let the scene JSON set the two references, and the operation lets a
        // listener's Response call Recibir by name.
        motor::Registry::instance()
            .component<ClienteDePrueba>("ClienteDePrueba")
            .field("asiento", &ClienteDePrueba::asiento)
            .field("mesa", &ClienteDePrueba::mesa)
            .operation("Recibir", &ClienteDePrueba::Recibir);
        motor::Registry::instance().component<EnElFrame>("EnElFrame");
        motor::installEngineSystems(world);
        motor::Screen::of(world).setSize(1280, 720);
        // A static flag, so a test that paused the game would otherwise hand its pause to the next
        // one.
        Presentation::GameManager::IsPaused = false;
    }

    // Gives the test its own content and data folders under the temporary directory and points the
    // engine at them.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterized tests carry slashes in their names, which would turn into nested folders:
        // "Mesas/MesaWorldTest-Sirve/0" becomes "Mesas_MesaWorldTest-Sirve_0".
        for (char& c : name)
            if (c == '/') c = '_';
        // The process id keeps test processes running in parallel apart, and the test name keeps
        // tests of one process apart.
        dir_ = std::filesystem::temp_directory_path() / ("zampira-mesa-" + std::to_string(::getpid()) + "-" + name);
        // A run that ended before TearDown may have left a folder of the same name; its files must
        // not leak into this test.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "content" / "sprites");
        std::filesystem::create_directories(dir_ / "data");
        // The connection is shared by the process, so it is closed before the data folder changes;
        // one left open would not belong to the new folder.
        Infraestructure::Database::DBConnection::CloseConnection();
        motor::DataFolder::setPath(dir_ / "data");
        // Read before the path is replaced, since TearDown restores exactly this value.
        previousContent_ = motor::ContentFolder::path();
        motor::ContentFolder::setPath(dir_ / "content");
        // The one picture that every sprite path in these assets points to. The writer returns an
        // empty string on success, so on failure the assertion prints its message.
        ASSERT_EQ(motor::writeFileAtomically(dir_ / "content" / "sprites" / "x.svg",
                                             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>\n"),
                  "");
        motor::Log::clear();
    }
    // Closes the database before deleting the folder it may live in. The world is a member and is
    // destroyed after this method, so its teardown runs with the folder already gone and the
    // previous content path restored.
    void TearDown() override {
        Presentation::GameManager::IsPaused = false;
        Infraestructure::Database::DBConnection::CloseConnection();
        motor::DataFolder::reset();
        motor::ContentFolder::setPath(previousContent_);
        // With an error code remove_all reports a failure instead of throwing, so a file that
        // cannot be deleted does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // ---- content
    // A tap input: a one-unit collider and a tappableObject whose single and double taps call
    // the given bindings.
    static json tapInput(bool canDoubleTap, json onTap, json onDoubleTap = json::array()) {
        return json::array(
            {{{"type", "BoxCollider2D"}, {"fields", {{"size", {1, 1}}}}},
             {{"type", "tappableObject"},
              {"fields",
               {{"canDoubleTap", canDoubleTap}, {"onTap", std::move(onTap)}, {"onDoubleTap", std::move(onDoubleTap)}}}}});
    }
    // Describes one operation to call on a component. The default argument becomes JSON null and
    // the "argument" key is then left out, so a null cannot be passed on purpose. For glass 1 the
    // argument {{"int", i}} becomes {"int": 1}.
    static json call(const std::string& object, const std::string& component, const std::string& operation,
                     json argument = nullptr) {
        json b = {{"object", object}, {"component", component}, {"operation", operation}};
        if (!argument.is_null()) b["argument"] = std::move(argument);
        return b;
    }
    // The served dish: PlatoUI on its root, a tap delivers it and a double tap throws it away,
    // hidden children named like the sides it may show.
    static json servedDish(const std::string& name, const std::vector<std::string>& hiddenChildren) {
        json children = json::array();
        for (const auto& c : hiddenChildren) children.push_back({{"name", c}, {"active", false}});
        // json::array is written out because braces around a single json value can collapse into
        // that value, and the tap fields need a list even for one call.
        json components =
            tapInput(true, json::array({call(".", "PlatoUI", "entregar")}), json::array({call(".", "PlatoUI", "botar")}));
        // Put at the front so that PlatoUI is the dish's first component, ahead of the tap input
        // that calls it.
        components.insert(components.begin(), json{{"type", "PlatoUI"}});
        return {{"name", name}, {"components", components}, {"children", children}};
    }
    // Must run before the assets load: their plantilla and platoServido fields refer to the ids
    // added here.
    void addTemplates() {
        world.templates().add("plato_tpl", {{"name", "Plato"}});
        // The stove's side: pan and pot, the dish on the stove with its tap input, clock and hint.
        for (const char* u : {"Sarten", "Caldero"})
            world.templates().add(u,
                                  {{"name", u},
                                   {"components", {{{"type", "SpriteRenderer"}}}},
                                   {"children", {{{"name", "VaporCocinado"}}, {{"name", "VaporQuemado"}, {"active", false}}}}});
        // The hand is given by the name of the child below, so "Mano" has to stay the same in both
        // places.
        world.templates().add("reloj", {{"name", "Reloj"},
                                        {"components", {{{"type", "RelojManecilla"}, {"fields", {{"manecilla", "Mano"}}}}}},
                                        {"children", {{{"name", "Mano"}}}}});
        world.templates().add(
            "aviso", {{"name", "Aviso"}, {"children", {{{"name", "Icono"}, {"components", {{{"type", "SpriteRenderer"}}}}}}}});
        // The id is built as dish() builds plantilla: "estufa_" plus the display name, giving
        // "estufa_Arepa" for the asset "arepa".
        for (const char* d : {"Arepa", "Sopa"}) {
            // A tap calls onTap and a double tap calls botar on the ingredienteUI that is added to
            // the same Toque child just below.
            json toque = tapInput(true, json::array({call("Toque", "ingredienteUI", "onTap")}),
                                  json::array({call("Toque", "ingredienteUI", "botar")}));
            toque.push_back({{"type", "ingredienteUI"}, {"fields", {{"eventoInstanciar", "canal_emplatar"}}}});
            world.templates().add(std::string("estufa_") + d,
                                  {{"name", d},
                                   {"components", {{{"type", "SpriteRenderer"}, {"fields", {{"sortingOrder", 2}}}}}},
                                   {"children", {{{"name", "Toque"}, {"components", toque}}}}});
        }
        // The hidden children carry the nombreIngrediente of their sides. Cebolla is accepted by
        // the arepa as an optional side but has no child here, so a test can serve a side without
        // a look.
        world.templates().add("arepa_servida", servedDish("ArepaServida", {"Aguacate", "Hogao"}));
        // The two juices differ in pouring time: mango uses the 1 s controller and lulo the 2 s
        // one.
        world.templates().add("vaso_mango", glass("VasoMango", "vaso_1s"));
        world.templates().add("vaso_lulo", glass("VasoLulo", "vaso_2s"));
    }
    // A glass whose player waits in an empty state until "AnimVaso" starts its pour.
    static json glass(const std::string& name, const std::string& controller) {
        return {{"name", name}, {"components", {{{"type", "Animator"}, {"fields", {{"controller", controller}}}}}}};
    }
    // The state machine of a glass. There is no transition out of "Sirviendo", so a glass pours
    // once. The clip is found by id: "vaso_1s" expects "vaso_1s_clip", which pourClip must create
    // from the same id.
    static json pour(const std::string& id) {
        return doc("AnimatorController", id,
                   {{"defaultState", "Vacio"},
                    {"states", {{{"name", "Vacio"}}, {{"name", "Sirviendo"}, {"clip", id + "_clip"}}}},
                    {"transitions", {{{"from", "Vacio"}, {"trigger", "AnimVaso"}, {"to", "Sirviendo"}}}}});
    }
    static json pourClip(const std::string& id, double seconds) {
        return doc("AnimationClip", id + "_clip", {{"name", "Sirviendo"}, {"length", seconds}});
    }
    // Wraps fields in the shape of an asset document. Without fields it writes an empty object
    // rather than null, as the channel assets use it.
    static json doc(const std::string& type, const std::string& id, json fields = json::object()) {
        return {{"type", type}, {"id", id}, {"fields", std::move(fields)}};
    }
    // A side has one look, raw, and neither a nombrePlato nor a template of its own.
    static json side(const std::string& id, const std::string& nombre) {
        return doc("IngredienteSO", id,
                   {{"nombreIngrediente", nombre},
                    {"estados", {"Crudo"}},
                    {"spritesEstados", {"sprites/x.svg"}},
                    {"ImagenplatoservidoNPC", "sprites/x.svg"}});
    }
    // A dish that is cooked after 1 s and burnt at 5 s. The four states and the four sprites are
    // matched by position, so they must be added or removed in pairs. A null servido means the
    // dish has no served template, as with the sopa.
    static json dish(const std::string& id, const std::string& nombre, json requeridos, json opcionales, json servido) {
        return doc("IngredienteSO", id,
                   {{"nombrePlato", nombre},
                    {"nombreIngrediente", nombre},
                    {"ingredientesRequeridos", std::move(requeridos)},
                    {"ingredientesOpcionales", std::move(opcionales)},
                    {"tiempoCoccion", 1.0},
                    {"tiempoQuema", 5.0},
                    {"estados", {"Crudo", "Cocinando", "Cocinado", "Quemado"}},
                    {"spritesEstados", {"sprites/x.svg", "sprites/x.svg", "sprites/x.svg", "sprites/x.svg"}},
                    {"platoServido", std::move(servido)},
                    {"estadoInicial", "Crudo"},
                    {"plantilla", "estufa_" + nombre},
                    {"utensilioNecesario", "Sarten"}});
    }
    // The documents go to the loader straight from memory; the paths are labels and no such files
    // are written. The arepa requires hogao and accepts aguacate and cebolla, while queso is in
    // neither list and serves as the side that does not belong.
    std::vector<std::pair<std::string, json>> assetDocs() {
        return {{"assets/canales.json",
                 {{"assets",
                   {doc("EntregarPedidoEventChannel", "canal_entregar"), doc("EmplatarEventChannel", "canal_emplatar"),
                    doc("InstanciarIngredienteEventChannel", "canal_ingrediente")}}}},
                {"assets/anim.json",
                 {{"assets", {pour("vaso_1s"), pourClip("vaso_1s", 1.0), pour("vaso_2s"), pourClip("vaso_2s", 2.0)}}}},
                {"assets/cocina.json",
                 {{"assets",
                   {side("hogao", "Hogao"), side("aguacate", "Aguacate"), side("cebolla", "Cebolla"), side("queso", "Queso"),
                    dish("arepa", "Arepa", {"hogao"}, {"aguacate", "cebolla"}, "arepa_servida"),
                    dish("sopa", "Sopa", json::array(), json::array(), nullptr),
                    doc("UtensilioSO", "plato", {{"nombre", "Plato"}, {"plantilla", "plato_tpl"}}),
                    doc("UtensilioSO", "sarten",
                        {{"nombre", "Sartén"}, {"multiplicador", 1}, {"plantilla", "Sarten"}, {"sprite", "sprites/x.svg"}}),
                    doc("UtensilioSO", "olla",
                        {{"nombre", "Olla"}, {"multiplicador", 1}, {"plantilla", "Caldero"}, {"sprite", "sprites/x.svg"}}),
                    doc("JugoSO", "mango", {{"nombreJugo", "Mango"}, {"plantilla", "vaso_mango"}}),
                    doc("JugoSO", "lulo", {{"nombreJugo", "Lulo"}, {"plantilla", "vaso_lulo"}})}}}}};
    }

    // ---- the scene
    static json listener(const std::string& type, const std::string& canal, json response) {
        // The listener type has to fit the channel asset: EmplatarListener goes with an
        // EmplatarEventChannel, and so on.
        return {{"type", type}, {"fields", {{"EventChannel", canal}, {"Response", std::move(response)}}}};
    }
    // Like call() but with no argument, since the listener's operations take the event itself as
    // their parameter.
    static json binding(const std::string& object, const std::string& component, const std::string& operation) {
        return {{"object", object}, {"component", component}, {"operation", operation}};
    }
    // An ingredient or juice button: a tap raises its event on the ingredient channel.
    static json button(const std::string& name, json position, json fields) {
        // Filled in here so that callers give just the asset and the destination; fields is a copy
        // and the caller's object stays as it was.
        fields["_eventoInstanciar"] = "canal_ingrediente";
        // Both tap lists are empty because no binding raises the event: that is the work of the
        // MesaBtnIngredienteUI added next to the input.
        json components = tapInput(false, json::array());
        components.push_back({{"type", "MesaBtnIngredienteUI"}, {"fields", std::move(fields)}});
        return {{"name", name}, {"position", std::move(position)}, {"components", components}};
    }
    // Builds the scene as one JSON object. Objects refer to one another by path, so renaming one
    // here means changing every path, binding and find() that uses it.
    json scene(const OpcionesMesa& o) {
        json vasos = json::array(), vasoPaths = json::array();
        // The name, the argument of both calls and the place in vasoPaths share the index. For i =
        // 1 the slot is "Mesa/Vaso1", stands at x = 3 and its taps call the table with 1; out of
        // step, a tap would act on another glass.
        for (int i = 0; i < o.vasos; ++i) {
            // A glass slot takes the taps of its glass: deliver, or throw away on a double tap.
            vasos.push_back(
                {{"name", "Vaso" + std::to_string(i)},
                 {"position", {2.f + i, 0.f, 0.f}},
                 {"components", tapInput(true, json::array({call("Mesa", "MesaUI", "EntregarPedidoJugo", {{"int", i}})}),
                                         json::array({call("Mesa", "MesaUI", "EliminarJugo", {{"int", i}})}))}});
            vasoPaths.push_back("Mesa/Vaso" + std::to_string(i));
        }
        json mesaChildren = {{{"name", "Plato0"}, {"position", {-2, 0, 0}}}, {{"name", "Plato1"}, {"position", {0, 0, 0}}}};
        // Glasses follow the two plates, so the table's children run Plato0, Plato1, Vaso0, Vaso1.
        for (auto& v : vasos) mesaChildren.push_back(v);
        json mesaFields = {{"ubicacionActual", o.ubicacion},
                           {"plato", "plato"},
                           {"posicionesMesa", {"Mesa/Plato0", "Mesa/Plato1"}},
                           {"posicionesVasos", vasoPaths},
                           {"entregarPedidoEventChannel", "canal_entregar"}};
        if (o.basura) mesaFields["Basura"] = "Basura";
        json objects = json::array();
        objects.push_back({{"name", "Main Camera"},
                           {"position", {0, 0, -10}},
                           {"components", {{{"type", "Camera"}, {"fields", {{"orthographicSize", 5}}}}}}});
        if (o.multiplicadores) objects.push_back({{"name", "Multiplicadores"}, {"components", {{{"type", "ItemsMultipliers"}}}}});
        if (o.basura) objects.push_back({{"name", "Basura"}, {"active", false}, {"position", {6, -3, 0}}});
        objects.push_back({{"name", "Asiento"}, {"position", {1, 4, 0}}});
        // Slots and clocks are parallel lists: the clock of Pos1 belongs at Reloj1. Both must have
        // the same length.
        json estufaFields = {{"ubicacionActual", "Estufa1"},
                             {"sarten", "sarten"},
                             {"olla", "olla"},
                             {"Reloj", "reloj"},
                             {"AvisoIngrediente", "aviso"},
                             {"_posicionesEstufa", {"Estufa1/Pos0", "Estufa1/Pos1"}},
                             {"_posicionesReloj", {"Estufa1/Reloj0", "Estufa1/Reloj1"}}};
        if (o.basura) estufaFields["Basura"] = "Basura";
        objects.push_back({{"name", "Estufa1"},
                           {"position", {-4, 0.5, 0}},
                           {"children",
                            {{{"name", "Pos0"}, {"position", {-1, 0}}},
                             {{"name", "Pos1"}, {"position", {1, 0}}},
                             {{"name", "Reloj0"}, {"position", {-1, 1.2}}},
                             {{"name", "Reloj1"}, {"position", {1, 1.2}}}}},
                           {"components", {{{"type", "EstufaUI"}, {"fields", estufaFields}}}}});
        // sendJuice looks this object up by name to run its event inside a frame.
        objects.push_back({{"name", "EnElFrame"}, {"components", {{{"type", "EnElFrame"}}}}});
        // The juice button differs from the others: it sets _jugoSo and isJugo instead of
        // _ingredienteSo and sends to the glasses.
        objects.push_back(
            button("BtnMango", {-6, 3}, {{"_jugoSo", "mango"}, {"_ubicacionAInstanciar", "Vasos1"}, {"isJugo", true}}));
        objects.push_back(button("BtnAguacate", {-4, 3}, {{"_ingredienteSo", "aguacate"}, {"_ubicacionAInstanciar", "Mesa1"}}));
        objects.push_back(button("BtnArepa", {-2, 3}, {{"_ingredienteSo", "arepa"}, {"_ubicacionAInstanciar", "Estufa1"}}));
        objects.push_back(button("BtnHogao", {0, 3}, {{"_ingredienteSo", "hogao"}, {"_ubicacionAInstanciar", "Estufa1"}}));
        objects.push_back({{"name", "Mesa"},
                           {"position", {0, -2, 0}},
                           {"children", mesaChildren},
                           {"components", {{{"type", "MesaUI"}, {"fields", mesaFields}}}}});
        objects.push_back(
            {{"name", "Clientes"},
             {"components", {{{"type", "ClienteDePrueba"}, {"fields", {{"asiento", "Asiento"}, {"mesa", "Mesa"}}}}}}});
        json oyentes = json::array();
        oyentes.push_back(
            listener("EmplatarListener", "canal_emplatar", json::array({binding("Mesa", "MesaUI", "RecibirEmplatado")})));
        // Stove and table both hear each ingredient event, the stove first, whatever destination
        // it carries; the receivers have to look at its ubicacion themselves.
        oyentes.push_back(listener(
            "InstanciarIngredienteListener", "canal_ingrediente",
            json::array({binding("Estufa1", "EstufaUI", "recibirEvento"), binding("Mesa", "MesaUI", "AñadirAEmplatado")})));
        oyentes.push_back(listener("EntregarPedidoListener", "canal_entregar",
                                   json::array({binding("Clientes", "ClienteDePrueba", "Recibir")})));
        objects.push_back({{"name", "Oyentes"}, {"components", oyentes}});
        // Added last, after the listeners, in the same format as the objects above.
        for (const auto& e : o.extra) objects.push_back(e);
        return {{"objects", objects}};
    }

    // Call it once at the start of a test, before any other helper. A failed ASSERT returns from
    // build() alone and the test body goes on, with the pointers possibly still null.
    void build(const OpcionesMesa& o = {}) {
        addTemplates();
        ASSERT_TRUE(world.assets().loadDocuments(assetDocs(), &world.templates())) << joined(world.assets().errors());
        ASSERT_TRUE(world.loadSceneFromJson(scene(o), "scenes/Mesa.json", "Mesa")) << joined(world.lastLoadErrors());
        mesa = world.find("Mesa")->getComponent<Presentation::MesaUI>();
        step();  // every start has run
        cliente = world.find("Clientes")->getComponent<ClienteDePrueba>();
        estufa = world.find("Estufa1")->getComponent<Presentation::EstufaUI>();
        ASSERT_TRUE(mesa && cliente && estufa);
        // Drops what loading and starting wrote, so log checks in a test see just the lines its
        // own actions cause.
        motor::Log::clear();
    }

    // ---- driving
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(1.0 / 60.0);
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.1 s gives 6.5 and so 6 frames,
    // even if the product lands slightly below 6. Meant for times of zero or more.
    void seconds(double s) { step(static_cast<int>(s * 60.0 + 0.5)); }
    // The small tolerance keeps accumulated rounding from costing one extra frame when the clock
    // is a hair below t. A time already past runs no frame.
    void runUntil(double t) {
        while (motor::Time::time() < t - 1e-6) step();
    }
    // A scripted tap on the object at that path at game time `at` (it begins in the frame after).
    void tapAt(double at, const std::string& path) {
        // This just queues the tap; nothing happens until the test steps past that time.
        motor::ScriptedInput::of(world).add(motor::InputStep::tap(at, motor::InputTarget::path(path)));
    }

    template <class T>
    std::shared_ptr<T> asset(const std::string& id) {
        return world.assets().get<T>(id);
    }
    Domain::IngredienteSORef so(const std::string& id) { return asset<Infraestructure::IngredienteSO>(id); }

    // A dish record as the stove would hand it over: complete and cooked unless told otherwise.
    Domain::IngredienteRef dishRecord(const std::string& id = "arepa",
                                      Domain::EstadoIngrediente estado = Domain::EstadoIngrediente::Cocinado,
                                      bool completo = true) {
        // Builds a fresh record from the asset without going through the stove. With completo the
        // required sides are added, so an arepa gets hogao; otherwise the sides stay as the
        // conversion leaves them.
        auto r = so(id)->ConvertirAEntidad();
        r->Estado = estado;
        if (completo)
            for (const auto& req : so(id)->ingredientesRequeridos) r->ingsSecundarios.push_back(req);
        return r;
    }
    // A plating request for a record no stove holds (the table's side only).
    void plate(const Domain::IngredienteRef& r, int indiceEnEstufa = 0) {
        // The sender is left empty, so there is no stove to clear and the index is merely carried
        // along.
        asset<Infraestructure::EventChannels::EmplatarEventChannel>("canal_emplatar")->RaiseEvent({{}, indiceEnEstufa, r});
    }
    // The plating request the stove's dish raises for its slot.
    void plateFromStove(int slot) {
        // Sends the stove's own record with the stove as sender, so the table can answer it. The
        // slot must exist, as it indexes the stove's list directly.
        asset<Infraestructure::EventChannels::EmplatarEventChannel>("canal_emplatar")
            ->RaiseEvent(
                {motor::Ref<motor::Component>(estufa), slot, estufa->_ingredienteEntities[static_cast<std::size_t>(slot)]});
    }
    // A dish put on the stove by its button's event, with its sides when `completo`; it cooks
    // from then on (cooked after 1 s, burnt at 5 s of cooking).
    Domain::IngredienteRef dishOnStove(const std::string& id = "arepa", bool completo = true) {
        // Raises the dish's event first, because its sides need a dish on the stove to join, then
        // looks up the record the stove made for it.
        sendIngredient(id, "Estufa1");
        if (completo)
            for (const auto& req : so(id)->ingredientesRequeridos) sendIngredient(req->id(), "Estufa1");
        // Finds a record of this asset that holds its full count of sides (one for the arepa) and
        // was not returned before. Two arepas thus give two different records; null means no such
        // record was found, for instance because the dish was not taken.
        for (const auto& r : estufa->_ingredienteEntities)
            if (r && r->ingredienteSO() == so(id) &&
                (!completo || r->ingsSecundarios.size() == r->CantidadIngredientesRequeridos()))
                if (std::count(stoveRecords_.begin(), stoveRecords_.end(), r) == 0) {
                    stoveRecords_.push_back(r);
                    return r;
                }
        return nullptr;
    }
    // Compares the records themselves, not their assets, so two arepas are told apart. Returns -1
    // when the stove does not hold it; a null record would match the first empty slot.
    int stoveSlotOf(const Domain::IngredienteRef& r) const {
        for (std::size_t i = 0; i < estufa->_ingredienteEntities.size(); ++i)
            if (estufa->_ingredienteEntities[i] == r) return static_cast<int>(i);
        return -1;
    }
    // Raises the event at once and steps no frame, unlike sendJuice.
    void sendIngredient(const std::string& id, const std::string& ubicacion = "Mesa1") {
        Infraestructure::EventChannels::InstanciarIngredienteEvent e;
        e.IngredienteSO = so(id);
        e.NombreIngrediente = e.IngredienteSO->nombreIngrediente;
        e.ubicacion = ubicacionDe(ubicacion);
        asset<Infraestructure::EventChannels::InstanciarIngredienteEventChannel>("canal_ingrediente")->RaiseEvent(e);
    }
    // What a juice button sends (a run-time ingredient whose `jugo` is the juice, state Servido),
    // raised inside a frame's update as a tap raises it; returns after that frame.
    void sendJuice(const std::string& id, const std::string& ubicacion = "Vasos1") {
        auto j = asset<Infraestructure::JugoSO>(id);
        // The juice travels inside an ingredient created for this one event, since the channel
        // carries ingredients.
        auto ing = Infraestructure::CrearAssetEnBlanco<Infraestructure::IngredienteSO>();
        ing->jugo = j;
        Infraestructure::EventChannels::InstanciarIngredienteEvent e;
        e.NombreIngrediente = j->nombreJugo;
        e.IngredienteSO = ing;
        e.Estado = Domain::EstadoIngrediente::Servido;
        e.ubicacion = ubicacionDe(ubicacion);
        auto canal = asset<Infraestructure::EventChannels::InstanciarIngredienteEventChannel>("canal_ingrediente");
        // The lambda copies the channel and the event because it runs later, inside the step()
        // below.
        world.find("EnElFrame")->getComponent<EnElFrame>()->pendientes.push_back([canal, e] { canal->RaiseEvent(e); });
        step();
    }
    // The position in the list is cast to the enum, so the names must keep the enum's order:
    // "Vasos1" is value 4. An unknown name gives Mesa1 without complaint, so a misspelt place acts
    // like the table.
    static Domain::Ubicacion ubicacionDe(const std::string& n) {
        static const std::vector<std::string> names{"Estufa1", "Estufa2", "Mesa1", "Mesa2", "Vasos1", "Vasos2"};
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == n) return static_cast<Domain::Ubicacion>(i);
        return Domain::Ubicacion::Mesa1;
    }

    // ---- reading the log
    static bool logged(const std::string& text, motor::LogSeverity s) { return motor::Log::contains(text, s); }
    static bool loggedAnywhere(const std::string& text) { return motor::Log::contains(text); }
    // Counts log entries, not occurrences: an entry that holds the text twice counts once, and an
    // empty text matches each entry.
    static std::size_t countLines(const std::string& text) {
        std::size_t n = 0;
        for (const auto& e : motor::Log::entries()) n += e.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    static std::string joined(const std::vector<std::string>& lines) {
        std::string s;
        for (const auto& l : lines) s += l + "\n";
        return s;
    }

private:
    // Records dishOnStove has already returned, kept so that it does not return one twice.
    std::vector<Domain::IngredienteRef> stoveRecords_;
    std::filesystem::path dir_;
    std::filesystem::path previousContent_;
};

}  // namespace zampira_test
