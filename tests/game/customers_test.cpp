// The customer controller, its seats and figures on a headless test kitchen: the spawn loop,
// orders, delivery matching, patience, the dialogue bubble, sounds and the end of a level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/CustomerKitchen.h"

using nlohmann::json;
using Presentation::ControllerNPC;
using zampira_test::NivelDePrueba;

namespace {

class Customers : public zampira_test::CustomerKitchen {
protected:
    // The game time (from the start frame) at which seat i's customer sits down in the first
    // pass when every seat is free: a 3 s lead, then per seat a 3 s walk and the pause.
    static double seatedAt(int i, float pausa) { return kFrame + 3.0 + 3.0 * (i + 1) + pausa * i; }
};

// ---------------------------------------------------------------- the spawn loop

TEST_F(Customers, FirstCustomerSitsSixSecondsAfterTheStartAndTheOthersFollowSeatBySeat) {
    loadKitchen();
    EXPECT_TRUE(logged("Iniciando la generación de NPCs", motor::LogSeverity::Plain));
    for (int i = 0; i < 3; ++i) {
        runUntil(seatedAt(i, 2.f) - kFrame);
        EXPECT_FALSE(seat(i)->verifyNPC()) << "seat " << i << " before its time";
        step();
        ASSERT_TRUE(seat(i)->verifyNPC()) << "seat " << i << " at its time";
        EXPECT_TRUE(seat(i)->CronometroCorriendo());
        EXPECT_FLOAT_EQ(seat(i)->GetTiempoEspera(), 20.f);
    }
}

TEST_F(Customers, AFigureComesInFromAnEntryPointAndWalksThreeSecondsToItsSeatWithTheBubbleHidden) {
    loadKitchen();
    runUntil(3.0 + kFrame);  // the first figure has just been made
    motor::GameObject* f = controller->InstanciaEn(0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->parent(), world.find("Asiento0"));
    EXPECT_NEAR(std::abs(f->transform().position().x), 9.f, 0.5f);  // at an entry point
    EXPECT_NEAR(f->transform().lossyScale().x, 0.32f, 1e-5f);
    EXPECT_FALSE(f->findChild("Globo")->activeSelf());
    EXPECT_FALSE(seat(0)->verifyNPC()) << "a seat is not taken during the walk";
    runFor(3.0);
    EXPECT_EQ(f->transform().position(), world.find("Asiento0")->transform().position());
    EXPECT_TRUE(f->findChild("Globo")->activeSelf());
    EXPECT_EQ(figure(0), f);
    EXPECT_EQ(spritePath(f->findChild("Globo/Plato")->getComponent<motor::SpriteRenderer>()->sprite()), "sprites/arepa.svg");
    EXPECT_EQ(spritePath(f->findChild("Globo/Jugo")->getComponent<motor::SpriteRenderer>()->sprite()), "(none)");
}

TEST_F(Customers, TouristsSitAtTheOddSeatAndLocalsAtTheEvenOnesAlwaysInTheirOrdinaryLook) {
    loadKitchen({.tiempoSiguienteNPC = 0.5f});
    runUntil(seatedAt(2, 0.5f));
    for (int i = 0; i < 3; ++i) {
        const std::string body = spritePath(bodyOf(figure(i)));
        const bool tourist = body == "sprites/turista_1.svg" || body == "sprites/turista_2.svg";
        const bool local = body == "sprites/local_1.svg" || body == "sprites/local_2.svg";
        EXPECT_EQ(tourist, i == 1) << body;
        EXPECT_EQ(local, i != 1) << body;
    }
}

TEST_F(Customers, TheBodyDrawPicksFromTheFirstHalfOfTheList) {
    struct Case {
        int r, cantidad, indice;
    };
    for (const Case c : {Case{0, 4, 0}, Case{1, 4, 1}, Case{2, 4, 0}, Case{3, 4, 1}, Case{5, 6, 2}, Case{0, 1, 0}})
        EXPECT_EQ(ControllerNPC::IndiceCuerpo(c.r, c.cantidad), c.indice) << c.r << " of " << c.cantidad;
}

TEST_F(Customers, AnOccupiedSeatCostsOnlyThePauseAndLogsAWarning) {
    // Patience long enough that the second pass finds everyone seated.
    loadKitchen({.tiempoSiguienteNPC = 1.f, .tiempoEsperaNPC = 100.f});
    const double finPrimeraPasada = seatedAt(2, 1.f) + 1.0;
    runUntil(finPrimeraPasada + 0.5);
    EXPECT_EQ(countLines("Posición ocupada por otro NPC"), 1);
    runUntil(finPrimeraPasada + 2.5);
    EXPECT_EQ(countLines("Posición ocupada por otro NPC"), 3);
}

TEST_F(Customers, TenPassesBringAtMostThirtyCustomersAndThenNobodyElse) {
    // Customers whose patience runs out at once free their seat for the next visit.
    loadKitchen({.tiempoSiguienteNPC = 0.5f, .tiempoEsperaNPC = 0.25f});
    const double pasada = 3 * (3.0 + 0.5);
    runUntil(3.0 + 10 * pasada + 10.0);
    EXPECT_EQ(controller->ClientesNoAtendidos(), 30);
    EXPECT_EQ(countLines("Pedido aleatorio seleccionado"), 30);
    runFor(30.0);
    EXPECT_EQ(controller->ClientesNoAtendidos(), 30);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(seat(i)->verifyNPC());
}

// ---------------------------------------------------------------- orders

TEST_F(Customers, JuiceRuleOnTheDrawnNumber) {
    // r is drawn from 0 to 99: a juice when the chance is at least r.
    struct Case {
        float probabilidad;
        int conJugo;  // of the hundred possible draws
    };
    for (const Case c : {Case{0.f, 1}, Case{50.f, 51}, Case{99.f, 100}, Case{100.f, 100}, Case{0.5f, 1}, Case{1.f, 2}}) {
        int n = 0;
        for (int r = 0; r < 100; ++r) n += ControllerNPC::PideJugo(c.probabilidad, r) ? 1 : 0;
        EXPECT_EQ(n, c.conJugo) << c.probabilidad;
    }
    EXPECT_TRUE(ControllerNPC::PideJugo(0.f, 0));
    EXPECT_FALSE(ControllerNPC::PideJugo(0.f, 1));
}

TEST_F(Customers, AnOrderTakesItsDishAndJuiceFromTheDrawsInOrder) {
    loadKitchen({.probabilidadDeJugo = 50.f, .platos = {"arepa", "bandeja"}, .jugos = {"corozo", "lulo"}});
    const char* platos[] = {"Arepa de huevo", "Bandeja paisa"};
    const char* jugos[] = {"Jugo de corozo", "Jugo de lulo"};
    for (std::uint64_t semilla : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        motor::Random::seed(semilla);
        const int plato = motor::Random::range(0, 2);
        const int r = motor::Random::range(0, 100);
        const int jugo = r <= 50 ? motor::Random::range(0, 2) : -1;
        motor::Random::seed(semilla);
        const auto pedido = controller->realizarPedido();
        EXPECT_EQ(pedido.nombrePlato, platos[plato]);
        if (jugo < 0) {
            EXPECT_FALSE(pedido.TieneJugo()) << "r = " << r;
            EXPECT_FALSE(pedido.imagenJugo);
        } else {
            ASSERT_TRUE(pedido.TieneJugo()) << "r = " << r;
            EXPECT_EQ(*pedido.nombreJugo, jugos[jugo]);
            EXPECT_TRUE(pedido.imagenJugo);
        }
        EXPECT_TRUE(logged(std::string("Pedido aleatorio seleccionado: ") + platos[plato] + " con jugo: " + (jugo < 0 ? "" : jugos[jugo]),
                           motor::LogSeverity::Plain));
    }
}

TEST_F(Customers, AnOrderSharesTheDishListsInsteadOfCopyingThem) {
    loadKitchen();
    const auto pedido = controller->realizarPedido();
    const auto arepa = world.assets().get<Infraestructure::IngredienteSO>("arepa");
    EXPECT_TRUE(pedido.ingredientesRequeridos.EsLaMismaLista(arepa->ingredientesRequeridos));
    EXPECT_TRUE(pedido.ingredientesOpcionales.EsLaMismaLista(arepa->ingredientesOpcionales));
    EXPECT_EQ(pedido.imagenplato, arepa->ImagenplatoservidoNPC);
}

TEST_F(Customers, SameIngredientsMeansTheSameNamesTheSameNumberOfTimesInAnyOrder) {
    ASSERT_TRUE(loadKitchenAssets()) << ::testing::PrintToString(errors());
    auto lista = [&](std::vector<std::string> ids) {
        Infraestructure::ListaIngredientesSO::Lista l;
        for (const auto& id : ids) l.push_back(world.assets().get<Infraestructure::IngredienteSO>(id));
        return Infraestructure::ListaIngredientesSO::Nueva(std::move(l));
    };
    // Another asset with the same name counts as the same ingredient.
    auto otroQueso = Infraestructure::CrearAssetEnBlanco<Infraestructure::IngredienteSO>();
    otroQueso->nombreIngrediente = "Queso";
    auto quesoMinuscula = Infraestructure::CrearAssetEnBlanco<Infraestructure::IngredienteSO>();
    quesoMinuscula->nombreIngrediente = "queso";
    const auto conOtroQueso = Infraestructure::ListaIngredientesSO::Nueva({world.assets().get<Infraestructure::IngredienteSO>("huevo"), otroQueso});
    const auto conMinuscula = Infraestructure::ListaIngredientesSO::Nueva({world.assets().get<Infraestructure::IngredienteSO>("huevo"), quesoMinuscula});
    struct Case {
        const char* nombre;
        Infraestructure::ListaIngredientesSO a, b;
        bool iguales;
    };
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
        EXPECT_EQ(ControllerNPC::TienenMismosIngredientes(c.b, c.a), c.iguales) << c.nombre << " (swapped)";
    }
}

}  // namespace
