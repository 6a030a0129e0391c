// The table's plate side: plating requests, side ingredients on the plate, delivery requests,
// the delivery move that clears its slot, discards and the trash.
#include <gtest/gtest.h>

#include "Presentation/PlatoUI.h"
#include "support/MesaTestSupport.h"

using namespace zampira_test;
using Domain::EstadoIngrediente;
using motor::LogSeverity;

namespace {

// Builds the default table, stove and customer for each test. A test that needs other options
// derives from MesaWorldTest and calls build itself.
class MesaPlatos : public MesaWorldTest {
protected:
    void SetUp() override {
        MesaWorldTest::SetUp();
        build();
    }
    motor::GameObject* slotPos(int i) { return world.find("Mesa/Plato" + std::to_string(i)); }
    // Counts slots by their record, which is what marks a slot as in use; the plate and dish
    // objects may already be gone.
    int usedSlots() const {
        int n = 0;
        for (const auto& r : mesa->ingredienteEntities) n += r ? 1 : 0;
        return n;
    }
};

TEST_F(MesaPlatos, ACookedCompleteDishGoesOnTheFirstFreePlateAndTheStoveLetsGoInTheSameStep) {
    // Fills stove slot 0 first, so the dish under test sits in slot 1 and a mix-up between stove
    // and table slots would show.
    const auto first = dishOnStove();
    const auto r = dishOnStove();
    ASSERT_TRUE(first && r);
    ASSERT_EQ(stoveSlotOf(r), 1);
    // Long enough to cook and too short to burn: the refusals below find a dish still cooking at
    // 0.2 s and burnt at 5.5 s.
    seconds(1.2);
    ASSERT_TRUE(r->EstaCocinado());
    motor::Log::clear();
    plateFromStove(1);
    // The stove let go of slot 1 inside the raise, before any frame ran; slot 0 is untouched.
    EXPECT_FALSE(estufa->_ingredienteEntities[1]);
    EXPECT_FALSE(estufa->_ingredientesEnEstufa[1]);
    EXPECT_FALSE(estufa->_utensiliosEnEstufa[1]);
    EXPECT_EQ(estufa->_ingredienteEntities[0], first);
    EXPECT_TRUE(estufa->HayEspacioDisponible());
    // Stove slot 1 lands on table slot 0: the table picks its own first free slot and doesn't copy
    // the stove's index.
    ASSERT_EQ(mesa->ingredienteEntities[0], r);
    EXPECT_FALSE(mesa->ingredienteEntities[1]);
    ASSERT_TRUE(mesa->PlatosEnMesa[0]);
    ASSERT_TRUE(mesa->ingredientesEnMesa[0]);
    EXPECT_EQ(mesa->PlatosEnMesa[0]->name(), "Plato(Clone)");
    EXPECT_EQ(mesa->PlatosEnMesa[0]->parent(), slotPos(0));
    EXPECT_EQ(mesa->ingredientesEnMesa[0]->name(), "ArepaServida(Clone)");
    EXPECT_EQ(mesa->ingredientesEnMesa[0]->parent(), slotPos(0));
    auto* platoUI = mesa->ingredientesEnMesa[0]->getComponent<Presentation::PlatoUI>();
    ASSERT_TRUE(platoUI);
    // The served dish holds the same record and its slot index, which it needs to send its taps
    // back to the right slot.
    EXPECT_EQ(platoUI->ing, r);
    EXPECT_EQ(platoUI->currentIndex, 0);
    EXPECT_EQ(platoUI->mesaUI.get(), mesa);

    EXPECT_TRUE(logged("Recibiendo emplatado de la estufa en la pos 1: Arepa y está cocinado? True ", LogSeverity::Plain));
    EXPECT_TRUE(logged("Se inicia el emplatado del ingrediente Arepa", LogSeverity::Plain));
    for (const char* line : {"Se emplata el ingrediente</color>", "Se emplata el ingrediente 2", "Se emplata el ingrediente 3"})
        EXPECT_TRUE(logged(line, LogSeverity::Plain)) << line;

    // On the table the record no longer cooks: it stays cooked however long it waits.
    const float cooked = r->TiempoCocinado;
    // On the stove a dish is burnt by 5.5 s, so 6 s here would show it if the record were still
    // being cooked.
    seconds(6.0);
    EXPECT_EQ(r->Estado, EstadoIngrediente::Cocinado);
    EXPECT_EQ(r->TiempoCocinado, cooked);
    // On start the served dish shows the record's own lists.
    EXPECT_EQ(&platoUI->secondaryIngs.entradas(), &r->ingsSecundarios);
    EXPECT_EQ(&platoUI->terciaryIngs.entradas(), &r->ingsTerciarios);

    // The other dish (burnt by now) is refused; a fresh cooked one takes the next plate.
    plateFromStove(0);
    EXPECT_EQ(estufa->_ingredienteEntities[0], first);
    // The first dish still occupies stove slot 0, so this one uses the slot that plating released.
    const auto next = dishOnStove();
    seconds(1.2);
    plateFromStove(stoveSlotOf(next));
    EXPECT_EQ(mesa->ingredienteEntities[1], next);
}

// One reason for refusing to plate a dish. Each case breaks a single condition, so the expected
// message can only come from that one.
struct Refusal {
    // Becomes part of the test's name, where gtest accepts only letters, digits and underscores,
    // and must differ between cases.
    const char* name;
    const char* dish;
    bool completo;
    double cookSeconds;  // on the stove before the request
    bool tableFull;
    const char* message;
};

class MesaRefusals : public MesaPlatos, public ::testing::WithParamInterface<Refusal> {};

TEST_P(MesaRefusals, TheDishStaysOnTheStoveWithTheMessage) {
    const Refusal& c = GetParam();
    // The table has two slots, so two dishes fill it.
    if (c.tableFull) {
        plate(dishRecord());
        plate(dishRecord());
    }
    const auto r = dishOnStove(c.dish, c.completo);
    ASSERT_TRUE(r);
    const int slot = stoveSlotOf(r);
    // A Ref turns false once its object is destroyed, so the check further down tells whether the
    // refused dish still exists on the stove.
    const motor::Ref<motor::GameObject> dishObject = estufa->_ingredientesEnEstufa[static_cast<std::size_t>(slot)];
    seconds(c.cookSeconds);
    const int before = usedSlots();
    plateFromStove(slot);
    EXPECT_TRUE(logged(c.message, LogSeverity::Warning)) << joined(capture.lines(LogSeverity::Warning));
    EXPECT_EQ(estufa->_ingredienteEntities[static_cast<std::size_t>(slot)], r) << "a refused dish stays on the stove";
    EXPECT_TRUE(dishObject);
    // Compared with the count before the request and not with zero, since the full table starts at
    // 2.
    EXPECT_EQ(usedSlots(), before);
    if (c.tableFull) {
        // It keeps cooking there, and burns.
        seconds(5.0);
        // 1.2 s before the request and 5 s after it make 6.2 s, past the 5.5 s at which the burnt
        // case finds its dish. The refusal must not stop the cooking.
        EXPECT_EQ(r->Estado, EstadoIngrediente::Quemado);
    }
}

// The dish without its side cooks for 1.5 s and is ready by then, so only the missing Hogao can
// hold it back.
INSTANTIATE_TEST_SUITE_P(
    Plating, MesaRefusals,
    ::testing::Values(
        Refusal{"StillCooking", "arepa", true, 0.2, false, "El ingrediente Arepa está Cocinando y no se puede emplatar."},
        Refusal{"Burnt", "arepa", true, 5.5, false, "El ingrediente Arepa está Quemado y no se puede emplatar."},
        Refusal{"MissingRequiredSide", "arepa", false, 1.5, false,
                "No estan todos los ingredientes requeridos para el Arepa. Falta el ingrediente Hogao"},
        Refusal{"NoServedDishTemplate", "sopa", true, 1.2, false, "El plato servido del ingrediente Sopa no está definido."},
        Refusal{"TableFull", "arepa", true, 1.2, true, "No hay espacio en la mesa."}),
    [](const ::testing::TestParamInfo<Refusal>& i) { return std::string(i.param.name); });

TEST_F(MesaPlatos, AMissingSideIsReportedBeforeTheStateAndTheFirstMissingOneInListOrder) {
    // This record is wrong in two ways, still cooking and without its side; only the side may be
    // reported.
    plate(dishRecord("arepa", EstadoIngrediente::Cocinando, false));
    EXPECT_TRUE(logged("Falta el ingrediente Hogao", LogSeverity::Warning));
    EXPECT_FALSE(loggedAnywhere("no se puede emplatar"));
    EXPECT_TRUE(logged("Arepa y está cocinado? False ", LogSeverity::Plain));
}

TEST_F(MesaPlatos, TheSameOptionalSideTappedTwiceGoesToEachPlateOnceThenNowhere) {
    const auto a = dishRecord(), b = dishRecord();
    plate(a);
    plate(b);
    sendIngredient("aguacate");
    // The first tap goes to slot 0. That dish then has the side, so the second tap passes over it
    // to slot 1.
    sendIngredient("aguacate");
    ASSERT_EQ(a->ingsTerciarios.size(), 1u);
    ASSERT_EQ(b->ingsTerciarios.size(), 1u);
    EXPECT_EQ(a->ingsTerciarios[0], so("aguacate"));
    for (int i = 0; i < 2; ++i) {
        motor::GameObject* shown = mesa->ingredientesEnMesa[i]->findChild("Aguacate");
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->activeSelf());
        // Hogao's child object exists but stays hidden: showing one side must not switch on the
        // others.
        EXPECT_FALSE(mesa->ingredientesEnMesa[i]->findChild("Hogao")->activeSelf());
    }
    EXPECT_EQ(countLines("Ingrediente opcional Aguacate encontrado en la mesa"), 2u);
    EXPECT_EQ(countLines("Ingrediente Aguacate activado visualmente."), 2u);

    // Clears the lines of the first two taps, which would otherwise contain the text that must be
    // absent after the third.
    motor::Log::clear();
    sendIngredient("aguacate");  // both dishes have it already
    EXPECT_EQ(a->ingsTerciarios.size() + b->ingsTerciarios.size(), 2u);
    EXPECT_TRUE(logged("Recibiendo emplatado en la mesa", LogSeverity::Plain));
    EXPECT_FALSE(loggedAnywhere("encontrado en la mesa"));
}

TEST_F(MesaPlatos, ARequiredSideAtTheTableIsAddedAgainAndTheDeliveryListsItTwice) {
    const auto a = dishRecord();
    plate(a);
    sendIngredient("hogao");
    // The record came with its required side and takes a second one. Optional sides differ: a dish
    // that has one doesn't take it again.
    EXPECT_EQ(a->ingsSecundarios.size(), 2u);
    EXPECT_TRUE(logged("Ingrediente requerido Hogao encontrado en la mesa", LogSeverity::Plain));
    EXPECT_TRUE(mesa->ingredientesEnMesa[0]->findChild("Hogao")->activeSelf());
    mesa->EntregarPedidoPlato(0);
    ASSERT_EQ(cliente->entregas.size(), 1u);
    // The delivery carries both entries, so the customer sees the repeated side.
    EXPECT_EQ(cliente->entregas[0].ingredienteSO->ingredientesRequeridos.size(), 2u);
}

TEST_F(MesaPlatos, ASideWithoutAMatchingChildIsRecordedButNotShown) {
    const auto a = dishRecord();
    plate(a);
    // The side is looked up among the served dish's children by name. Without a match only the
    // picture is skipped; the record keeps the side and the delivery includes it.
    sendIngredient("cebolla");
    EXPECT_EQ(a->ingsTerciarios.size(), 1u);
    EXPECT_TRUE(logged("No se encontró el hijo con nombre 'Cebolla' en el plato.", LogSeverity::Warning));
    mesa->EntregarPedidoPlato(0);
    ASSERT_EQ(cliente->entregas.size(), 1u);
    EXPECT_EQ(cliente->entregas[0].ingredienteSO->ingredientesOpcionales.size(), 1u);
}

TEST_F(MesaPlatos, ASideForASlotWhoseDishObjectIsGoneIsRecordedWithAWarning) {
    const auto a = dishRecord();
    plate(a);
    // Removes only the dish object. The record still holds the slot, so the side has somewhere to
    // go but nothing to show it on.
    world.destroy(mesa->ingredientesEnMesa[0].get());
    sendIngredient("aguacate");
    EXPECT_EQ(a->ingsTerciarios.size(), 1u);
    EXPECT_TRUE(logged("No hay plato instanciado en esta posición.", LogSeverity::Warning));
}

TEST_F(MesaPlatos, ASideForAnotherLocationOrThatNoDishTakesChangesNothing) {
    const auto a = dishRecord();
    plate(a);
    motor::Log::clear();
    // A side addressed to another place is dropped before the table logs anything, which is why
    // even the receiving line must be absent.
    sendIngredient("aguacate", "Mesa2");
    sendIngredient("aguacate", "Estufa1");
    EXPECT_TRUE(a->ingsTerciarios.empty());
    EXPECT_FALSE(loggedAnywhere("Recibiendo emplatado en la mesa"));
    sendIngredient("queso");  // neither required nor optional
    // The record keeps the one required side it started with and gains nothing.
    EXPECT_TRUE(a->ingsSecundarios.size() == 1 && a->ingsTerciarios.empty());
}

TEST_F(MesaPlatos, ADeliveryRequestDescribesThePlateAndLeavesTheSlotInUse) {
    plate(dishRecord());
    const auto b = dishRecord();
    plate(b);
    sendIngredient("aguacate");  // slot 0 takes it
    sendIngredient("aguacate");  // slot 1 takes it
    motor::Log::clear();
    // Slot 1 and not slot 0, so a delivery that ignored its argument would describe the wrong
    // record.
    mesa->EntregarPedidoPlato(1);
    EXPECT_EQ(mesa->posicionclickeada, 1);
    ASSERT_EQ(cliente->entregas.size(), 1u);
    const auto& d = cliente->entregas[0].ingredienteSO;
    EXPECT_EQ(d->nombrePlato, "Arepa");
    EXPECT_FALSE(d->jugo);
    EXPECT_TRUE(d->nombreIngrediente.empty());
    ASSERT_EQ(d->ingredientesRequeridos.size(), 1u);
    EXPECT_EQ(d->ingredientesRequeridos[0], so("hogao"));
    ASSERT_EQ(d->ingredientesOpcionales.size(), 1u);
    EXPECT_EQ(d->ingredientesOpcionales[0], so("aguacate"));
    // The same list objects as the record's: what is added later shows in the description.
    EXPECT_EQ(&d->ingredientesOpcionales.entradas(), &b->ingsTerciarios);
    // Asking for delivery doesn't free the slot; the move to the seat does that when it ends.
    EXPECT_EQ(mesa->ingredienteEntities[1], b);

    const std::vector<std::string> expected{"Intentando entregar el pedido 1", "Pedido Arepa", "Estado del pedido Cocinado",
                                            "Ingredientes secundarios: 1", "Ingredientes terciarios :1"};
    // Walks the log once and advances only when the next expected text turns up, so other lines
    // may lie between, but a missing or misplaced one leaves k short of 5.
    std::size_t k = 0;
    for (const auto& e : motor::Log::entries())
        if (k < expected.size() && e.text.find(expected[k]) != std::string::npos) ++k;
    EXPECT_EQ(k, expected.size()) << "delivery lines missing or out of order";
}

TEST_F(MesaPlatos, DeliveringOrDiscardingAnEmptyOrUnknownSlotDoesNothing) {
    // Slots 0 and 1 exist but are empty; the others lie outside the table on either side.
    for (int i : {0, 1, -1, 2, 99}) {
        motor::Log::clear();
        mesa->EntregarPedidoPlato(i);
        EXPECT_TRUE(motor::Log::entries().empty()) << i;
        mesa->EliminarPlato(i);
        // A discard logs its attempt before it looks at the slot, while a delivery of an empty
        // slot logs nothing.
        EXPECT_TRUE(logged("Intentando eliminar el pedido " + std::to_string(i), LogSeverity::Plain));
        EXPECT_EQ(motor::Log::entries().size(), 1u) << i << "\n" << motor::Log::entries().back().text;
    }
    EXPECT_TRUE(cliente->entregas.empty());
    EXPECT_EQ(mesa->posicionclickeada, 0);
}

TEST_F(MesaPlatos, ADeliveredPlateReachesTheSeatAndLeavesTheTable) {
    // Makes the test customer start the plate's move as soon as it receives the delivery; without
    // it the plate stays on the table.
    cliente->moverAlRecibir = true;
    plate(dishRecord());
    motor::GameObject* platoObj = mesa->PlatosEnMesa[0].get();
    motor::GameObject* servido = mesa->ingredientesEnMesa[0].get();
    mesa->EntregarPedidoPlato(0);
    EXPECT_TRUE(mesa->PlatoEnCamino(0));
    // The move ends 1.5 above the seat's own position.
    const motor::Vec3 fin = world.find("Asiento")->transform().position() + motor::Vec3{0, 1.5f, 0};
    motor::Vec3 last{};
    // Goes false when the plate is destroyed, which ends the loop before the raw pointers are used
    // again.
    motor::Ref<motor::GameObject> ref = platoObj;
    for (int f = 0; f < 20 && ref; ++f) {
        last = platoObj->transform().position();
        EXPECT_EQ(servido->transform().position(), last);
        step();
    }
    EXPECT_FALSE(ref) << "the delivered plate is destroyed when its move ends";
    // The last frame it was seen in, 5/60 s into a 0.1 s move, it had eased 69% of the way.
    const motor::Vec3 inicio = slotPos(0)->transform().position();
    // 5/60 s of 0.1 s is 5/6 of the time, and the easing squares it: 25/36, about 0.69 of the way.
    EXPECT_NEAR(last.x, inicio.x + (fin.x - inicio.x) * (25.f / 36.f), 1e-3f);
    EXPECT_NEAR(last.y, inicio.y + (fin.y - inicio.y) * (25.f / 36.f), 1e-3f);
    EXPECT_FALSE(mesa->ingredienteEntities[0]);
    EXPECT_FALSE(mesa->ingredientesEnMesa[0]);
    EXPECT_FALSE(mesa->PlatoEnCamino(0));
    EXPECT_TRUE(mesa->HayEspacioDisponible());
    EXPECT_TRUE(logged("Se ha liberado la posición 0", LogSeverity::Plain));
}

TEST_F(MesaPlatos, TheTableNeverFillsUpWithServedPlates) {
    cliente->moverAlRecibir = true;
    // Six dishes through two slots: if a delivery failed to free its slot, the third would already
    // be refused.
    for (int n = 0; n < 6; ++n) {
        const auto r = dishOnStove();
        seconds(1.2);
        plateFromStove(stoveSlotOf(r));
        ASSERT_EQ(stoveSlotOf(r), -1) << "plate " << n << " was refused";
        // The dish is delivered from whichever slot it took, so the test doesn't depend on the
        // table reusing slot 0.
        const int p = mesa->ingredienteEntities[0] == r ? 0 : 1;
        mesa->EntregarPedidoPlato(p);
        seconds(0.3);
    }
    EXPECT_EQ(usedSlots(), 0);
}

TEST_F(MesaPlatos, ASecondRequestDuringAMoveDoesNotRedirectIt) {
    plate(dishRecord());
    plate(dishRecord());
    motor::GameObject* seat = world.find("Asiento");
    const motor::Ref<motor::GameObject> plato0 = mesa->PlatosEnMesa[0];
    const motor::Ref<motor::GameObject> plato1 = mesa->PlatosEnMesa[1];
    const motor::Vec3 plato1At = plato1->transform().position();
    mesa->EntregarPedidoPlato(0);
    // Started by hand, since the customer isn't set to do it, which allows a longer move of 0.5 s.
    // It has to take its slot from posicionclickeada when it starts.
    mesa->startSequence(mesa->MovimientoIngredientesEnMesa(seat, 0.5f));
    step(5);
    mesa->EntregarPedidoPlato(1);  // another request while the first plate flies
    // The shared slot index now says 1 while slot 0's plate is flying. A move that read it again
    // at its end would clear the wrong slot.
    EXPECT_EQ(mesa->posicionclickeada, 1);
    seconds(0.6);
    EXPECT_FALSE(plato0) << "slot 0 was delivered and cleared";
    ASSERT_TRUE(plato1);
    EXPECT_EQ(plato1->transform().position(), plato1At) << "the second plate never moved";
    EXPECT_TRUE(mesa->ingredienteEntities[1]);
}

TEST_F(MesaPlatos, TheEndOfADiscardDuringAMoveDoesNotRedirectIt) {
    plate(dishRecord());
    plate(dishRecord());
    motor::GameObject* seat = world.find("Asiento");
    const motor::Ref<motor::GameObject> plato0 = mesa->PlatosEnMesa[0];
    mesa->EliminarPlato(1);  // ends at 0.5 s and sets the delivery slot to 1
    seconds(0.3);
    mesa->EntregarPedidoPlato(0);
    // Runs from 0.3 s to 0.9 s, so the discard that ends at 0.5 s changes the shared index to 1 in
    // the middle of it.
    mesa->startSequence(mesa->MovimientoIngredientesEnMesa(seat, 0.6f));
    seconds(0.3);
    EXPECT_EQ(mesa->posicionclickeada, 1);
    EXPECT_FALSE(mesa->ingredienteEntities[1]) << "the discard cleared its own slot";
    ASSERT_TRUE(plato0);
    // Brings the clock to 1.0 s, just past the end of the move.
    seconds(0.4);
    EXPECT_FALSE(plato0) << "the move still delivered and cleared slot 0";
    EXPECT_EQ(usedSlots(), 0);
}

TEST_F(MesaPlatos, APlateOnItsWayAnswersNoFurtherRequestOrDiscard) {
    cliente->moverAlRecibir = true;
    plate(dishRecord());
    mesa->EntregarPedidoPlato(0);
    ASSERT_EQ(cliente->entregas.size(), 1u);
    // The slot is still in use until the move ends, so these calls are turned away because the
    // plate is on its way and not because the slot is empty.
    mesa->EntregarPedidoPlato(0);
    mesa->EliminarPlato(0);
    EXPECT_EQ(cliente->entregas.size(), 1u) << "one plate never serves two customers";
    // The trash would have appeared at the start of a discard, so its absence shows that the
    // request was dropped.
    EXPECT_FALSE(world.find("Basura", true)->activeSelf());
    seconds(0.3);
    EXPECT_EQ(usedSlots(), 0);
}

TEST_F(MesaPlatos, ADiscardSlidesOnlyTheDishIntoTheTrashThenClearsTheSlot) {
    plate(dishRecord());
    const motor::Ref<motor::GameObject> platoObj = mesa->PlatosEnMesa[0];
    const motor::Ref<motor::GameObject> servido = mesa->ingredientesEnMesa[0];
    const motor::Vec3 plateAt = platoObj->transform().position();
    motor::GameObject* basura = world.find("Basura", true);
    mesa->EliminarPlato(0);
    EXPECT_TRUE(logged("Intentando eliminar el pedido 0", LogSeverity::Plain));
    EXPECT_TRUE(basura->activeSelf());
    // Half-way through the 0.5 s slide.
    seconds(0.25);
    EXPECT_EQ(platoObj->transform().position(), plateAt) << "the plate stays until the clearing";
    EXPECT_NE(servido->transform().position(), plateAt);
    EXPECT_TRUE(mesa->ingredienteEntities[0]) << "the slot is in use while the dish slides";
    // 0.55 s in all, just after the slide ends and the slot is cleared.
    seconds(0.3);
    EXPECT_FALSE(servido);
    EXPECT_FALSE(platoObj);
    EXPECT_FALSE(mesa->ingredienteEntities[0]);
    EXPECT_FALSE(basura->activeSelf());
    EXPECT_EQ(mesa->posicionclickeada, 0);
    EXPECT_TRUE(mesa->HayEspacioDisponible());
}

TEST_F(MesaPlatos, TwoDiscardsSideBySideKeepTheTrashShownUntilTheLastEnds) {
    plate(dishRecord());
    plate(dishRecord());
    motor::GameObject* basura = world.find("Basura", true);
    mesa->EliminarPlato(0);
    seconds(0.25);
    mesa->EliminarPlato(1);
    // The first discard runs from 0 to 0.5 s and the second from 0.25 to 0.75 s. At 0.6 s only the
    // second is left, and it still needs the trash.
    seconds(0.35);  // the first has ended
    EXPECT_FALSE(mesa->ingredienteEntities[0]);
    EXPECT_TRUE(basura->activeSelf());
    seconds(0.3);
    EXPECT_FALSE(basura->activeSelf());
    EXPECT_EQ(usedSlots(), 0);
    // Each discard sets the index to its own slot when it ends, and slot 1 ended last.
    EXPECT_EQ(mesa->posicionclickeada, 1);
}

TEST_F(MesaPlatos, TheEndOfADiscardNeverTouchesANewerDishOnThatSlot) {
    cliente->moverAlRecibir = true;
    plate(dishRecord());
    mesa->EliminarPlato(0);  // slides for 0.5 s
    step(3);
    mesa->EntregarPedidoPlato(0);  // delivered meanwhile: the move clears slot 0 after 0.1 s
    // The clock is at 0.25 s: the delivery cleared the slot at about 0.15 s, while the discard's
    // sequence would still run to 0.5 s.
    seconds(0.2);
    ASSERT_FALSE(mesa->ingredienteEntities[0]);
    const auto newer = dishRecord();
    plate(newer);
    ASSERT_EQ(mesa->ingredienteEntities[0], newer);
    // Reaches 0.75 s. The old discard must notice that the slot holds another record and leave it
    // alone.
    seconds(0.5);  // the old discard ends
    EXPECT_EQ(mesa->ingredienteEntities[0], newer);
    EXPECT_TRUE(mesa->ingredientesEnMesa[0]);
    EXPECT_FALSE(mesa->HayEspacioDisponible() && mesa->ingredienteEntities[1]);
}

TEST_F(MesaPlatos, ServedDishTapsReachTheTable) {
    plate(dishRecord());
    auto* platoUI = mesa->ingredientesEnMesa[0]->getComponent<Presentation::PlatoUI>();
    platoUI->entregar();
    EXPECT_EQ(cliente->entregas.size(), 1u);
    // The customer didn't start a move, so the plate is still on the table after the delivery and
    // can be thrown away.
    platoUI->botar();
    EXPECT_TRUE(logged("Botando plato con ingredientes: Arepa", LogSeverity::Plain));
    seconds(0.6);
    EXPECT_FALSE(mesa->ingredienteEntities[0]);
}

// Doesn't build in SetUp, because the trash has to be left out before the table is made.
class MesaSinBasura : public MesaWorldTest {};

TEST_F(MesaSinBasura, WithoutTheTrashADiscardClearsAtOnceWithAnInfoLine) {
    OpcionesMesa o;
    o.basura = false;
    build(o);
    plate(dishRecord());
    mesa->EliminarPlato(0);
    EXPECT_TRUE(logged("No se ha asignado el objeto Basura en la MesaUI.", LogSeverity::Plain));
    // No time has passed since the call: without a trash to slide into, the clearing happens
    // inside EliminarPlato.
    EXPECT_FALSE(mesa->ingredienteEntities[0]);
    EXPECT_TRUE(mesa->HayEspacioDisponible());
}

}  // namespace
