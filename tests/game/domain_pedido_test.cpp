/*
 * These tests cover orders from the single step up to the player's book of orders. A recipe is a
 * list of steps; an order walks through it, comparing each attempted step with the next expected
 * one and adjusting its score. The player object passes steps to its orders by position and moves
 * an order out of the active list once it is completed or spoiled. Steps hold shared pointers to
 * ingredients, so the tests also check who sees a change of state: the player's own record does,
 * the recipe does not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Domain/Jugador/JugadorEntity.h"
#include "Domain/Pedido/PedidoEntity.h"
#include "Domain/Receta/RecetaEntity.h"

using namespace Domain;

namespace {

// The asset is null and no side ingredients are required, since the order rules tested here look
// only at name and state. The result is shared, so a test can keep the pointer and watch its state
// change.
IngredienteRef ing(const std::string& nombre, EstadoIngrediente estado = EstadoIngrediente::Crudo) {
    auto e = std::make_shared<IngredienteEntity>(nombre, 3.f, 6.f, nullptr, 0);
    e->Estado = estado;
    return e;
}

UtensilioEntity sarten() { return UtensilioEntity("Sarten", 1.f, Ubicacion::Estufa1); }

// Each step gets its own new utensil named Sarten. That is enough for a match, because utensils
// are compared by name and not by identity.
PasoRecetaEntity paso(const std::string& accion, std::vector<IngredienteRef> ings, bool opcional = false) {
    return PasoRecetaEntity(accion, std::move(ings), sarten(), opcional);
}

// Cocinar Arroz con Sarten, then Servir Arroz con Sarten.
RecetaRef arrozDosPasos() {
    return std::make_shared<RecetaEntity>(
        "Arroz", std::vector<PasoRecetaEntity>{paso("Cocinar", {ing("Arroz")}), paso("Servir", {ing("Arroz")})});
}

}  // namespace

TEST(PasoReceta, DescriptionIsWrittenWhenNoneIsGiven) {
    // The generated text is the action, the ingredient names joined with a comma and a space, then
    // "con" and the utensil name.
    const auto generated = PasoRecetaEntity("Cocinar", {ing("A"), ing("B")}, UtensilioEntity("C", 1.f, Ubicacion::Estufa2));
    EXPECT_EQ(generated.Descripcion(), "Cocinar A, B con C");
    const auto given = PasoRecetaEntity("Cocinar", {ing("A")}, sarten(), false, "Fríe el pescado");
    EXPECT_EQ(given.Descripcion(), "Fríe el pescado");
}

TEST(PasoReceta, StepsMatchByNamesInOrderOnly) {
    const auto esperado = paso("Cocinar", {ing("Arroz"), ing("Coco")});
    struct Case {
        const char* what;
        PasoRecetaEntity jugador;
        bool matches;
    };
    // What counts is the action, the ingredient names in order and the utensil name. Ingredient
    // state, the utensil's multiplier and place, the optional flag and the description are
    // ignored, as the first case shows.
    const std::vector<Case> cases = {
        {"same names, other states and flags",
         PasoRecetaEntity("Cocinar", {ing("Arroz", EstadoIngrediente::Quemado), ing("Coco")},
                          UtensilioEntity("Sarten", 9.f, Ubicacion::Mesa2), true, "otra"),
         true},
        {"other order", paso("Cocinar", {ing("Coco"), ing("Arroz")}), false},
        {"other action", paso("Servir", {ing("Arroz"), ing("Coco")}), false},
        {"other utensil",
         PasoRecetaEntity("Cocinar", {ing("Arroz"), ing("Coco")}, UtensilioEntity("Olla", 1.f, Ubicacion::Estufa1)), false},
        {"fewer ingredients", paso("Cocinar", {ing("Arroz")}), false},
        {"letter case counts", paso("Cocinar", {ing("arroz"), ing("Coco")}), false},
        {"accents count", paso("Cocinar", {ing("Arróz"), ing("Coco")}), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(esperado.EsPasoCorrecto(c.jugador), c.matches) << c.what;
        EXPECT_EQ(c.jugador.EsPasoCorrecto(esperado), c.matches) << c.what << " (symmetric)";
    }
}

TEST(PasoReceta, CloneGivesFreshRawIngredients) {
    const auto quemado = ing("Arroz", EstadoIngrediente::Quemado);
    const auto original = PasoRecetaEntity("Cocinar", {quemado}, sarten(), true, "d");
    const auto copia = original.Clone();
    ASSERT_EQ(copia.Ingredientes().size(), 1u);
    // Compares pointers: the clone must own a new ingredient, or cooking the copy would also
    // change the original.
    EXPECT_NE(copia.Ingredientes()[0], quemado);
    EXPECT_EQ(copia.Ingredientes()[0]->Estado, EstadoIngrediente::Crudo);
    EXPECT_EQ(copia.Descripcion(), "d");
    EXPECT_TRUE(copia.EsOpcional());
    // Holds although one ingredient is burnt and the other raw, because matching ignores the
    // state.
    EXPECT_TRUE(original.EsPasoCorrecto(copia));
}

TEST(Pedido, WrongStepCostsTenThenTwoRightStepsComplete) {
    PedidoEntity pedido(arrozDosPasos());
    EXPECT_EQ(pedido.ObtenerProgreso(), "Paso 0 de 2");
    EXPECT_FALSE(pedido.IntentarPaso(paso("Servir", {ing("Arroz")})));
    // An order starts at 100 and a wrong step takes off 10. The position does not move, so the
    // same step is still expected afterwards.
    EXPECT_EQ(pedido.Puntaje(), 90);
    ASSERT_NE(pedido.ObtenerSiguientePasoEsperado(), nullptr);
    EXPECT_EQ(pedido.ObtenerSiguientePasoEsperado()->Accion(), "Cocinar");

    EXPECT_TRUE(pedido.IntentarPaso(paso("Cocinar", {ing("Arroz")})));
    EXPECT_TRUE(pedido.EnProgreso());
    // The recipe's own ingredient is raw and this one is cooked, yet the step is accepted, since
    // only names are compared.
    EXPECT_TRUE(pedido.IntentarPaso(paso("Servir", {ing("Arroz", EstadoIngrediente::Cocinado)})));
    EXPECT_TRUE(pedido.Completado());
    EXPECT_EQ(pedido.Puntaje(), 90);
    EXPECT_EQ(pedido.ObtenerProgreso(), "Paso 2 de 2");
    EXPECT_EQ(pedido.ObtenerSiguientePasoEsperado(), nullptr);
    EXPECT_FALSE(pedido.IntentarPaso(paso("Servir", {ing("Arroz")}))) << "a completed order refuses more steps";
    // The refused step costs nothing: a finished order turns it away before any scoring.
    EXPECT_EQ(pedido.Puntaje(), 90);
}

TEST(Pedido, ScoreNeverFallsBelowZero) {
    PedidoEntity pedido(arrozDosPasos());
    // Eleven wrong steps would take off 110 from 100, so the last one must be stopped at 0. The
    // order stays open even without points.
    for (int i = 0; i < 11; ++i) EXPECT_FALSE(pedido.IntentarPaso(paso("Lavar", {ing("Arroz")})));
    EXPECT_EQ(pedido.Puntaje(), 0);
    EXPECT_TRUE(pedido.EnProgreso());
}

TEST(Pedido, BurntIngredientSpoilsTheOrderForGood) {
    PedidoEntity pedido(arrozDosPasos());
    // The step matches the recipe by name, so it is the burnt state alone that fails it. The score
    // drops from 100 straight to 0, not by the usual 10.
    EXPECT_FALSE(pedido.IntentarPaso(paso("Cocinar", {ing("Arroz", EstadoIngrediente::Quemado)})));
    EXPECT_TRUE(pedido.Quemado());
    EXPECT_EQ(pedido.Puntaje(), 0);
    // The call returned false, yet the step is recorded, leaving one of the recipe's two. A false
    // result therefore does not mean that the order is unchanged.
    EXPECT_EQ(pedido.PasosRealizados().size(), 1u) << "the spoiling step still counts as done";
    EXPECT_EQ(pedido.PasosRestantes().size(), 1u);
    EXPECT_FALSE(pedido.IntentarPaso(paso("Servir", {ing("Arroz")})));
    EXPECT_EQ(pedido.Puntaje(), 0);
    EXPECT_EQ(pedido.PasosRealizados().size(), 1u);
}

TEST(Pedido, ServirServesTheRecordOnlyWhenCooked) {
    const auto receta = std::make_shared<RecetaEntity>(
        "Jugo", std::vector<PasoRecetaEntity>{paso("Servir", {ing("Arroz")}), paso("Servir", {ing("Arroz")})});
    PedidoEntity pedido(receta);
    const auto cocinado = ing("Arroz", EstadoIngrediente::Cocinado);
    const auto cocinando = ing("Arroz", EstadoIngrediente::Cocinando);
    EXPECT_TRUE(pedido.IntentarPaso(paso("Servir", {cocinado})));
    EXPECT_EQ(cocinado->Estado, EstadoIngrediente::Servido) << "the player's own record is served";
    // Serving an ingredient that is still cooking is accepted as a step and moves the order on; it
    // just does not mark the ingredient as served. Callers cannot read "was served" from the
    // return value.
    EXPECT_TRUE(pedido.IntentarPaso(paso("Servir", {cocinando})));
    EXPECT_EQ(cocinando->Estado, EstadoIngrediente::Cocinando);
    // The order keeps the player's step with its shared ingredient, not the recipe's copy, so
    // later changes to that ingredient show in the history too.
    EXPECT_EQ(pedido.PasosRealizados()[0].Ingredientes()[0], cocinado);
    EXPECT_EQ(receta->Pasos()[0].Ingredientes()[0]->Estado, EstadoIngrediente::Crudo) << "the recipe is never changed";
}

TEST(Pedido, OptionalStepsMustStillBeDoneInOrderAndCostNothingThen) {
    // Only the second step is optional. The flag does not let the order finish early: after the
    // first step it is still in progress and waits for Coco.
    const auto receta = std::make_shared<RecetaEntity>(
        "Arroz", std::vector<PasoRecetaEntity>{paso("Cocinar", {ing("Arroz")}), paso("Cocinar", {ing("Coco")}, true)});
    PedidoEntity pedido(receta);
    EXPECT_TRUE(pedido.IntentarPaso(paso("Cocinar", {ing("Arroz")})));
    EXPECT_TRUE(pedido.EnProgreso()) << "the optional step is still expected";
    EXPECT_TRUE(pedido.IntentarPaso(paso("Cocinar", {ing("Coco")})));
    EXPECT_TRUE(pedido.Completado());
    EXPECT_EQ(pedido.Puntaje(), 100);
}

TEST(Pedido, MissingRecipeIsAnOrderThatAcceptsNothing) {
    // A null recipe is allowed and behaves as a recipe of zero steps. The attempt is refused
    // without the 10 points a wrong step costs.
    PedidoEntity pedido(nullptr);
    EXPECT_FALSE(pedido.IntentarPaso(paso("Cocinar", {ing("Arroz")})));
    EXPECT_EQ(pedido.ObtenerProgreso(), "Paso 0 de 0");
    EXPECT_EQ(pedido.Puntaje(), 100);
}

TEST(Jugador, BookHoldsFourOrdersAndMakesRoomWhenOneFinishes) {
    JugadorEntity jugador("Ana");
    EXPECT_EQ(jugador.MaxPedidosSimultaneos(), 4);
    // A single step, so one correct call finishes an order. All orders share this recipe, which
    // works because an order does not change it.
    const auto receta = std::make_shared<RecetaEntity>("Arroz", std::vector<PasoRecetaEntity>{paso("Cocinar", {ing("Arroz")})});
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(jugador.IniciarPedido(receta));
    EXPECT_FALSE(jugador.IniciarPedido(receta));
    EXPECT_EQ(jugador.PedidosEnProgreso().size(), 4u);
    // Completing the order at position 0 adds its 100 points to the total and frees one of the
    // four places.
    EXPECT_TRUE(jugador.CompletarPaso(0, paso("Cocinar", {ing("Arroz")})));
    EXPECT_EQ(jugador.PuntajeTotal(), 100);
    EXPECT_EQ(jugador.PedidosCompletados().size(), 1u);
    EXPECT_TRUE(jugador.PuedeTomarMasPedidos());
    EXPECT_TRUE(jugador.IniciarPedido(receta));
}

TEST(Jugador, PositionsOutsideTheBookChangeNothing) {
    JugadorEntity jugador("Ana");
    jugador.IniciarPedido(arrozDosPasos());
    jugador.IniciarPedido(arrozDosPasos());
    // With two orders the valid positions are 0 and 1, so these are the nearest values outside.
    // The step itself would be right for either order, which leaves the position as the only
    // reason to refuse.
    for (int index : {-1, 2}) EXPECT_FALSE(jugador.CompletarPaso(index, paso("Cocinar", {ing("Arroz")})));
    for (const auto& p : jugador.PedidosEnProgreso()) EXPECT_EQ(p.Puntaje(), 100);
}

TEST(Jugador, SpoiledOrderMovesAsideWithoutPointsAndLaterOrdersShiftDown) {
    JugadorEntity jugador("Ana");
    jugador.IniciarPedido(arrozDosPasos());
    jugador.IniciarPedido(arrozDosPasos());
    // The mistake marks the second order with 90 points, so it can be recognized after its
    // position changes.
    EXPECT_FALSE(jugador.CompletarPaso(1, paso("Servir", {ing("Arroz")})));  // wrong: order 2 at 90
    EXPECT_FALSE(jugador.CompletarPaso(0, paso("Cocinar", {ing("Arroz", EstadoIngrediente::Quemado)})));
    EXPECT_EQ(jugador.PuntajeTotal(), 0);
    ASSERT_EQ(jugador.PedidosCompletados().size(), 1u);
    // Spoiled orders land in the same list as completed ones, so the length of that list is not
    // the number of successes; Quemado tells them apart.
    EXPECT_TRUE(jugador.PedidosCompletados()[0].Quemado());
    ASSERT_EQ(jugador.PedidosEnProgreso().size(), 1u);
    EXPECT_EQ(jugador.PedidosEnProgreso()[0].Puntaje(), 90) << "the second order is now at position 0";
}

TEST(Jugador, SummaryTexts) {
    JugadorEntity jugador("Ana");
    jugador.IniciarPedido(arrozDosPasos());
    jugador.CompletarPaso(0, paso("Lavar", {ing("Arroz")}));
    jugador.CompletarPaso(0, paso("Cocinar", {ing("Arroz")}));
    jugador.CompletarPaso(0, paso("Servir", {ing("Arroz")}));  // completes at 90
    jugador.IniciarPedido(arrozDosPasos());
    jugador.IniciarPedido(arrozDosPasos());
    // The finished order has left the active list, so the two new ones are at positions 0 and 1,
    // and this advances the second.
    jugador.CompletarPaso(1, paso("Cocinar", {ing("Arroz")}));
    EXPECT_EQ(jugador.ObtenerResumenPedidos(), "Pedidos activos: 2/4 | Completados: 1 | Puntaje: 90");
    // The labels count from 1 while CompletarPaso counts from 0: the step given to position 1
    // appears under Pedido 2. The total of 90 comes from the finished order only.
    EXPECT_EQ(jugador.ObtenerEstadosPedidos(), (std::vector<std::string>{"[Pedido 1]: Paso 0 de 2 - Puntaje actual: 100",
                                                                         "[Pedido 2]: Paso 1 de 2 - Puntaje actual: 100"}));
}

TEST(Receta, CloneCopiesEveryStepInOrder) {
    const auto receta = arrozDosPasos();
    const RecetaEntity copia = receta->Clone();
    EXPECT_EQ(copia.Nombre(), "Arroz");
    ASSERT_EQ(copia.Pasos().size(), 2u);
    EXPECT_EQ(copia.Pasos()[1].Accion(), "Servir");
    // Different pointers show that the copy goes down to the ingredients, so cooking with the
    // clone leaves the original recipe raw.
    EXPECT_NE(copia.Pasos()[0].Ingredientes()[0], receta->Pasos()[0].Ingredientes()[0]);
}
