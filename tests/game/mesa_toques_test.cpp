// The table driven through the real tap path: scripted touches, the camera ray, the 2D ray test,
// the tap inputs of the served dishes, the glass slots and the buttons.
#include <gtest/gtest.h>

#include "support/MesaTestSupport.h"

using namespace zampira_test;
using motor::LogSeverity;

namespace {

const char* kPlato0 = "Mesa/Plato0/ArepaServida(Clone)";

class MesaToques : public MesaWorldTest {
protected:
    void SetUp() override {
        MesaWorldTest::SetUp();
        build(opciones());
        runUntil(1.0);  // clear of the first half second, where any tap counts as a double tap
    }
    virtual OpcionesMesa opciones() { return {}; }
};

TEST_F(MesaToques, TheRoadOfOneJuiceFromTheButtonToTheCustomer) {
    cliente->moverAlRecibir = true;
    tapAt(1.0, "BtnMango");
    runUntil(1.1);
    ASSERT_TRUE(mesa->vasosEnMesa[0]) << joined(capture.lines(LogSeverity::Warning));
    EXPECT_TRUE(logged("Evento lanzado: Mango → Vasos1", LogSeverity::Plain));

    tapAt(2.0, "Mesa/Vaso0");  // still pouring: a quarter speed makes a one-second pour last four
    runUntil(2.6);
    EXPECT_TRUE(cliente->entregas.empty());
    EXPECT_FALSE(mesa->vasosListos[0]);

    runUntil(5.2);
    ASSERT_TRUE(mesa->vasosListos[0]);
    const motor::Ref<motor::GameObject> vaso = mesa->vasosEnMesa[0];
    tapAt(5.2, "Mesa/Vaso0");
    runUntil(5.3);
    ASSERT_EQ(cliente->entregas.size(), 1u);
    ASSERT_TRUE(cliente->entregas[0].ingredienteSO->jugo);
    EXPECT_EQ(cliente->entregas[0].ingredienteSO->jugo->nombreJugo, "Mango");
    runUntil(6.0);
    EXPECT_FALSE(vaso) << "the delivered glass left the table";
    EXPECT_FALSE(mesa->vasosEnMesa[0]);
}

TEST_F(MesaToques, TheRoadOfOneDishFromTheButtonToTheCustomer) {
    cliente->moverAlRecibir = true;
    // (1, 2) The dish button puts the arepa on the first stove slot; it waits for its hogao.
    tapAt(1.0, "BtnArepa");
    runUntil(1.1);
    const Domain::IngredienteRef r = estufa->_ingredienteEntities[0];
    ASSERT_TRUE(r);
    EXPECT_TRUE(estufa->avisosIngredientes[0]) << "the hint shows the missing side";
    runUntil(2.0);
    EXPECT_EQ(r->TiempoCocinado, 0.f) << "an incomplete dish does not cook";
    tapAt(2.0, "BtnHogao");
    runUntil(2.1);
    ASSERT_EQ(r->ingsSecundarios.size(), 1u);
    EXPECT_FALSE(estufa->avisosIngredientes[0]);

    // (3) It cooks under its clock; a tap before it is cooked is refused and it stays.
    tapAt(2.2, "Estufa1/Pos0/Arepa(Clone)/Toque");
    runUntil(2.4);
    EXPECT_TRUE(logged("El ingrediente Arepa está Cocinando y no se puede emplatar.", LogSeverity::Warning));
    EXPECT_EQ(estufa->_ingredienteEntities[0], r);
    runUntil(3.3);
    ASSERT_TRUE(r->EstaCocinado());

    // (4) A tap on the cooked dish plates it; the stove slot is free at once.
    tapAt(3.3, "Estufa1/Pos0/Arepa(Clone)/Toque");
    runUntil(3.4);
    ASSERT_EQ(mesa->ingredienteEntities[0], r);
    EXPECT_FALSE(estufa->_ingredienteEntities[0]);
    EXPECT_TRUE(estufa->HayEspacioDisponible());

    // (5) A side button aimed at the table adds the optional avocado to the plate.
    tapAt(3.5, "BtnAguacate");
    runUntil(3.6);
    ASSERT_EQ(r->ingsTerciarios.size(), 1u);
    EXPECT_TRUE(mesa->ingredientesEnMesa[0]->findChild("Aguacate")->activeSelf());

    // (6) A tap on the plate describes it to the customers, and it travels to the seat.
    const motor::Ref<motor::GameObject> servido = mesa->ingredientesEnMesa[0];
    tapAt(4.5, kPlato0);
    runUntil(4.6);
    ASSERT_EQ(cliente->entregas.size(), 1u);
    const auto& d = cliente->entregas[0].ingredienteSO;
    EXPECT_EQ(d->nombrePlato, "Arepa");
    ASSERT_EQ(d->ingredientesRequeridos.size(), 1u);
    EXPECT_EQ(d->ingredientesRequeridos[0], so("hogao"));
    ASSERT_EQ(d->ingredientesOpcionales.size(), 1u);
    EXPECT_EQ(d->ingredientesOpcionales[0], so("aguacate"));
    runUntil(5.0);
    EXPECT_FALSE(servido);
    EXPECT_FALSE(mesa->ingredienteEntities[0]) << "the served plate left the table";
}

TEST_F(MesaToques, ATapOnAPlateDeliversItAndADoubleTapThrowsItAway) {
    plate(dishRecord());
    tapAt(1.0, kPlato0);
    runUntil(1.2);
    ASSERT_EQ(cliente->entregas.size(), 1u);
    EXPECT_EQ(cliente->entregas[0].ingredienteSO->nombrePlato, "Arepa");

    tapAt(2.0, kPlato0);
    tapAt(2.2, kPlato0);
    runUntil(2.4);
    EXPECT_EQ(cliente->entregas.size(), 2u) << "a double tap's first touch is a single tap";
    EXPECT_TRUE(logged("Botando plato con ingredientes: Arepa", LogSeverity::Plain));
    runUntil(3.0);
    EXPECT_FALSE(mesa->ingredienteEntities[0]);
    EXPECT_TRUE(mesa->HayEspacioDisponible());
}

TEST_F(MesaToques, ASideButtonAimedAtTheTableAddsItToThePlate) {
    const auto r = dishRecord();
    plate(r);
    tapAt(1.0, "BtnAguacate");
    runUntil(1.1);
    ASSERT_EQ(r->ingsTerciarios.size(), 1u);
    EXPECT_TRUE(mesa->ingredientesEnMesa[0]->findChild("Aguacate")->activeSelf());
}

TEST_F(MesaToques, WhilePausedTheTableTakesNoTap) {
    plate(dishRecord());
    Presentation::GameManager::IsPaused = true;
    tapAt(1.0, kPlato0);
    tapAt(1.6, "BtnMango");
    runUntil(2.0);
    EXPECT_TRUE(cliente->entregas.empty());
    EXPECT_FALSE(mesa->vasosEnMesa[0]);
    Presentation::GameManager::IsPaused = false;
    tapAt(2.0, kPlato0);
    runUntil(2.2);
    EXPECT_EQ(cliente->entregas.size(), 1u);
}

class MesaToquesTresVasos : public MesaToques {
    OpcionesMesa opciones() override {
        OpcionesMesa o;
        o.vasos = 3;
        return o;
    }
};

TEST_F(MesaToquesTresVasos, FourJuiceTapsOnThreeSlots) {
    for (double t : {1.0, 1.2, 1.4, 1.6}) tapAt(t, "BtnMango");
    runUntil(1.7);
    EXPECT_EQ(countLines("No hay espacio disponible para añadir un nuevo vaso."), 1u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(mesa->vasosEnMesa[i]) << i;
}

// A panel over the first glass slot, as the pause menu or the results panel would be.
class MesaToquesBajoPanel : public MesaToques {
    OpcionesMesa opciones() override {
        OpcionesMesa o;
        o.extra.push_back(
            {{"name", "UI"},
             {"components",
              {{{"type", "RectTransform"}}, {{"type", "Canvas"}, {"fields", {{"referenceResolution", {1280, 720}}}}}}},
             {"children",
              {{{"name", "Panel"},
                {"components",
                 {{{"type", "RectTransform"}, {"fields", {{"anchorMin", {0.55, 0.2}}, {"anchorMax", {0.7, 0.4}}}}},
                  {{"type", "Image"}, {"fields", {{"raycastTarget", true}}}}}}}}}});
        return o;
    }
};

TEST_F(MesaToquesBajoPanel, ATapOnAnInterfaceElementNeverReachesTheGlassBehindIt) {
    tapAt(1.0, "BtnMango");
    runUntil(6.0);
    ASSERT_TRUE(mesa->vasosListos[0]);
    tapAt(6.0, "Mesa/Vaso0");
    runUntil(6.5);
    EXPECT_TRUE(cliente->entregas.empty());
    EXPECT_TRUE(mesa->vasosEnMesa[0]);
    world.find("UI/Panel")->setActive(false);
    tapAt(6.5, "Mesa/Vaso0");
    runUntil(6.7);
    EXPECT_EQ(cliente->entregas.size(), 1u);
}

}  // namespace
