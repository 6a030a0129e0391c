/*
 * Checks how an event raised on a channel asset reaches the listeners in a scene. An enabled
 * listener subscribes itself to its channel's OnEventRaised list; a raise goes through that list,
 * and each listener passes the event to the operations bound in its Response. The scenes are built
 * as JSON from station objects whose handlers append to one shared list of strings, so a test can
 * compare the exact order of calls. The station type is registered and the channels are loaded
 * before a scene, since the scene refers to both by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Infraestructure/Content/EventChannels/Listeners/EmplatarListener.h"
#include "Infraestructure/Content/EventChannels/Listeners/EntregarPedidoListener.h"
#include "Infraestructure/Content/EventChannels/Listeners/IniciarPedidoListener.h"
#include "Infraestructure/Content/EventChannels/Listeners/InstanciarIngredienteListener.h"
#include "Infraestructure/Content/IngredienteSO.h"
#include "engine/core/Registry.h"
#include "support/ContentTestSupport.h"

using namespace Infraestructure::EventChannels;
using Domain::Ubicacion;
using nlohmann::json;
using zampira_test::assetDoc;

namespace {

// One list for all stations, because a handler called through the registry has no way to the
// fixture. The fixture clears it before and after each test so that lines do not carry over.
std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}

// A station stand-in: it records what reaches it and acts only for its own place. Its other
// handlers change the subscriptions from inside a raise.
struct TestStation : motor::Component {
    std::string tag;
    Ubicacion ubicacion = Ubicacion::Estufa1;
    motor::Ref<motor::GameObject> otro;  // the listener object the handlers below switch
    // Filled from the scene by asset name, so a raise from a handler goes to the same channel that
    // a listener in the scene subscribed to.
    std::shared_ptr<EmplatarEventChannel> canalPlatos;

    // Writes a line in both cases, which lets a test tell an event that arrived and was ignored
    // from one that did not arrive.
    void recibirEvento(const InstanciarIngredienteEvent& evt) {
        calls().push_back(tag + (evt.ubicacion == ubicacion ? " acts on " : " ignores ") + evt.NombreIngrediente);
    }
    void desactivarOtro(const InstanciarIngredienteEvent&) {
        calls().push_back(tag + " disables");
        // Switches the listener component alone; the other object and its station stay active. The
        // scene must set `otro` to an object that has an ingredient listener, as the result is
        // used unchecked.
        otro->getComponent<InstanciarIngredienteListener>()->setEnabled(false);
    }
    void activarOtro(const InstanciarIngredienteEvent&) {
        calls().push_back(tag + " enables");
        otro->getComponent<InstanciarIngredienteListener>()->setEnabled(true);
    }
    void destruirOtro(const InstanciarIngredienteEvent&) {
        calls().push_back(tag + " destroys");
        // Called in the middle of a raise, so the other object's subscription can still be in the
        // list that is being gone through.
        world().destroy(otro.get());
    }
    // The lines before and after the raise bracket it: whatever the plating listeners record
    // during the call lands between them.
    void emplatar(const InstanciarIngredienteEvent&) {
        calls().push_back(tag + " raises plating");
        canalPlatos->RaiseEvent(EmplatarEvent{motor::Ref<motor::Component>(this), 1, nullptr});
        calls().push_back(tag + " plating done");
    }
    void RecibirEmplatado(const EmplatarEvent& evt) {
        // The suffix depends on the sender being set, not on its type, so it shows that the
        // reference survived the trip through the channel.
        calls().push_back(tag + " plates slot " + std::to_string(evt.indiceEnEstufa) + (evt.sender ? " from a stove" : ""));
    }
};

// Scene JSON reaches fields and operations through these strings. A new handler has to be added
// here before a binding can name it.
void registerTestStation() {
    motor::Registry::instance()
        .component<TestStation>("TestStation")
        .field("tag", &TestStation::tag)
        .field("ubicacion", &TestStation::ubicacion)
        .field("otro", &TestStation::otro)
        .field("canalPlatos", &TestStation::canalPlatos)
        .operation("recibirEvento", &TestStation::recibirEvento)
        .operation("desactivarOtro", &TestStation::desactivarOtro)
        .operation("activarOtro", &TestStation::activarOtro)
        .operation("destruirOtro", &TestStation::destruirOtro)
        .operation("emplatar", &TestStation::emplatar)
        .operation("RecibirEmplatado", &TestStation::RecibirEmplatado);
}

// Builds one entry of a listener's Response: which object, which component on it and which
// registered operation to call.
json binding(const std::string& object, const std::string& operation, const std::string& component = "TestStation") {
    return {{"object", object}, {"component", component}, {"operation", operation}};
}

// An object with a station and an ingredient listener whose response calls `operations` on it.
json stationObject(const std::string& name, const std::string& ubicacion, std::vector<std::string> operations,
                   bool enabled = true, const std::string& otro = "") {
    // Keeps the order of `operations`, and a repeated name gives a repeated binding, so
    // {"recibirEvento", "recibirEvento"} calls the handler twice per event.
    json response = json::array();
    for (const auto& op : operations) response.push_back(binding(name, op));
    // The tag equals the object's name, so the recorded lines begin with the name used in the
    // scene.
    json station = {{"tag", name}, {"ubicacion", ubicacion}, {"canalPlatos", "canal_platos"}};
    if (!otro.empty()) station["otro"] = otro;
    // `enabled` goes to the listener and not to the station, so a station whose listener starts
    // disabled is ready as soon as a test enables it.
    return {{"name", name},
            {"components", json::array({{{"type", "TestStation"}, {"fields", station}},
                                        {{"type", "InstanciarIngredienteListener"},
                                         {"enabled", enabled},
                                         {"fields", {{"EventChannel", "canal_ingredientes"}, {"Response", response}}}}})}};
}

class EventChannels : public zampira_test::GameWorldTest {
protected:
    void SetUp() override {
        registerTestStation();
        calls().clear();
        // Must come after the registration and before a scene is loaded. A fatal failure in SetUp
        // also keeps the test body from running, so `canal` is not used unset.
        ASSERT_TRUE(loadAssets({{"assets/channels.json",
                                 {{"assets", json::array({assetDoc("InstanciarIngredienteEventChannel", "canal_ingredientes"),
                                                          assetDoc("EmplatarEventChannel", "canal_platos"),
                                                          assetDoc("EntregarPedidoEventChannel", "canal_entregas"),
                                                          assetDoc("IniciarPedidoEventChannel", "canal_pedidos")})}}}}))
            << ::testing::PrintToString(errors());
        canal = asset<InstanciarIngredienteEventChannel>("canal_ingredientes");
    }
    void TearDown() override { calls().clear(); }

    // The assertion returns from this helper only; after a failed load the calling test goes on
    // and fails further down as well.
    void loadScene(json objects) {
        ASSERT_TRUE(world.loadSceneFromJson({{"objects", std::move(objects)}}, "scenes/Cocina.json", "Cocina"))
            << ::testing::PrintToString(world.lastLoadErrors());
    }
    // Gives null for an unknown object. The tests use the result directly, so the name has to
    // exist in the loaded scene.
    InstanciarIngredienteListener* listener(const std::string& object) {
        motor::GameObject* o = world.find(object, true);
        return o ? o->getComponent<InstanciarIngredienteListener>() : nullptr;
    }
    // The default place is the one most stations here are given, so a plain raise makes them act.
    // The handlers read just the name and the place, so the other values are fixed.
    void raise(const std::string& nombre, Ubicacion ubicacion = Ubicacion::Estufa1) {
        canal->RaiseEvent(InstanciarIngredienteEvent{nombre, nullptr, Domain::EstadoIngrediente::Crudo, ubicacion, false});
    }

    std::shared_ptr<InstanciarIngredienteEventChannel> canal;
};

}  // namespace

TEST_F(EventChannels, ARaiseWithoutSubscribersOrWithOnlyDisabledListenersDoesNothing) {
    // Raised before a scene exists, so the channel has no subscribers at all; the second raise
    // covers listeners that exist but are disabled.
    raise("Huevo");
    loadScene(json::array({stationObject("Estufa1", "Estufa1", {"recibirEvento"}, false),
                           stationObject("Estufa2", "Estufa2", {"recibirEvento"}, false)}));
    // A listener that starts disabled does not enter the list, so there is nothing for the raise
    // to filter out.
    EXPECT_TRUE(canal->OnEventRaised.empty());
    raise("Huevo");
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(EventChannels, EveryBoundHandlerReceivesTheEventAndOnlyTheOneOfThatPlaceActs) {
    loadScene(
        json::array({stationObject("Estufa1", "Estufa1", {"recibirEvento"}),
                     stationObject("Estufa2", "Estufa2", {"recibirEvento"}), stationObject("Mesa", "Mesa1", {"recibirEvento"})}));
    raise("Huevo", Ubicacion::Estufa2);
    // The channel delivers to all three stations; choosing by place happens in the handler. For
    // Estufa2 that gives three lines, of which one says "acts on".
    EXPECT_EQ(calls(), (std::vector<std::string>{"Estufa1 ignores Huevo", "Estufa2 acts on Huevo", "Mesa ignores Huevo"}));
}

TEST_F(EventChannels, ListenersAreCalledInTheOrderTheySubscribedAndResponsesInTheAuthoredOrder) {
    // B subscribes before A: the scene order does not count, the subscription order does.
    loadScene(json::array({stationObject("A", "Estufa1", {"recibirEvento", "recibirEvento"}, false),
                           stationObject("B", "Estufa1", {"recibirEvento"}, false)}));
    listener("B")->setEnabled(true);
    listener("A")->setEnabled(true);
    raise("Queso");
    raise("Coco");
    // A has two bindings and B has one, so each raise gives B, A, A. Both events are raised to
    // show that the order holds from one raise to the next.
    EXPECT_EQ(calls(), (std::vector<std::string>{"B acts on Queso", "A acts on Queso", "A acts on Queso", "B acts on Coco",
                                                 "A acts on Coco", "A acts on Coco"}));
}

TEST_F(EventChannels, AListenerEnabledTwiceOrDisabledAndEnabledAgainReceivesEachEventOnce) {
    loadScene(json::array({stationObject("Estufa1", "Estufa1", {"recibirEvento"})}));
    InstanciarIngredienteListener* l = listener("Estufa1");
    // The listener is enabled already, so these calls must not add a second subscription;
    // otherwise "Uno" would be recorded more than once.
    l->setEnabled(true);
    l->setEnabled(true);
    raise("Uno");
    l->setEnabled(false);
    raise("Nadie");
    l->setEnabled(true);
    // Switching the whole object off and on has to unsubscribe and subscribe just as the
    // listener's own flag does. A missed removal would leave two entries and deliver "Dos" twice.
    l->gameObject().setActive(false);
    l->gameObject().setActive(true);
    raise("Dos");
    EXPECT_EQ(canal->OnEventRaised.size(), 1u);
    EXPECT_EQ(calls(), (std::vector<std::string>{"Estufa1 acts on Uno", "Estufa1 acts on Dos"}));
}

TEST_F(EventChannels, AListenerDisabledByAHandlerDuringARaiseIsStillCalledThenAndNotFromTheNextRaise) {
    loadScene(json::array({stationObject("A", "Estufa1", {"desactivarOtro"}, true, "B"),
                           stationObject("B", "Estufa1", {"recibirEvento"}), stationObject("C", "Estufa1", {"recibirEvento"})}));
    // A raise goes to the listeners that were subscribed when it began, so B still gets "Uno"
    // although A has just disabled it. For "Dos" B is out of the list, and C is neither skipped
    // nor called twice because of the removal.
    raise("Uno");
    raise("Dos");
    EXPECT_EQ(calls(), (std::vector<std::string>{"A disables", "B acts on Uno", "C acts on Uno", "A disables", "C acts on Dos"}));
}

TEST_F(EventChannels, AListenerEnabledByAHandlerDuringARaiseReceivesFromTheNextRaise) {
    loadScene(json::array(
        {stationObject("A", "Estufa1", {"activarOtro"}, true, "B"), stationObject("B", "Estufa1", {"recibirEvento"}, false)}));
    // The mirror case: B joins while "Uno" is being delivered and must wait. During "Dos" A
    // enables it again, which changes nothing, and B gets the event once.
    raise("Uno");
    raise("Dos");
    EXPECT_EQ(calls(), (std::vector<std::string>{"A enables", "A enables", "B acts on Dos"}));
}

TEST_F(EventChannels, AListenerWhoseObjectAHandlerDestroysIsSkippedAndLeavesTheChannelAtTheEndOfTheFrame) {
    loadScene(json::array(
        {stationObject("A", "Estufa1", {"destruirOtro"}, true, "B"), stationObject("B", "Estufa1", {"recibirEvento"})}));
    // Unlike a disabled listener, one whose object was destroyed is not called even in the raise
    // under way, because its target is gone.
    raise("Uno");
    EXPECT_EQ(calls(), (std::vector<std::string>{"A destroys"}));
    // Ends the frame in which B was destroyed; after that A's subscription is the one left.
    world.step(1.0 / 60.0);
    EXPECT_EQ(canal->OnEventRaised.size(), 1u);
}

TEST_F(EventChannels, AHandlerThatRaisesAnotherEventHasItDeliveredCompletelyFirst) {
    // The table has no ingredient listener, so the plating event is the one thing that can reach
    // it.
    json mesa = {
        {"name", "Mesa"},
        {"components",
         json::array({{{"type", "TestStation"}, {"fields", {{"tag", "Mesa"}}}},
                      {{"type", "EmplatarListener"},
                       {"fields", {{"EventChannel", "canal_platos"}, {"Response", {binding("Mesa", "RecibirEmplatado")}}}}}})}};
    loadScene(json::array({stationObject("Estufa1", "Estufa1", {"emplatar", "recibirEvento"}), mesa}));
    raise("Arepa");
    // The nested raise is a plain call and not queued: the table's line comes before "plating
    // done", and the stove's second response to the outer event runs after both.
    EXPECT_EQ(calls(), (std::vector<std::string>{"Estufa1 raises plating", "Mesa plates slot 1 from a stove",
                                                 "Estufa1 plating done", "Estufa1 acts on Arepa"}));
}

TEST_F(EventChannels, ListenersWithoutChannelOrResponseAreQuiet) {
    loadScene(json::array(
        {{{"name", "SinCanal"},
          {"components",
           json::array({{{"type", "InstanciarIngredienteListener"},
                         {"fields", {{"Response", {binding("SinCanal", "OnEventRaised", "InstanciarIngredienteListener")}}}}}})}},
         {{"name", "SinRespuesta"},
          {"components",
           json::array({{{"type", "InstanciarIngredienteListener"}, {"fields", {{"EventChannel", "canal_ingredientes"}}}}})}}}));
    // SinRespuesta accounts for the one subscription; SinCanal has no channel to join.
    EXPECT_EQ(canal->OnEventRaised.size(), 1u);
    raise("Huevo");
    // Disabling a listener without a channel has to pass quietly and must not touch the other
    // one's subscription.
    listener("SinCanal")->setEnabled(false);
    EXPECT_EQ(canal->OnEventRaised.size(), 1u);
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(EventChannels, EachChannelCarriesItsOwnRecordToItsOwnListener) {
    // The delivery and order listeners forward to a handler through the records they carry.
    struct Seen {
        std::string entrega;
        std::string receta;
    };
    // Static so that the lambdas below can write to it without a capture. It outlives the test
    // body, hence the reset on the next line when the test is repeated in one process.
    static Seen seen;
    seen = {};
    auto entregas = asset<EntregarPedidoEventChannel>("canal_entregas");
    auto pedidos = asset<IniciarPedidoEventChannel>("canal_pedidos");
    loadScene(json::array(
        {{{"name", "Clientes"},
          {"components", json::array({{{"type", "EntregarPedidoListener"}, {"fields", {{"EventChannel", "canal_entregas"}}}},
                                      {{"type", "IniciarPedidoListener"}, {"fields", {{"EventChannel", "canal_pedidos"}}}}})}}}));
    motor::GameObject* clientes = world.find("Clientes");
    // These listeners have no Response in the scene; the handlers are added in code. A record that
    // arrived empty would show up as "nada" instead of crashing the test.
    clientes->getComponent<EntregarPedidoListener>()->Response.addListener(
        [](const EntregarPedidoEvent& e) { seen.entrega = e.ingredienteSO ? e.ingredienteSO->nombrePlato : "nada"; });
    clientes->getComponent<IniciarPedidoListener>()->Response.addListener(
        [](const IniciarPedidoEvent& e) { seen.receta = e.RecetaEntity ? e.RecetaEntity->Nombre() : "nada"; });
    auto plato = Infraestructure::CrearAssetEnBlanco<Infraestructure::IngredienteSO>();
    plato->nombrePlato = "Ajiaco";
    entregas->RaiseEvent(EntregarPedidoEvent{plato});
    pedidos->RaiseEvent(
        IniciarPedidoEvent{std::make_shared<const Domain::RecetaEntity>("Changua", std::vector<Domain::PasoRecetaEntity>{})});
    EXPECT_EQ(seen.entrega, "Ajiaco");
    EXPECT_EQ(seen.receta, "Changua");
}

TEST_F(EventChannels, RemovingTakesOutTheLastEqualSubscription) {
    // Both listeners start disabled and so do not subscribe themselves, which leaves the list
    // holding exactly what the test adds.
    loadScene(json::array(
        {stationObject("A", "Estufa1", {"recibirEvento"}, false), stationObject("B", "Estufa1", {"recibirEvento"}, false)}));
    // The plus sign turns the lambda into a plain function pointer, so `a` and `b` share one
    // function and differ by target alone. The cast holds because both targets are ingredient
    // listeners.
    const auto deliver = [](motor::Component& c, const InstanciarIngredienteEvent& e) {
        static_cast<InstanciarIngredienteListener&>(c).OnEventRaised(e);
    };
    const EventCallback<InstanciarIngredienteEvent> a{motor::Ref<motor::Component>(listener("A")), +deliver};
    const EventCallback<InstanciarIngredienteEvent> b{motor::Ref<motor::Component>(listener("B")), +deliver};
    canal->OnEventRaised.add(a);
    canal->OnEventRaised.add(b);
    canal->OnEventRaised.add(a);
    // The list goes from a, b, a to a, b. Taking out the first match instead would leave b, a, and
    // "Uno" would reach B before A.
    canal->OnEventRaised.remove(a);
    raise("Uno");
    canal->OnEventRaised.remove(b);
    canal->OnEventRaised.remove(b);  // not there any more: nothing
    raise("Dos");
    EXPECT_EQ(calls(), (std::vector<std::string>{"A acts on Uno", "B acts on Uno", "A acts on Dos"}));
}
