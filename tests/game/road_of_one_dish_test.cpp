// The road of one dish through the kitchen's own stations, every step a tap: the dish button,
// its side ingredients under the hint, cooking under the clock, the tap that plates it on the
// table (which frees the stove slot in the same step), and the tap on the plate that hands it to
// the customers.
#include <gtest/gtest.h>

#include "Infraestructure/Content/IngredienteSO.h"
#include "Presentation/MesaUI.h"
#include "support/StoveKitchen.h"

using Domain::EstadoIngrediente;
using motor::LogSeverity;

namespace {

class RoadOfOneDish : public zampira_test::StoveKitchen {};

TEST_F(RoadOfOneDish, FromTheDishButtonToTheDeliveryEvent) {
    zampira_test::StoveKitchenOptions o;
    o.mesaReal = true;
    o.multiplicadores = true;
    load(o);
    setUpgrade(4, 3);  // burning level 3: the pan's dish burns at 1.75 times its authored time
    auto* mesaUI = world.find("Mesa")->getComponent<Presentation::MesaUI>();

    press("BtnArepa");
    ASSERT_TRUE(estufa1->avisosIngredientes[0]);
    press("BtnHuevo");
    EXPECT_EQ(estufa1->avisosIngredientes[0]->getComponentInChildren<motor::SpriteRenderer>()->sprite()->path(),
              "sprites/queso/icono.svg");
    // Not complete: the table refuses it and it stays on the stove.
    tapDish(dishPath("Estufa1", 0, "Arepa"));
    EXPECT_TRUE(dishAt(estufa1, 0));
    EXPECT_TRUE(logged("Falta el ingrediente Queso", LogSeverity::Warning));

    press("BtnQueso");
    const Domain::IngredienteRef record = estufa1->_ingredienteEntities[0];
    EXPECT_FLOAT_EQ(record->tiempoCoccionMULT, 4.f);
    EXPECT_FLOAT_EQ(record->tiempoQuemaMULT, 14.f);
    // Not cooked yet: refused again (a while after the first tap, so it is no double tap).
    runFor(0.6);
    tapDish(dishPath("Estufa1", 0, "Arepa"));
    EXPECT_TRUE(dishAt(estufa1, 0));
    runFor(4.5);
    EXPECT_EQ(record->Estado, EstadoIngrediente::Cocinado);
    EXPECT_EQ(lookOf(estufa1, 0), "sprites/arepa/cocinada.svg");

    // The first tap of the dish's input arrives one frame after the touch: plated, slot freed.
    tap(dishPath("Estufa1", 0, "Arepa"));
    step(2);
    EXPECT_FALSE(estufa1->_ingredienteEntities[0]);
    EXPECT_TRUE(estufa1->HayEspacioDisponible());
    ASSERT_TRUE(mesaUI->ingredientesEnMesa[0]);
    EXPECT_EQ(mesaUI->ingredienteEntities[0], record);
    step();
    EXPECT_FALSE(clockAt(estufa1, 0));
    EXPECT_EQ(world.find("Estufa1/Pos0")->childCount(), 0u);
    // The record stops cooking as it leaves the stove.
    const float cooked = record->TiempoCocinado;
    runFor(12.0);
    EXPECT_EQ(record->TiempoCocinado, cooked);
    EXPECT_EQ(record->Estado, EstadoIngrediente::Cocinado);

    // A tap on the plate hands it to the customers, described by the plate's own lists.
    tapAndStep(mesaUI->ingredientesEnMesa[0]->path(), 2);
    ASSERT_EQ(clientes->entregas.size(), 1u);
    const auto& entrega = clientes->entregas[0].ingredienteSO;
    ASSERT_TRUE(entrega);
    EXPECT_EQ(entrega->nombrePlato, "Arepa de la casa");
    ASSERT_EQ(entrega->ingredientesRequeridos.size(), 2u);
    EXPECT_EQ(entrega->ingredientesRequeridos[0], world.assets().get<Infraestructure::IngredienteSO>("huevo"));
    EXPECT_EQ(entrega->ingredientesRequeridos[1], world.assets().get<Infraestructure::IngredienteSO>("queso"));
}

}  // namespace
