// The table's glass side and the simple glass rack: pouring, readiness by the pour's reported
// length, pour speed by upgrade level, delivery of a ready glass, discards, no space.
#include <gtest/gtest.h>

#include "Presentation/HUD/ItemsMultipliers.h"
#include "Presentation/VasosUI.h"
#include "engine/anim/Animator.h"
#include "support/MesaTestSupport.h"

using namespace zampira_test;
using motor::LogSeverity;

namespace {

// Builds the table with default options for each test. Tests that need other options derive from
// MesaWorldTest directly and call build themselves.
class MesaVasos : public MesaWorldTest {
protected:
    void SetUp() override {
        MesaWorldTest::SetUp();
        build();
    }
    // Taps the glass of slot i until it is delivered or `limit` seconds pass; the time it took.
    double secondsUntilReady(int i, double limit = 10.0) {
        // Steps the world and only watches vasosListos[i]; it touches no glass. A glass that is
        // already ready gives 0. A timeout does not fail: with the default limit it returns 10.0
        // after 600 frames, so the caller must check the value or the state afterwards.
        int frames = 0;
        while (!mesa->vasosListos[i] && frames < limit * 60) {
            step();
            ++frames;
        }
        return frames / 60.0;
    }
};

TEST_F(MesaVasos, AJuiceEventPoursAGlassOnTheFirstFreeSlotAtAQuarterSpeedWithoutUpgrades) {
    sendJuice("mango");
    ASSERT_TRUE(mesa->vasosEnMesa[0]);
    EXPECT_EQ(mesa->vasosEnMesa[0]->name(), "VasoMango(Clone)");
    EXPECT_EQ(mesa->vasosEnMesa[0]->parent(), world.find("Mesa/Vaso0"));
    EXPECT_EQ(mesa->nombresJugos[0], "Mango");
    EXPECT_FALSE(mesa->vasosListos[0]);
    auto* anim = mesa->vasosEnMesa[0]->getComponent<motor::Animator>();
    ASSERT_TRUE(anim);
    // The speed is already set when sendJuice returns, before any frame runs. It equals the level
    // 0 row of the PourSpeed table below, although the logged multiplier is 1.
    EXPECT_FLOAT_EQ(anim->speed(), 0.25f);
    for (const char* line : {"Recibiendo emplatado en Vasos1", "Añadiendo jugo Mango en la posición 0",
                             "Multiplicador de velocidad de animación: 1"})
        EXPECT_TRUE(logged(line, LogSeverity::Plain)) << line;
    EXPECT_TRUE(logged("Se instanció la plantilla del vaso", LogSeverity::Warning));

    // The animator enters its pouring state on the next step, so this frame is spent before the
    // timing starts and is not part of the four seconds.
    step();
    EXPECT_TRUE(anim->isInState("Sirviendo"));
    EXPECT_TRUE(logged("Duración de la animación 'AnimVaso': 4 s", LogSeverity::Plain))
        << joined(capture.lines(LogSeverity::Plain));
    // A one-second pour at a quarter speed: ready four seconds after the trigger took effect.
    EXPECT_NEAR(secondsUntilReady(0), 4.0, 1.0 / 60.0 + 1e-9);
    EXPECT_TRUE(logged("Vaso 0 listo: Mango", LogSeverity::Plain));
}

TEST_F(MesaVasos, APouringGlassIsNotDeliverableAndAReadyOneIsDeliveredOnce) {
    sendJuice("mango");
    // Two seconds is halfway through the four-second pour, so the glass exists but its ready flag
    // is still false.
    seconds(2.0);
    // Empties the log so that the check below sees only what the early delivery call writes.
    motor::Log::clear();
    mesa->EntregarPedidoJugo(0);
    EXPECT_TRUE(cliente->entregas.empty());
    EXPECT_TRUE(motor::Log::entries().empty()) << "a pouring glass answers nothing";
    // Runs out the remaining two seconds. The returned time is not needed, because the delivery
    // below fails the test if the glass never became ready.
    secondsUntilReady(0);
    mesa->EntregarPedidoJugo(0);
    ASSERT_EQ(cliente->entregas.size(), 1u);
    const auto& d = cliente->entregas[0].ingredienteSO;
    ASSERT_TRUE(d->jugo);
    EXPECT_EQ(d->jugo->nombreJugo, "Mango");
    // A juice order is told apart from a dish order by its content: jugo is set and the dish name
    // stays empty.
    EXPECT_TRUE(d->nombrePlato.empty());
    EXPECT_FALSE(d->jugo->plantilla);
    EXPECT_EQ(mesa->posicionclickeada, 0);
    EXPECT_TRUE(logged("Vaso Listo? True", LogSeverity::Plain));
    EXPECT_TRUE(logged("Intentando entregar el pedido de jugo 0", LogSeverity::Plain));
    EXPECT_TRUE(logged("Pedido Mango", LogSeverity::Plain));
    EXPECT_TRUE(mesa->vasosEnMesa[0]) << "a request alone leaves the glass on the table";
}

// One row of the speed table. readyAfter is the one-second pour divided by speed, so 0.75 gives 1
// / 0.75 = 4/3 s, which is 80 frames.
struct PourSpeed {
    int level;
    float speed;
    double readyAfter;  // seconds, for a one-second pour
};

class MesaPourSpeed : public MesaWorldTest, public ::testing::WithParamInterface<PourSpeed> {};

TEST_P(MesaPourSpeed, TheServingUpgradeSpeedsThePour) {
    OpcionesMesa o;
    o.multiplicadores = true;
    build(o);
    auto* items = world.find("Multiplicadores")->getComponent<Presentation::HUD::ItemsMultipliers>();
    ASSERT_TRUE(items);
    // The level must be set before the juice is sent, since the animator's speed is checked right
    // after the event with no frame in between.
    items->setItemIndex(2, GetParam().level);  // ServeSpeedVaso
    sendJuice("mango");
    EXPECT_FLOAT_EQ(mesa->vasosEnMesa[0]->getComponent<motor::Animator>()->speed(), GetParam().speed);
    step();
    int frames = 0;
    // The cap of 600 frames ends the loop if the glass never gets ready. The result is then 10.0
    // s, which matches no row, so the check below fails instead of the test hanging.
    while (!mesa->vasosListos[0] && frames < 600) {
        step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, GetParam().readyAfter, 1.0 / 60.0 + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Levels, MesaPourSpeed,
                         ::testing::Values(PourSpeed{0, 0.25f, 4.0}, PourSpeed{1, 0.5f, 2.0}, PourSpeed{2, 0.75f, 4.0 / 3.0},
                                           PourSpeed{3, 1.0f, 1.0}),
                         [](const ::testing::TestParamInfo<PourSpeed>& i) { return "Level" + std::to_string(i.param.level); });

TEST_F(MesaVasos, ADeliveredGlassReachesTheSeatAndLeavesTheTable) {
    // With this set, the customer takes the glass on receipt and it travels to the seat. Without
    // it, a request leaves the glass on its slot.
    cliente->moverAlRecibir = true;
    sendJuice("mango");
    secondsUntilReady(0);
    // Keeps a handle of its own, because the slot's entry is cleared on arrival. The handle turns
    // false once the glass object is destroyed.
    const motor::Ref<motor::GameObject> vaso = mesa->vasosEnMesa[0];
    mesa->EntregarPedidoJugo(0);
    EXPECT_TRUE(mesa->VasoEnCamino(0));
    mesa->EntregarPedidoJugo(0);  // on its way: no second delivery
    mesa->EliminarJugo(0);        // nor a discard
    EXPECT_EQ(cliente->entregas.size(), 1u);
    // Samples the trip midway: after 0.3 s the glass still exists and is above its slot, and after
    // 0.6 s it is gone.
    seconds(0.3);
    ASSERT_TRUE(vaso);
    EXPECT_GT(vaso->transform().position().y, world.find("Mesa/Vaso0")->transform().position().y);
    seconds(0.3);
    EXPECT_FALSE(vaso);
    EXPECT_FALSE(mesa->vasosEnMesa[0]);
    EXPECT_TRUE(mesa->nombresJugos[0].empty());
    EXPECT_FALSE(mesa->VasoEnCamino(0));
    sendJuice("lulo");
    EXPECT_EQ(mesa->nombresJugos[0], "Lulo") << "the freed slot takes the next glass";
}

TEST_F(MesaVasos, ADiscardedPouringGlassIsNeverMarkedReadyAndANewerGlassWaitsForItsOwnPour) {
    sendJuice("mango");  // its pour ends 4 s after the trigger
    seconds(1.0);
    mesa->EliminarJugo(0);
    EXPECT_TRUE(logged("Intentando eliminar el jugo 0", LogSeverity::Plain));
    EXPECT_TRUE(world.find("Basura", true)->activeSelf());
    // Waits out the discard. Afterwards the slot is empty and the bin is hidden again.
    seconds(0.6);
    EXPECT_FALSE(mesa->vasosEnMesa[0]);
    EXPECT_FALSE(world.find("Basura", true)->activeSelf());
    sendJuice("lulo");  // two seconds at a quarter speed: eight seconds
    ASSERT_TRUE(mesa->vasosEnMesa[0]);
    // The first pour would have ended at 4 s, and the clock now stands at 1.0 + 0.6 + 3.0 = 4.6 s.
    // A completion tied to the slot rather than to its glass would have marked the new one ready
    // by now.
    seconds(3.0);  // past the end of the old glass's pour
    EXPECT_FALSE(mesa->vasosListos[0]);
    mesa->EntregarPedidoJugo(0);
    EXPECT_TRUE(cliente->entregas.empty());
    // The expected total has one frame added to the eight seconds, because the 3.0 s already
    // waited include the step in which the trigger takes effect.
    EXPECT_NEAR(3.0 + secondsUntilReady(0), 8.0 + 1.0 / 60.0, 1.0 / 60.0 + 1e-9);
    EXPECT_TRUE(logged("Vaso 0 listo: Lulo", LogSeverity::Plain));
    EXPECT_EQ(countLines("listo: Mango"), 0u);
}

TEST_F(MesaVasos, DiscardingAReadyGlassKeepsItsFlagUntilTheNextGlassArrives) {
    sendJuice("mango");
    secondsUntilReady(0);
    mesa->EliminarJugo(0);
    seconds(0.6);
    EXPECT_FALSE(mesa->vasosEnMesa[0]);
    // The ready flag alone does not prove that a glass is there. Code that reads it must also
    // check vasosEnMesa, as the delivery call below does; the next pour resets the flag.
    EXPECT_TRUE(mesa->vasosListos[0]);
    mesa->EntregarPedidoJugo(0);  // no glass: nothing
    EXPECT_TRUE(cliente->entregas.empty());
    sendJuice("lulo");
    EXPECT_FALSE(mesa->vasosListos[0]);
}

TEST_F(MesaVasos, DiscardingAnEmptyGlassSlotOnlyLogsItsFirstLine) {
    motor::Log::clear();
    // The negative index can never be a slot, so the method has to check its range before it
    // touches the arrays. Four calls leave exactly four entries, one each.
    for (int i : {0, 1, -1, 7}) mesa->EliminarJugo(i);
    EXPECT_EQ(motor::Log::entries().size(), 4u);
    EXPECT_TRUE(logged("Intentando eliminar el jugo 7", LogSeverity::Plain));
    EXPECT_FALSE(world.find("Basura", true)->activeSelf());
}

TEST_F(MesaVasos, AnEventThatCarriesNoJuiceMakesNoGlass) {
    // The location matches, so the event gets as far as the juice check and is refused there with
    // a warning.
    sendIngredient("queso", "Vasos1");
    EXPECT_FALSE(mesa->vasosEnMesa[0]);
    EXPECT_TRUE(logged("El evento para Vasos1 no trae un jugo con plantilla de vaso.", LogSeverity::Warning));
}

TEST_F(MesaVasos, OnlyVasos1EventsPourGlasses) {
    sendJuice("mango", "Vasos2");
    sendJuice("mango", "Mesa1");
    EXPECT_FALSE(mesa->vasosEnMesa[0]);
}

// Has no SetUp of its own, so each test must call build with its options before it sends an event.
class MesaTresVasos : public MesaWorldTest {};

TEST_F(MesaTresVasos, FourJuiceTapsOnThreeSlotsTheFourthFindsNoSpace) {
    OpcionesMesa o;
    o.vasos = 3;
    build(o);
    for (const char* j : {"mango", "lulo", "mango"}) sendJuice(j);
    EXPECT_EQ(mesa->nombresJugos, (std::vector<std::string>{"Mango", "Lulo", "Mango"}));
    // Shows that three glasses fit without a warning, so the one checked next can only come from
    // the fourth event.
    EXPECT_FALSE(logged("No hay espacio disponible para añadir un nuevo vaso.", LogSeverity::Warning));
    sendJuice("lulo");
    EXPECT_TRUE(logged("No hay espacio disponible para añadir un nuevo vaso.", LogSeverity::Warning));
    EXPECT_EQ(mesa->nombresJugos, (std::vector<std::string>{"Mango", "Lulo", "Mango"}));
}

TEST_F(MesaTresVasos, AVasos1EventReachesTheTableWhateverItsOwnLocation) {
    OpcionesMesa o;
    o.ubicacion = "Mesa2";
    build(o);
    sendJuice("mango");
    EXPECT_TRUE(mesa->vasosEnMesa[0]);
}

// The simple rack: one event fills every free slot with the event asset's own template.
class RackVasos : public MesaWorldTest {
protected:
    Presentation::VasosUI* rack = nullptr;
    void SetUp() override {
        MesaWorldTest::SetUp();
        addTemplates();
        auto docs = assetDocs();
        docs.push_back(
            {"assets/vasos.json",
             {{"assets",
               {doc("IngredienteSO", "vaso_con_plantilla", {{"nombreIngrediente", "Vaso"}, {"plantilla", "plato_tpl"}})}}}});
        // The templates are added before this call because the new asset refers to plato_tpl, and
        // the assets are loaded before the scene that uses them.
        ASSERT_TRUE(world.assets().loadDocuments(docs, &world.templates())) << joined(world.assets().errors());
        json scene = {{"objects",
                       {{{"name", "Rack"},
                         {"children", {{{"name", "P0"}}, {{"name", "P1"}}}},
                         {"components",
                          {{{"type", "VasosUI"},
                            {"fields", {{"ubicacionActual", "Vasos2"}, {"posicionesVaso", {"Rack/P0", "Rack/P1"}}}}}}}},
                        {{"name", "EnElFrame"}, {"components", {{{"type", "EnElFrame"}}}}},
                        {{"name", "Oyente"},
                         {"components",
                          {listener("InstanciarIngredienteListener", "canal_ingrediente",
                                    json::array({binding("Rack", "VasosUI", "instanciarVasos")}))}}}}}};
        ASSERT_TRUE(world.loadSceneFromJson(scene, "scenes/Rack.json", "Rack")) << joined(world.lastLoadErrors());
        rack = world.find("Rack")->getComponent<Presentation::VasosUI>();
        // Drops whatever loading wrote, so the line counts in the tests start at zero.
        motor::Log::clear();
    }
};

TEST_F(RackVasos, OneEventFillsEveryFreeSlot) {
    ASSERT_EQ(rack->ingredientesEnMesa.size(), 2u);
    ASSERT_EQ(rack->ingredienteEntities.size(), 2u);
    sendIngredient("vaso_con_plantilla", "Vasos2");
    EXPECT_TRUE(rack->ingredientesEnMesa[0]);
    EXPECT_TRUE(rack->ingredientesEnMesa[1]);
    EXPECT_EQ(rack->ingredientesEnMesa[1]->parent(), world.find("Rack/P1"));
    EXPECT_EQ(countLines("Se instanció la plantilla del vaso"), 2u);
    // The rack fills only the object list; the entity list has the same size but its entry stays
    // empty.
    EXPECT_FALSE(rack->ingredienteEntities[0]);
    // Without this, the two lines from the first event would still be counted below.
    motor::Log::clear();
    sendIngredient("vaso_con_plantilla", "Vasos2");  // no free slot
    EXPECT_EQ(countLines("Se instanció la plantilla del vaso"), 0u);
}

TEST_F(RackVasos, AnotherLocationOrAJuiceButtonAssetMakesNothing) {
    sendIngredient("vaso_con_plantilla", "Vasos1");
    EXPECT_FALSE(loggedAnywhere("Recibiendo emplatado en Vasos1"));
    sendJuice("mango", "Vasos2");  // a run-time asset without a template of its own
    // The line names Vasos1 although this rack is set to Vasos2. It serves here as the sign that
    // the event passed the location check, so the slots stay empty for want of a template.
    EXPECT_TRUE(logged("Recibiendo emplatado en Vasos1", LogSeverity::Plain));
    EXPECT_FALSE(rack->ingredientesEnMesa[0]);
    EXPECT_FALSE(rack->ingredientesEnMesa[1]);
}

}  // namespace
