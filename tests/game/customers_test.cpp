// The customer controller, its seats and figures on a headless test kitchen: the spawn loop,
// orders, delivery matching, patience, the dialogue bubble, sounds and the end of a level.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

#include "Infraestructure/Database/kitchenUtensil/UpgradeEntityRepository.h"
#include "Presentation/Manager/GameManager.h"
#include "Presentation/Manager/Pause.h"
#include "engine/anim/ParticleSystem.h"
#include "support/CustomerKitchen.h"

using nlohmann::json;
using Presentation::ControllerNPC;
using zampira_test::NivelDePrueba;

namespace {

// Drives the spawn loop and the order rules through the base fixture: a test loads a kitchen with
// chosen pauses, patience and dishes, advances the game clock with runUntil, runFor or step, and
// then reads the controller, the seats and the log. Expected times come from seatedAt, so they
// hold while earlier seats were free in the first pass. With a 2 s pause the three customers sit
// at 6, 11 and 16 s after the first frame. The static rules of ControllerNPC are called directly,
// without a scene.
class Customers : public zampira_test::CustomerKitchen {
protected:
    // The game time (from the start frame) at which seat i's customer sits down in the first
    // pass when every seat is free: a 3 s lead, then per seat a 3 s walk and the pause.
    static double seatedAt(int i, float pausa) { return kFrame + 3.0 + 3.0 * (i + 1) + pausa * i; }
};

// ---------------------------------------------------------------- the spawn loop

TEST_F(Customers, FirstCustomerSitsSixSecondsAfterTheStartAndTheOthersFollowSeatBySeat) {
    // No options are passed, so the 2 s pause and the 20 s patience expected below are the
    // defaults of the test level.
    loadKitchen();
    EXPECT_TRUE(logged("Iniciando la generación de NPCs", motor::LogSeverity::Plain));
    for (int i = 0; i < 3; ++i) {
        // Stops one frame short of the expected moment. The seat must still be empty here and
        // taken after the single step below, which pins the arrival to one exact frame.
        runUntil(seatedAt(i, 2.f) - kFrame);
        EXPECT_FALSE(seat(i)->verifyNPC()) << "seat " << i << " before its time";
        step();
        ASSERT_TRUE(seat(i)->verifyNPC()) << "seat " << i << " at its time";
        // The patience clock starts in the same frame the customer sits down, not when the figure
        // appears.
        EXPECT_TRUE(seat(i)->CronometroCorriendo());
        EXPECT_FLOAT_EQ(seat(i)->GetTiempoEspera(), 20.f);
    }
}

TEST_F(Customers, AFigureComesInFromAnEntryPointAndWalksThreeSecondsToItsSeatWithTheBubbleHidden) {
    loadKitchen();
    runUntil(3.0 + kFrame);  // the first figure has just been made
    // InstanciaEn gives the figure bound for a seat even while it is walking, whereas verifyNPC on
    // the seat stays false until it sits. Several tests below rely on this difference.
    motor::GameObject* f = controller->InstanciaEn(0);
    ASSERT_NE(f, nullptr);
    // The figure hangs under its seat from the start, so its scale is checked as the world scale,
    // with that of its parents included.
    EXPECT_EQ(f->parent(), world.find("Asiento0"));
    // The absolute value accepts an entry on either side. The half unit of tolerance leaves room
    // for the first bit of walking.
    EXPECT_NEAR(std::abs(f->transform().position().x), 9.f, 0.5f);  // at an entry point
    EXPECT_NEAR(f->transform().lossyScale().x, 0.32f, 1e-5f);
    EXPECT_FALSE(f->findChild("Globo")->activeSelf());
    EXPECT_FALSE(seat(0)->verifyNPC()) << "a seat is not taken during the walk";
    runFor(3.0);
    // An exact comparison: the walk has to end on the seat itself, not just near it.
    EXPECT_EQ(f->transform().position(), world.find("Asiento0")->transform().position());
    EXPECT_TRUE(f->findChild("Globo")->activeSelf());
    EXPECT_EQ(figure(0), f);
    EXPECT_EQ(spritePath(f->findChild("Globo/Plato")->getComponent<motor::SpriteRenderer>()->sprite()), "sprites/arepa.svg");
    EXPECT_EQ(spritePath(f->findChild("Globo/Jugo")->getComponent<motor::SpriteRenderer>()->sprite()), "(none)");
}

TEST_F(Customers, TouristsSitAtTheOddSeatAndLocalsAtTheEvenOnesAlwaysInTheirOrdinaryLook) {
    loadKitchen({.tiempoSiguienteNPC = 0.5f});
    // With a 0.5 s pause the third customer sits 13 s after the first frame. The first has then
    // waited 7 s, so the three are seated together.
    runUntil(seatedAt(2, 0.5f));
    for (int i = 0; i < 3; ++i) {
        // Just the ordinary sprites are listed. A served look would make both flags false and fail
        // one of the two checks below, at whichever seat it appeared.
        const std::string body = spritePath(bodyOf(figure(i)));
        const bool tourist = body == "sprites/turista_1.svg" || body == "sprites/turista_2.svg";
        const bool local = body == "sprites/local_1.svg" || body == "sprites/local_2.svg";
        // Comparing the flag with i == 1 tests both directions at once: seat 1 must hold a
        // tourist, and seats 0 and 2 must not.
        EXPECT_EQ(tourist, i == 1) << body;
        EXPECT_EQ(local, i != 1) << body;
    }
}

// The list holds the ordinary looks first and their served versions in the second half, so a draw
// must stay in the first half.
TEST_F(Customers, TheBodyDrawPicksFromTheFirstHalfOfTheList) {
    struct Case {
        int r, cantidad, indice;
    };
    // The draw wraps around half the list: with 4 entries the half is 2, so r = 3 gives entry 1,
    // and with 6 entries r = 5 gives entry 2. A list of one entry has an integer half of 0 and
    // must still give entry 0.
    for (const Case c : {Case{0, 4, 0}, Case{1, 4, 1}, Case{2, 4, 0}, Case{3, 4, 1}, Case{5, 6, 2}, Case{0, 1, 0}})
        EXPECT_EQ(ControllerNPC::IndiceCuerpo(c.r, c.cantidad), c.indice) << c.r << " of " << c.cantidad;
}

TEST_F(Customers, AnOccupiedSeatCostsOnlyThePauseAndLogsAWarning) {
    // Patience long enough that the second pass finds everyone seated.
    loadKitchen({.tiempoSiguienteNPC = 1.f, .tiempoEsperaNPC = 100.f});
    // The third customer sits 14 s after the first frame, and the pause that follows ends the
    // first pass at 15 s.
    const double finPrimeraPasada = seatedAt(2, 1.f) + 1.0;
    // Half a second into the second pass only seat 0 has been visited. An occupied seat costs no 3
    // s walk, so seats 1 and 2 follow at one-second intervals.
    runUntil(finPrimeraPasada + 0.5);
    EXPECT_EQ(countLines("Posición ocupada por otro NPC"), 1);
    // At 2.5 s the visits at 0, 1 and 2 s have each logged their warning, and the third pass, due
    // at 3 s, has not begun.
    runUntil(finPrimeraPasada + 2.5);
    EXPECT_EQ(countLines("Posición ocupada por otro NPC"), 3);
}

TEST_F(Customers, TenPassesBringAtMostThirtyCustomersAndThenNobodyElse) {
    // Customers whose patience runs out at once free their seat for the next visit.
    loadKitchen({.tiempoSiguienteNPC = 0.5f, .tiempoEsperaNPC = 0.25f});
    // One pass over three free seats takes 10.5 s: a 3 s walk and a 0.5 s pause for each seat.
    const double pasada = 3 * (3.0 + 0.5);
    // The 3 s lead plus ten passes make 108 s. The extra 10 s let the last customer run out of
    // patience.
    runUntil(3.0 + 10 * pasada + 10.0);
    EXPECT_EQ(controller->ClientesNoAtendidos(), 30);
    // Longer than two full passes, so an eleventh pass would show up in the count.
    runFor(30.0);
    // Nobody else came: a thirty-first customer would have run out of patience by now too.
    EXPECT_EQ(controller->ClientesNoAtendidos(), 30);
    EXPECT_EQ(controller->ClientesAtendidos(), 0);
    EXPECT_EQ(controller->ClientesNoAtendidos(), 30);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(seat(i)->verifyNPC());
}

// ---------------------------------------------------------------- orders

TEST_F(Customers, JuiceRuleOnTheDrawnNumber) {
    // r is drawn from 0 to 99: a juice when the chance is at least r.
    struct Case {
        // A percentage from 0 to 100, compared directly with the whole number drawn.
        float probabilidad;
        int conJugo;  // of the hundred possible draws
    };
    // The comparison includes equality, so a chance of 50 accepts the draws 0 to 50, which are 51.
    // For the same reason 0 still accepts one draw, and 99 already accepts the full hundred.
    for (const Case c : {Case{0.f, 1}, Case{50.f, 51}, Case{99.f, 100}, Case{100.f, 100}, Case{0.5f, 1}, Case{1.f, 2}}) {
        int n = 0;
        // Goes through the hundred possible draws instead of sampling, so the counts are exact and
        // do not depend on a seed.
        for (int r = 0; r < 100; ++r) n += ControllerNPC::PideJugo(c.probabilidad, r) ? 1 : 0;
        EXPECT_EQ(n, c.conJugo) << c.probabilidad;
    }
    // The two sides of the lowest bound: a chance of 0 still gives a juice when the draw is 0, and
    // none from 1 on.
    EXPECT_TRUE(ControllerNPC::PideJugo(0.f, 0));
    EXPECT_FALSE(ControllerNPC::PideJugo(0.f, 1));
}

TEST_F(Customers, AnOrderTakesItsDishAndJuiceFromTheDrawsInOrder) {
    loadKitchen({.probabilidadDeJugo = 50.f, .platos = {"arepa", "bandeja"}, .jugos = {"corozo", "lulo"}});
    const char* platos[] = {"Arepa de huevo", "Bandeja paisa"};
    const char* jugos[] = {"Jugo de corozo", "Jugo de lulo"};
    // Several seeds, so that different dishes, juices and orders without juice get a chance to
    // come up.
    for (std::uint64_t semilla : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        motor::Random::seed(semilla);
        // Replays by hand the draws realizarPedido is expected to make: the dish, then the number
        // for the juice rule, then the juice. The order and the bounds must match the controller,
        // because one draw more or less shifts the results that follow.
        const int plato = motor::Random::range(0, 2);
        const int r = motor::Random::range(0, 100);
        // The third draw happens only when the order has a juice. The value -1 stands for no juice
        // and is tested before it could be used as an index.
        const int jugo = r <= 50 ? motor::Random::range(0, 2) : -1;
        // The same seed again, so the controller sees the very sequence just consumed above.
        motor::Random::seed(semilla);
        const auto pedido = controller->realizarPedido();
        EXPECT_EQ(pedido.nombrePlato, platos[plato]);
        if (jugo < 0) {
            EXPECT_FALSE(pedido.TieneJugo()) << "r = " << r;
            // An order without juice must leave the picture empty too, since the bubble takes its
            // juice slot from it.
            EXPECT_FALSE(pedido.imagenJugo);
        } else {
            ASSERT_TRUE(pedido.TieneJugo()) << "r = " << r;
            EXPECT_EQ(*pedido.nombreJugo, jugos[jugo]);
            EXPECT_TRUE(pedido.imagenJugo);
        }
        // For an order without juice the line ends right after "con jugo: ", with an empty name.
        EXPECT_TRUE(
            logged(std::string("Pedido aleatorio seleccionado: ") + platos[plato] + " con jugo: " + (jugo < 0 ? "" : jugos[jugo]),
                   motor::LogSeverity::Plain));
    }
}

TEST_F(Customers, AnOrderSharesTheDishListsInsteadOfCopyingThem) {
    loadKitchen();
    const auto pedido = controller->realizarPedido();
    const auto arepa = world.assets().get<Infraestructure::IngredienteSO>("arepa");
    // Checks that it is the same list, not one with equal contents, so a copy with the same
    // ingredients would fail here.
    EXPECT_TRUE(pedido.ingredientesRequeridos.EsLaMismaLista(arepa->ingredientesRequeridos));
    EXPECT_TRUE(pedido.ingredientesOpcionales.EsLaMismaLista(arepa->ingredientesOpcionales));
    EXPECT_EQ(pedido.imagenplato, arepa->ImagenplatoservidoNPC);
}

TEST_F(Customers, SameIngredientsMeansTheSameNamesTheSameNumberOfTimesInAnyOrder) {
    ASSERT_TRUE(loadKitchenAssets()) << ::testing::PrintToString(errors());
    // Builds an ingredient list from asset ids. The ids may repeat, which the cases with
    // duplicates need.
    auto lista = [&](std::vector<std::string> ids) {
        Infraestructure::ListaIngredientesSO::Lista l;
        for (const auto& id : ids) l.push_back(world.assets().get<Infraestructure::IngredienteSO>(id));
        return Infraestructure::ListaIngredientesSO::Nueva(std::move(l));
    };
    // Another asset with the same name counts as the same ingredient.
    auto otroQueso = Infraestructure::CrearAssetEnBlanco<Infraestructure::IngredienteSO>();
    otroQueso->nombreIngrediente = "Queso";
    // Differs from the asset's name in one capital letter, to show that names are compared letter
    // by letter.
    auto quesoMinuscula = Infraestructure::CrearAssetEnBlanco<Infraestructure::IngredienteSO>();
    quesoMinuscula->nombreIngrediente = "queso";
    const auto conOtroQueso =
        Infraestructure::ListaIngredientesSO::Nueva({world.assets().get<Infraestructure::IngredienteSO>("huevo"), otroQueso});
    const auto conMinuscula = Infraestructure::ListaIngredientesSO::Nueva(
        {world.assets().get<Infraestructure::IngredienteSO>("huevo"), quesoMinuscula});
    // Each case holds two lists and whether they should count as the same ingredients.
    struct Case {
        const char* nombre;
        Infraestructure::ListaIngredientesSO a, b;
        bool iguales;
    };
    // "Duplicates differ" is the telling case: both lists have three entries and the same two
    // names, so neither a length check nor a comparison of distinct names can tell them apart.
    // Only the count of each name does.
    const std::vector<Case> cases = {
        {"both empty", lista({}), lista({}), true},
        {"absent and empty", Infraestructure::ListaIngredientesSO(), lista({}), true},
        {"same order", lista({"huevo", "queso"}), lista({"huevo", "queso"}), true},
        {"other order", lista({"queso", "huevo", "cebolla"}), lista({"cebolla", "huevo", "queso"}), true},
        {"one missing", lista({"huevo", "queso"}), lista({"huevo"}), false},
        {"one added", lista({"huevo"}), lista({"huevo", "queso"}), false},
        {"duplicated", lista({"huevo", "huevo"}), lista({"huevo"}), false},
        {"duplicates differ", lista({"huevo", "huevo", "queso"}), lista({"huevo", "queso", "queso"}), false},
        {"same duplicates", lista({"queso", "huevo", "queso"}), lista({"queso", "queso", "huevo"}), true},
        {"empty and one", lista({}), lista({"queso"}), false},
        {"other asset, same name", lista({"huevo", "queso"}), conOtroQueso, true},
        {"names are case-sensitive", lista({"huevo", "queso"}), conMinuscula, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ControllerNPC::TienenMismosIngredientes(c.a, c.b), c.iguales) << c.nombre;
        // The answer must not depend on which list comes first. A check that merely looked for the
        // entries of one list in the other could pass in one direction and fail here.
        EXPECT_EQ(ControllerNPC::TienenMismosIngredientes(c.b, c.a), c.iguales) << c.nombre << " (swapped)";
    }
}

}  // namespace

// ---------------------------------------------------------------- deliveries

namespace {

// Covers what happens when an item reaches the controller: which seat it goes to, what the
// customer does with it, and how patience ends a visit. Most tests use one seat so that the target
// of a delivery is not in doubt.
class Deliveries : public zampira_test::CustomerKitchen {
protected:
    static constexpr double kSeat0 = kFrame + 6.0;  // the first customer sits down

    // The plate every arepa order asks for: its required side and both optional ones.
    std::shared_ptr<const Infraestructure::IngredienteSO> arepa() {
        // The sides are compared as two separate lists, required and optional, so a matching plate
        // must have each of them right.
        return plate("Arepa de huevo", {"huevo"}, {"queso", "cebolla"});
    }
};

// The seat number decides, not the time spent waiting. The test serves seat 0 once so that a newer
// customer ends up in front of an older one.
TEST_F(Deliveries, APlateGoesToTheLowestSeatWithThatOrderEvenIfAnotherWaitedLonger) {
    // Two seats, both ordering the only dish; the first customer is served, a newer one takes
    // seat 0 while the one at seat 1 has been waiting for a while.
    loadScoredKitchen({.tiempoSiguienteNPC = 2.f, .tiempoEsperaNPC = 60.f}, 2);
    runUntil(kSeat0 + 5.0 + 0.1);  // seat 1 sits at 6 + 2 + 3
    ASSERT_TRUE(seat(1)->verifyNPC());
    deliver(arepa());
    step();
    EXPECT_FALSE(seat(0)->verifyNPC()) << "seat 0 was served first";
    EXPECT_TRUE(seat(1)->verifyNPC());
    // The first pass ends at 5 s plus the 2 s pause. A 3 s walk then seats the new customer 10 s
    // after the first one sat down.
    runUntil(kSeat0 + 10.0 + 0.1);  // the second pass seats someone new at seat 0
    ASSERT_TRUE(seat(0)->verifyNPC());
    // getTiempo counts the time waited, about 5.1 s at seat 1 against 0.1 s at seat 0. This
    // confirms the situation before the second plate is sent.
    ASSERT_GT(seat(1)->getTiempo(), seat(0)->getTiempo() + 4.f);
    motor::GameObject* recien = figure(0);
    deliver(arepa());
    step();
    EXPECT_FALSE(seat(0)->verifyNPC());
    EXPECT_TRUE(seat(1)->verifyNPC()) << "the customer who waited longer at seat 1 still waits";
    EXPECT_NE(recien, nullptr);
    EXPECT_EQ(score->ClientesServidos(), 2);
}

// One customer is used for the whole list of rejected plates, so each rejection must leave the
// order untouched for the next.
TEST_F(Deliveries, APlateWithOtherSidesMatchesNoOneAndTheOrderOfSidesDoesNotMatter) {
    // A patience of 60 s keeps the customer seated while the plates are tried one after another.
    loadScoredKitchen({.tiempoEsperaNPC = 60.f}, 1);
    runUntil(kSeat0 + 0.1);
    ASSERT_TRUE(seat(0)->verifyNPC());
    // The order is the dish's own lists: requeridos [huevo], opcionales [queso, cebolla].
    struct Case {
        const char* nombre;
        std::string plato;
        std::vector<std::string> requeridos, opcionales;
    };
    // Each entry changes one thing in the matching plate, so a failure names the part of the
    // comparison that let it through.
    const std::vector<Case> rechazados = {
        {"a required side missing", "Arepa de huevo", {}, {"queso", "cebolla"}},
        {"an optional side missing", "Arepa de huevo", {"huevo"}, {"queso"}},
        {"a side added", "Arepa de huevo", {"huevo"}, {"queso", "cebolla", "queso"}},
        {"a side duplicated", "Arepa de huevo", {"huevo", "huevo"}, {"queso", "cebolla"}},
        {"another dish", "Bandeja paisa", {"huevo"}, {"queso", "cebolla"}},
        {"the name in other letters", "arepa de huevo", {"huevo"}, {"queso", "cebolla"}},
    };
    for (const auto& c : rechazados) {
        deliver(plate(c.plato, c.requeridos, c.opcionales));
        step();
        EXPECT_TRUE(seat(0)->verifyNPC()) << c.nombre;
        EXPECT_FALSE(seat(0)->GetHavePlato()) << c.nombre;
    }
    // Summing both sounds after the loop checks the six rejections in one go.
    EXPECT_EQ(played(kSonidoEntrega) + played(kSonidoBueno), 0u) << "a plate nobody ordered makes no sound";
    deliver(plate("Arepa de huevo", {"huevo"}, {"cebolla", "queso"}));
    step();
    EXPECT_FALSE(seat(0)->verifyNPC()) << "the sides in another order still match";
}

TEST_F(Deliveries, ACustomerWithoutJuiceIsServedByTheDishAloneAndLeavesHappyInTheServedLook) {
    loadScoredKitchen({.tiempoEsperaNPC = 20.f}, 1);
    runUntil(kSeat0 + 5.0);
    // Taken before the delivery, because the controller lets go of the figure as soon as the
    // customer is served and InstanciaEn then gives null.
    motor::GameObject* f = figure(0);
    ASSERT_NE(f, nullptr);
    const std::string cuerpo = spritePath(bodyOf(f));
    deliver(arepa());
    // There is no step between the delivery and these checks: without a table the plate counts as
    // arrived within the call itself.
    EXPECT_FALSE(seat(0)->verifyNPC()) << "the seat is free as soon as the customer leaves";
    EXPECT_FALSE(seat(0)->CronometroCorriendo());
    EXPECT_EQ(controller->InstanciaEn(0), nullptr);
    EXPECT_EQ(played(kSonidoBueno), 1u);
    // The order is complete, so the good sound replaces the partial one instead of being added to
    // it.
    EXPECT_EQ(played(kSonidoEntrega), 0u);
    // The served look is two entries on: local_1 leaves as local_1_servido.
    EXPECT_EQ(spritePath(bodyOf(f)), cuerpo.substr(0, cuerpo.size() - 4) + "_servido.svg");
    EXPECT_EQ(spritePath(f->findChild("Globo/Plato")->getComponent<motor::SpriteRenderer>()->sprite()), "(none)");
    // Scored by the share of patience left: about 5 of 20 seconds waited.
    EXPECT_EQ(score->ClientesServidos(), 1);
    // 15 of 20 seconds left give 75 points. One frame of waiting is worth under 0.1 points, so the
    // tolerance covers about two frames.
    EXPECT_NEAR(score->ScoreExacto(), 75.f, 0.2f);
    // It walks to an exit point and is removed 3.2 s after leaving the seat.
    const motor::Ref<motor::GameObject> ref(f);
    // The 3 s walk out is over but the removal at 3.2 s has not come yet, so the figure can still
    // be inspected at the exit.
    runFor(3.1);
    ASSERT_TRUE(ref);
    EXPECT_NEAR(std::abs(f->transform().position().x), 9.f, 1e-4f);
    runFor(0.15);
    // The reference turns empty when the object is destroyed. The plain pointer f must not be used
    // from here on.
    EXPECT_FALSE(ref);
}

TEST_F(Deliveries, AJuiceBeforeTheDishPlaysThePartialSoundAndTheCustomerKeepsWaiting) {
    // A chance of 100 accepts any draw, and with a single juice in the level the order is known in
    // advance.
    loadScoredKitchen({.tiempoEsperaNPC = 20.f, .probabilidadDeJugo = 100.f, .jugos = {"corozo"}}, 1);
    runUntil(kSeat0 + 1.0);
    motor::GameObject* f = figure(0);
    ASSERT_TRUE(seat(0)->GetPlatoPedido()->TieneJugo());
    EXPECT_EQ(spritePath(f->findChild("Globo/Jugo")->getComponent<motor::SpriteRenderer>()->sprite()), "sprites/corozo.svg");
    // The wrong juice goes first, while the customer still lacks one, so the refusal is due to the
    // name alone.
    deliver(glass("Jugo de lulo"));
    step();
    EXPECT_FALSE(seat(0)->GetHaveJugo()) << "another juice matches no one";
    EXPECT_EQ(played(kSonidoEntrega), 0u);
    deliver(glass("Jugo de corozo"));
    step();
    EXPECT_TRUE(seat(0)->GetHaveJugo());
    // Half an order keeps the seat taken and the patience clock running. Only the missing item can
    // still complete it.
    EXPECT_TRUE(seat(0)->verifyNPC());
    EXPECT_TRUE(seat(0)->CronometroCorriendo());
    EXPECT_EQ(played(kSonidoEntrega), 1u);
    EXPECT_EQ(played(kSonidoBueno), 0u);
    // The juice slot is cleared on delivery, so the bubble shows what is still to come.
    EXPECT_EQ(spritePath(f->findChild("Globo/Jugo")->getComponent<motor::SpriteRenderer>()->sprite()), "(none)");
    EXPECT_TRUE(f->findChild("Chispas")->getComponent<motor::ParticleSystem>()->isPlaying()) << "the delivery burst";
    deliver(glass("Jugo de corozo"));
    step();
    // The count stays at one: a customer who already has the juice no longer matches, and there is
    // no other seat.
    EXPECT_EQ(played(kSonidoEntrega), 1u) << "a second glass of the same juice finds nobody who lacks it";
    // The dish completes the order, which brings the good sound and the score. The partial count
    // must stay as it was.
    deliver(arepa());
    step();
    EXPECT_FALSE(seat(0)->verifyNPC());
    EXPECT_EQ(played(kSonidoBueno), 1u);
    EXPECT_EQ(played(kSonidoEntrega), 1u);
    EXPECT_EQ(score->ClientesServidos(), 1);
}

TEST_F(Deliveries, TheDeliveryLinesNameTheItemAndEachSeatsOrder) {
    loadKitchen({.tiempoEsperaNPC = 60.f}, 1);
    runUntil(kSeat0 + 0.1);
    deliver(glass("Jugo de lulo"));
    // The two spaces before the name and the missing one before "NPC" belong to the expected text.
    EXPECT_TRUE(logged("Verificando Entrega de  Jugo de luloNPC en la posición 0: true", motor::LogSeverity::Plain));
    EXPECT_TRUE(logged("El NPC está pidiendo Arepa de huevo", motor::LogSeverity::Plain));
    deliver(arepa());
    EXPECT_TRUE(logged("Intentado entregar plato con movimiento", motor::LogSeverity::Plain));
    EXPECT_TRUE(logged("Intentado entregar plato con movimiento 2", motor::LogSeverity::Plain));
}

// A figure on its way does not count as a customer for deliveries, even though it already exists.
TEST_F(Deliveries, NothingIsDeliveredToACustomerStillWalkingIn) {
    loadKitchen({}, 1);
    runUntil(kSeat0 - 1.0);
    ASSERT_NE(controller->InstanciaEn(0), nullptr);
    deliver(arepa());
    step();
    // The seat is skipped before its line is logged, so the check leaves no trace at all.
    EXPECT_EQ(countLines("Verificando Entrega"), 0);
    runUntil(kSeat0 + 0.1);
    EXPECT_TRUE(seat(0)->verifyNPC());
    // The early plate is not kept: once seated, the customer still lacks the dish.
    EXPECT_FALSE(seat(0)->GetHavePlato());
}

// ---------------------------------------------------------------- patience

TEST_F(Deliveries, ACustomerOutOfPatienceIsScoredOnceWithNothingAndLeavesUnhappyAtOnce) {
    // The 100 s pause keeps a second customer from arriving during the test, so each count below
    // belongs to this one.
    loadScoredKitchen({.tiempoSiguienteNPC = 100.f, .tiempoEsperaNPC = 20.f}, 1);
    runUntil(kSeat0 + 19.9);
    motor::GameObject* f = figure(0);
    ASSERT_NE(f, nullptr);
    const std::string cuerpo = spritePath(bodyOf(f));
    // Outlives the figure, so its removal can be checked after the walk out.
    const motor::Ref<motor::GameObject> ref(f);
    while (seat(0)->verifyNPC() && motor::Time::time() < kSeat0 + 21.0) step();
    // The two frames of tolerance allow for the timer noticing the end of the patience on a frame
    // boundary.
    EXPECT_NEAR(motor::Time::time(), kSeat0 + 20.0, 2 * kFrame);
    EXPECT_FALSE(seat(0)->CronometroCorriendo());
    EXPECT_EQ(score->ClientesNoServidos(), 1);
    EXPECT_EQ(score->ClientesServidos(), 0);
    // The score is the share of patience left, and here nothing is left.
    EXPECT_FLOAT_EQ(score->ScoreExacto(), 0.f);
    EXPECT_EQ(score->GetMoney(), 0);
    EXPECT_EQ(played(kSonidoMalo), 1u);
    EXPECT_EQ(spritePath(bodyOf(f)), cuerpo) << "an unhappy customer keeps the ordinary look";
    EXPECT_EQ(controller->ClientesNoAtendidos(), 1);
    runFor(3.1);
    ASSERT_TRUE(ref);
    EXPECT_NEAR(std::abs(f->transform().position().x), 9.f, 1e-4f);
    runFor(0.2);
    EXPECT_FALSE(ref);
    // Long enough after the departure to reveal a timer that was still running on the empty seat.
    runFor(10.0);
    EXPECT_EQ(score->ClientesNoServidos(), 1) << "the timer never fires twice";
    EXPECT_EQ(played(kSonidoMalo), 1u);
    // A plate for the customer who has gone finds no one.
    deliver(arepa());
    EXPECT_EQ(played(kSonidoBueno), 0u);
}

TEST_F(Deliveries, TheBubbleGoesThroughItsFiveStagesOverAPatienceOfTwentySeconds) {
    loadKitchen({.tiempoSiguienteNPC = 100.f, .tiempoEsperaNPC = 20.f}, 1);
    struct Case {
        double tras;  // seconds after sitting down; the bubble last changed at the whole second
        int etapa;
    };
    // The bubble changes on whole seconds, so at 6.5 s it shows the state of second 6: 14 of 20
    // left, which is 70 % and stage 1. At 16.5 s it shows 4 left, or 20 %, stage 3. The half
    // seconds keep the samples away from the moments of change.
    for (const Case c : {Case{0.5, 0}, Case{4.5, 0}, Case{6.5, 1}, Case{9.5, 1}, Case{11.5, 2}, Case{14.5, 2}, Case{16.5, 3},
                         Case{17.5, 3}, Case{19.5, 4}}) {
        runUntil(kSeat0 + c.tras);
        ASSERT_NE(figure(0), nullptr);
        // Stages count from 0 and the picture files from 1, so stage 0 shows globo_1.
        EXPECT_EQ(bubbleOf(figure(0)), "sprites/globo_" + std::to_string(c.etapa + 1) + ".svg") << c.tras << " s";
    }
}

TEST_F(Deliveries, TheStageBoundsAreShareOfPatienceLeft) {
    struct Case {
        // Seconds of patience left out of 20.
        float restante;
        int etapa;
    };
    // The bounds lie at 75, 50, 25 and 10 % and each belongs to the better stage: 15 of 20 is
    // still stage 0, and 14.99 is already stage 1.
    for (const Case c : {Case{20.f, 0}, Case{15.f, 0}, Case{14.99f, 1}, Case{10.f, 1}, Case{9.99f, 2}, Case{5.f, 2},
                         Case{4.99f, 3}, Case{2.f, 3}, Case{1.99f, 4}, Case{0.f, 4}})
        EXPECT_EQ(ControllerNPC::EtapaDialogo(c.restante, 20.f), c.etapa) << c.restante;
}

TEST_F(Deliveries, AStageWithoutASpriteLogsAnErrorAndKeepsTheBubble) {
    loadKitchen({.tiempoEsperaNPC = 60.f}, 1);
    runUntil(kSeat0 + 0.5);
    auto* behavior = figure(0)->getComponent<Presentation::NPCBehavior>();
    // Sets a known stage first, so that keeping the bubble can be told apart from falling back to
    // the first or last picture. No frame runs afterwards, so the patience timer cannot change it.
    behavior->SetCuadroDialogo(2);
    // The first index past the five stages, and a negative one.
    for (int fuera : {5, -1}) {
        // Cleared in each round, or the error from the first index would also satisfy the check
        // for the second.
        motor::Log::clear();
        behavior->SetCuadroDialogo(fuera);
        EXPECT_TRUE(logged("Índice fuera de rango para los sprites del cuadro de diálogo.", motor::LogSeverity::Error)) << fuera;
        EXPECT_EQ(bubbleOf(figure(0)), "sprites/globo_3.svg");
    }
}

}  // namespace

// ---------------------------------------------------------------- walks, pause and the end of a level

namespace {

// Watches things that span many frames: the walk itself, a pause in the middle of it, the end of
// the customers, and levels that cannot start.
class CustomerFlow : public zampira_test::CustomerKitchen {
protected:
    static constexpr double kSeat0 = kFrame + 6.0;
    Presentation::Pause* pausa() { return world.find("Pausa")->getComponent<Presentation::Pause>(); }
    // A scene object with just the Pause component, passed to loadKitchen as an extra because the
    // plain kitchen is loaded without it.
    static json pauseObject() { return {{"name", "Pausa"}, {"components", {{{"type", "Pause"}}}}}; }
};

TEST_F(CustomerFlow, AWalkBobsFiveTimesAndEndsExactlyOnTheSeatWithTheBubbleShown) {
    loadKitchen({}, 1);
    runUntil(3.0 + kFrame);
    motor::GameObject* f = controller->InstanciaEn(0);
    ASSERT_NE(f, nullptr);
    const motor::Vec3 asiento = world.find("Asiento0")->transform().position();
    // The entry and the seat are level: the height is the bob alone. Count its crests.
    std::vector<float> alturas;
    // Records one height per frame until the bubble appears, which marks the end of the walk. The
    // time limit ends the loop if it never does.
    while (!f->findChild("Globo")->activeSelf() && motor::Time::time() < kSeat0 + 1.0) {
        alturas.push_back(f->transform().position().y - asiento.y);
        step();
    }
    int crestas = 0;
    float maximo = 0.f;
    // Written as k + 1 < size so that an empty list does not wrap around the unsigned size.
    for (std::size_t k = 1; k + 1 < alturas.size(); ++k) {
        // A crest rises above the frame before and is not below the one after. Two equal frames at
        // the top therefore count once, not twice or not at all.
        crestas += alturas[k] > alturas[k - 1] && alturas[k] >= alturas[k + 1] ? 1 : 0;
        maximo = std::max(maximo, alturas[k]);
    }
    EXPECT_EQ(crestas, 5);
    // The frames may fall just beside the highest point of the bob, hence the tolerance.
    EXPECT_NEAR(maximo, 0.15f, 0.005f);
    EXPECT_EQ(f->transform().position(), asiento);
    EXPECT_NEAR(motor::Time::time(), kSeat0, 1e-6) << "the walk ends in the frame the customer sits down";
}

TEST_F(CustomerFlow, PauseFreezesTheWalkThePatienceAndTheSpawnLoop) {
    loadKitchen({.tiempoSiguienteNPC = 2.f, .tiempoEsperaNPC = 20.f}, 2, json::array({pauseObject()}));
    // Seat 1's figure sets out 2 s after the first customer sat down and arrives at 5 s, so it is
    // halfway here.
    runUntil(kSeat0 + 3.5);  // seat 0 waits, seat 1's figure walks in
    motor::GameObject* andando = controller->InstanciaEn(1);
    ASSERT_NE(andando, nullptr);
    ASSERT_FALSE(seat(1)->verifyNPC());
    pausa()->pause();
    EXPECT_TRUE(Presentation::GameManager::IsPaused);
    step();  // the walk shows the step it had already counted
    const motor::Vec3 donde = andando->transform().position();
    const float esperado = seat(0)->getTiempo();
    // Counted in frames, not in game time, which is what the pause holds back. Thirty seconds
    // exceed the 20 s patience, so a clock that kept running would empty seat 0.
    step(60 * 30);  // half a minute of real frames
    EXPECT_EQ(andando->transform().position(), donde);
    EXPECT_FLOAT_EQ(seat(0)->getTiempo(), esperado);
    EXPECT_FALSE(seat(1)->verifyNPC());
    EXPECT_TRUE(seat(0)->verifyNPC()) << "nobody runs out of patience while paused";
    pausa()->resume();
    step(60);
    EXPECT_NE(andando->transform().position(), donde);
    // Sixty frames add one second to the wait, and nothing of the half minute spent in pause.
    EXPECT_NEAR(seat(0)->getTiempo(), esperado + 1.f, 0.02f);
    // The walk had 1.5 s left when the pause began. With the second already stepped this makes 2
    // s, enough to arrive.
    runFor(1.0);
    EXPECT_TRUE(seat(1)->verifyNPC()) << "the walk went on where it stopped";
}

TEST_F(CustomerFlow, TheEndOfTheLevelRemovesTheFiguresAndNobodyElseComes) {
    loadScoredKitchen({.tiempoSiguienteNPC = 1.f, .tiempoEsperaNPC = 30.f});
    // With a 1 s pause seat 1 is taken at 4 s. Seat 2's figure sets out at 5 s and would sit at 8
    // s, so the three figures exist but one is still walking.
    runUntil(kSeat0 + 4.0 + 1.5);  // seat 0 and 1 seated, seat 2's figure on its way
    ASSERT_TRUE(seat(1)->verifyNPC());
    ASSERT_FALSE(seat(2)->verifyNPC());
    std::vector<motor::Ref<motor::GameObject>> figuras;
    for (int i = 0; i < 3; ++i) figuras.emplace_back(controller->InstanciaEn(i));
    ASSERT_TRUE(figuras[2]);
    // Called directly, as the level's game-over event would do. The checks below run without a
    // step, so figures and seats must be cleared within the call.
    controller->FinishSpawnNPC();
    EXPECT_TRUE(controller->GameOver());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(figuras[static_cast<std::size_t>(i)]) << "figure " << i;
        EXPECT_FALSE(seat(i)->verifyNPC()) << "seat " << i;
    }
    // Far beyond the 30 s patience and the 8 s walk-in, so a timer or spawn left behind would have
    // shown itself.
    runFor(120.0);
    // Three orders for three figures, although one never sat down: an order is drawn before the
    // customer reaches the seat.
    EXPECT_EQ(countLines("Pedido aleatorio seleccionado"), 3) << "no customer after the end";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(seat(i)->CronometroCorriendo());
    EXPECT_EQ(played(kSonidoMalo), 0u) << "the customers taken away do not leave unhappy later";
    EXPECT_EQ(score->ClientesNoServidos(), 0);
    EXPECT_TRUE(errorLines().empty()) << ::testing::PrintToString(errorLines());
}

// ---------------------------------------------------------------- bad set-up

TEST_F(CustomerFlow, WithoutARegionOrWithABadLevelNoCustomerComes) {
    struct Case {
        const char* nombre;
        std::string nivel;
        // Fields that differ from the ordinary controller. An empty object leaves it as it is, so
        // the fault then lies in the level text alone.
        json controlador;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"no region", "1", {{"regionSO", nullptr}}, "No se ha asignado una región al ControllerNPC."},
        {"level text of letters", "uno", json::object(), "El nivel no es un número válido."},
        {"level outside the region", "7", json::object(), "El nivel 7 no existe en la región"},
    };
    ASSERT_TRUE(loadKitchenAssets()) << ::testing::PrintToString(errors());
    addFigureTemplate();
    for (const auto& c : cases) {
        // Set before the scene is loaded, since the controller looks up its level from these
        // parameters when it starts.
        Infraestructure::Helpers::GameParams::SetLevelParams("caribe", c.nivel);
        // Each case must log its own error, so lines from the one before are dropped.
        motor::Log::clear();
        ASSERT_TRUE(loadScene(customerObjects(3, c.controlador))) << c.nombre << loadErrors();
        controller = world.find("Clientes")->getComponent<ControllerNPC>();
        // A working level would have its first customer seated after 6 s, so 20 s are enough to
        // notice one.
        runFor(20.0);
        EXPECT_TRUE(logged(c.error, motor::LogSeverity::Error)) << c.nombre << ::testing::PrintToString(errorLines());
        EXPECT_FALSE(controller->NivelActual()) << c.nombre;
        EXPECT_EQ(countLines("Iniciando la generación de NPCs"), 0) << c.nombre;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(controller->InstanciaEn(i), nullptr) << c.nombre;
    }
}

TEST_F(CustomerFlow, TheLevelLineNamesTheLevelPlayed) {
    loadKitchen({.tiempoSiguienteNPC = 2.5f, .tiempoEsperaNPC = 17.f}, 1);
    EXPECT_TRUE(logged("Nivel actual: 1", motor::LogSeverity::Plain));
    EXPECT_FLOAT_EQ(controller->TiempoSiguienteNPC(), 2.5f);
    EXPECT_FLOAT_EQ(controller->TiempoEsperaNPC(), 17.f);
}

}  // namespace

// ---------------------------------------------------------------- with the level flow

namespace {

// Puts the GameManager in charge: it computes the patience, ends the level on its time limit and
// tells the controller to stop through an event named in the scene data.
class CustomersInALevel : public zampira_test::CustomerKitchen {
protected:
    static constexpr double kSeat0 = kFrame + 6.0;

    // The level flow with its countdown label and results panel; its game-over event ends
    // the customers. Without `timerTexto` the level flow refuses the level.
    static json levelObjects(bool conTemporizador = true) {
        // The fields point to other objects of the scene by name or path, so "Puntaje",
        // "Resultados" and "HUD/Tiempo" must match the names given below.
        json gm = {{"regionSO", "caribe"},
                   {"scoreController", "Puntaje"},
                   {"menuNivel", "Resultados"},
                   {"onGameOver", {{{"object", "Clientes"}, {"component", "ControllerNPC"}, {"operation", "FinishSpawnNPC"}}}}};
        if (conTemporizador) gm["timerTexto"] = "HUD/Tiempo";
        return json::array({
            {{"name", "Multiplicadores"}, {"components", {{{"type", "ItemsMultipliers"}}}}},
            {{"name", "HUD"},
             {"components", {{{"type", "Canvas"}, {"fields", {{"referenceResolution", {1280, 720}}}}}}},
             {"children", {{{"name", "Tiempo"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}}}}},
            {{"name", "Resultados"}, {"active", false}, {"components", {{{"type", "GameOverUI"}}}}},
            {{"name", "GameManager"}, {"components", {{{"type", "GameManager"}, {"fields", gm}}}}},
            scoreObject(),
        });
    }
    void loadLevel(const NivelDePrueba& nivel, bool conTemporizador = true, int asientos = 3) {
        loadKitchen(nivel, asientos, levelObjects(conTemporizador), "Puntaje");
        // The components exist only once the scene is loaded, so both pointers are fetched here.
        // Before loadLevel they must not be used.
        score = world.find("Puntaje")->getComponent<Presentation::ScoreController>();
        gm = world.find("GameManager")->getComponent<Presentation::GameManager>();
    }
    Presentation::GameManager* gm = nullptr;
};

// Upgrade levels 0 to 3: 1, 1.25, 1.5 and 1.75 times the authored patience of 20 s.
class CustomerPatience : public CustomersInALevel, public ::testing::WithParamInterface<std::pair<int, float>> {};

TEST_P(CustomerPatience, EverySeatedCustomerHasThePatienceTheLevelFlowComputesWithTheUpgrade) {
    const auto [nivelMejora, paciencia] = GetParam();
    // Saved before the level is loaded, because the patience is worked out from the stored upgrade
    // when the level starts.
    Infraestructure::Database::UpgradeEntityRepository().SaveUpgrade({"WaitTime", nivelMejora});
    // A limit of 600 s keeps the level from ending while the customers are watched.
    loadLevel({.tiempoSiguienteNPC = 1.f, .tiempoEsperaNPC = 20.f, .tiempoLimite = 600});
    runUntil(kSeat0 + 4.0 + 0.1);  // two customers seated
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(seat(i)->verifyNPC());
        EXPECT_FLOAT_EQ(seat(i)->GetTiempoEspera(), paciencia);
    }
    EXPECT_FLOAT_EQ(controller->TiempoEsperaNPC(), paciencia);
    EXPECT_TRUE(logged(fmt::format("tiempo espera NPC despues del multiplicador {}", paciencia), motor::LogSeverity::Plain));
    // The bubble reads the same patience: at 0.6 of it the stage is 2 (under a half left).
    runUntil(kSeat0 + std::ceil(0.6 * paciencia) + 0.5);
    // With a patience of 30 s the sample falls at 18.5 s: the bubble last changed with 12 of 30
    // left, 40 %, stage 2. Measured against the authored 20 s only 2 would be left, which is stage
    // 3 and another picture.
    EXPECT_EQ(bubbleOf(figure(0)), "sprites/globo_3.svg");
}

// Pairs of upgrade level and expected patience. Level 0 covers the case where the upgrade changes
// nothing.
INSTANTIATE_TEST_SUITE_P(WaitTime, CustomerPatience,
                         ::testing::Values(std::pair{0, 20.f}, std::pair{1, 25.f}, std::pair{2, 30.f}, std::pair{3, 35.f}));

TEST_F(CustomersInALevel, TheEndOfTheLevelEndsTheCustomersAndNothingChangesTheResultsAfterwards) {
    // The level ends at 10 s, well before the 30 s patience, so customers still present are
    // removed by the end and not by their own timer.
    loadLevel({.tiempoSiguienteNPC = 1.f, .tiempoEsperaNPC = 30.f, .tiempoLimite = 10});
    runUntil(kSeat0 + 0.5);
    // One served customer gives the results a value above zero. Without it, "unchanged" could
    // simply mean still zero.
    deliver(plate("Arepa de huevo", {"huevo"}, {"queso", "cebolla"}));  // one customer served
    runUntil(10.5);
    ASSERT_TRUE(gm->NivelTerminado());
    EXPECT_TRUE(controller->GameOver());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(seat(i)->verifyNPC()) << i;
        EXPECT_EQ(controller->InstanciaEn(i), nullptr) << i;
    }
    // Read after the end of the level, as the values that must stay fixed.
    const int puntaje = score->GetScore();
    const int dinero = score->GetMoney();
    EXPECT_GT(puntaje, 0);
    // Twice the patience: a customer forgotten at a seat would have left unhappy by then and
    // changed the results.
    runFor(60.0);
    EXPECT_EQ(score->GetScore(), puntaje);
    EXPECT_EQ(score->GetMoney(), dinero);
    EXPECT_EQ(played(kSonidoMalo), 0u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(controller->InstanciaEn(i), nullptr) << "nobody comes after the end";
}

TEST_F(CustomersInALevel, ALevelTheLevelFlowRefusesGetsNoCustomers) {
    // Leaves out the timer label the level flow requires. Everything else in the scene is as in a
    // playable level.
    loadLevel({}, /*conTemporizador=*/false);
    EXPECT_FALSE(gm->NivelListo());
    EXPECT_TRUE(controller->NivelActual()) << "the controller itself found the level";
    runFor(30.0);
    // Having found its level is not enough for the controller here: the spawn loop does not even
    // log its start when the GameManager is not ready.
    EXPECT_EQ(countLines("Iniciando la generación de NPCs"), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(controller->InstanciaEn(i), nullptr);
}

}  // namespace

// ---------------------------------------------------------------- items on their way

namespace {

// Sends items from the serving table, where they take time to arrive. In that gap the customer may
// be served by another item or leave, and these tests fix what becomes of the item.
class ItemsOnTheirWay : public zampira_test::CustomerKitchen {
protected:
    static constexpr double kSeat0 = kFrame + 6.0;
};

TEST_F(ItemsOnTheirWay, APlateFromTheTableTravelsToTheCustomerAndLeavesTheTable) {
    loadKitchenWithTable({.tiempoEsperaNPC = 60.f}, 1);
    runUntil(kSeat0 + 0.5);
    int alMover = 0;
    // Counts how often the event is raised, to tell the start of the move from the arrival.
    controller->onPlatoEntregado.addListener([&] { ++alMover; });
    plateArepa();
    ASSERT_TRUE(mesa->ingredientesEnMesa[0]);
    // Watches the plate object itself, so the test can see it destroyed after the slot on the
    // table is emptied.
    const motor::Ref<motor::GameObject> servido = mesa->ingredientesEnMesa[0];
    mesa->EntregarPedidoPlato(0);
    EXPECT_EQ(alMover, 1) << "raised when the move starts";
    EXPECT_TRUE(seat(0)->verifyNPC()) << "not served before the plate arrives";
    EXPECT_TRUE(mesa->PlatoEnCamino(0));
    // Enough for the plate's whole journey, so the checks below see the state after arrival.
    runFor(0.15);
    EXPECT_FALSE(seat(0)->verifyNPC());
    EXPECT_EQ(played(kSonidoBueno), 1u);
    EXPECT_FALSE(servido) << "the plate left the table once it reached the customer";
    EXPECT_FALSE(mesa->ingredienteEntities[0]);
}

TEST_F(ItemsOnTheirWay, ASecondIdenticalPlateSentWhileTheFirstTravelsIsWastedOnTheSameCustomer) {
    // Two customers want the same arepa; both plates go to seat 0, which is not served before
    // the first one arrives. The second finds the seat emptied and only the partial sound plays.
    loadKitchenWithTable({.tiempoSiguienteNPC = 1.f, .tiempoEsperaNPC = 60.f}, 2);
    // Seat 1 is taken 4 s after seat 0: a 1 s pause and a 3 s walk.
    runUntil(kSeat0 + 4.0 + 0.1);
    ASSERT_TRUE(seat(1)->verifyNPC());
    plateArepa();
    plateArepa();
    mesa->EntregarPedidoPlato(0);
    // No frame passes between the two calls, so seat 0 still counts as waiting and is chosen
    // again. The target is fixed when the plate is sent, not when it arrives.
    mesa->EntregarPedidoPlato(1);
    EXPECT_EQ(countLines("Intentado entregar plato con movimiento"), 2);
    runFor(0.2);
    EXPECT_FALSE(seat(0)->verifyNPC());
    EXPECT_TRUE(seat(1)->verifyNPC()) << "the second plate was not redirected to seat 1";
    EXPECT_EQ(score->ClientesServidos(), 1);
    EXPECT_EQ(played(kSonidoBueno), 1u);
    EXPECT_EQ(played(kSonidoEntrega), 1u);
    EXPECT_FALSE(mesa->ingredienteEntities[0]);
    // The wasted plate is used up like the first one and does not return to the table.
    EXPECT_FALSE(mesa->ingredienteEntities[1]);
}

TEST_F(ItemsOnTheirWay, ACustomerWhosePatienceRunsOutWhileTheGlassTravelsLeavesAndTheGlassMarksNothing) {
    loadKitchenWithTable({.tiempoSiguienteNPC = 100.f, .tiempoEsperaNPC = 10.f, .probabilidadDeJugo = 100.f, .jugos = {"corozo"}},
                         1);
    // Leaves under 0.4 s of patience, less than the glass needs to arrive.
    runUntil(kSeat0 + 9.6);
    ASSERT_TRUE(seat(0)->verifyNPC());
    Infraestructure::EventChannels::InstanciarIngredienteEvent vaso;
    vaso.IngredienteSO = Infraestructure::IngredienteSO::DescribirJugo(world.assets().get<Infraestructure::JugoSO>("corozo"));
    // Names the first glass slot, which is why the glass is looked up and sent with index 0 below.
    vaso.ubicacion = Domain::Ubicacion::Vasos1;
    mesa->AñadirVaso(vaso);
    // The glass is not ready in the frame it is added, and it cannot be sent until it is.
    step(2);  // poured
    ASSERT_TRUE(mesa->vasosListos[0]);
    mesa->EntregarPedidoJugo(0);  // 0.5 s on its way; the patience ends in under 0.4 s
    runFor(0.6);
    EXPECT_FALSE(seat(0)->verifyNPC());
    EXPECT_EQ(score->ClientesNoServidos(), 1);
    EXPECT_EQ(score->ClientesServidos(), 0);
    EXPECT_EQ(played(kSonidoMalo), 1u);
    EXPECT_EQ(played(kSonidoBueno), 0u);
    // The partial sound plays on arrival even though the seat is empty. It does not mean that an
    // order was advanced.
    EXPECT_EQ(played(kSonidoEntrega), 1u) << "the glass arrived for nobody";
}

TEST_F(Deliveries, AnOrderWithoutJuiceShowsTheBubbleWithoutAJuiceSlot) {
    loadKitchen({.tiempoEsperaNPC = 60.f}, 1);
    runUntil(kSeat0 + 0.5);
    auto* behavior = figure(0)->getComponent<Presentation::NPCBehavior>();
    // Writes the picture file before loading it, so the sprite has a path that the checks can
    // compare.
    auto load = [&](const std::string& name) {
        writePicture("sprites/" + name + ".svg");
        std::string error;
        return motor::SpriteLibrary::instance().load("sprites/" + name + ".svg", error);
    };
    // Fills the second list of bubbles, used for orders with a dish alone, with one picture for
    // each of the five stages.
    for (int k = 1; k <= 5; ++k) behavior->spritesCuadroDialogoSoloPlato.push_back(load("globo_solo_" + std::to_string(k)));
    const motor::SpriteRef plato = load("arepa"), jugo = load("corozo");
    behavior->SetCuadroDialogo(2);
    // Setting the order redraws the bubble at the stage it already had: stage 2 now comes from the
    // dish-only list, as globo_solo_3.
    behavior->SetPedido(plato, nullptr);
    EXPECT_EQ(bubbleOf(figure(0)), "sprites/globo_solo_3.svg") << "the order's own stage, without a juice slot";
    // Later stage changes must keep using the list chosen by the order.
    behavior->SetCuadroDialogo(4);
    EXPECT_EQ(bubbleOf(figure(0)), "sprites/globo_solo_5.svg");
    behavior->SetPedido(plato, jugo);
    EXPECT_EQ(bubbleOf(figure(0)), "sprites/globo_5.svg") << "an order with a juice keeps both slots";
    // A list that does not have every stage is not used.
    behavior->spritesCuadroDialogoSoloPlato.pop_back();
    // With four entries left the list lacks the current stage 4, so the bubble comes from the full
    // list although the order has no juice.
    behavior->SetPedido(plato, nullptr);
    EXPECT_EQ(bubbleOf(figure(0)), "sprites/globo_5.svg");
}

}  // namespace
