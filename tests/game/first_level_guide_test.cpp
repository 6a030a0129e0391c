// The guided first level: on a fresh save, Caribe level 1 points the way through one dish and
// one juice, one hint at a time, each gone when its step is done; the first customer orders
// that road and keeps their patience; the countdown waits until they are served; the guide is
// shown once ("GuiaVista") and can be asked for again.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Presentation/EstufaUI.h"
#include "Presentation/Kitchen/CocineroAutomatico.h"
#include "Presentation/Kitchen/GuiaPrimerNivel.h"
#include "Presentation/MesaUI.h"
#include "Presentation/NPC/ControllerNPC.h"
#include "Presentation/NPC/NPCPosition.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Text.h"
#include "game/support/RealKitchen.h"

namespace {

using Paso = Presentation::GuiaPrimerNivel::Paso;

class FirstLevelGuide : public zampira_test::RealKitchenTest {
protected:
    // The base SetUp has to run first, since it provides the data folder the preferences are read
    // from. Without the reload, a "GuiaVista" of 1 kept in memory from an earlier test would leave
    // the guide inactive.
    void SetUp() override {
        RealKitchenTest::SetUp();
        motor::Prefs::reload();  // the fresh data folder's own, empty preferences
    }
    // Looked up on each call because opening a level loads a scene; do not keep the reference
    // across such a load.
    Presentation::GuiaPrimerNivel& guia() {
        return *world->find("GuiaPrimerNivel")->getComponent<Presentation::GuiaPrimerNivel>();
    }
    std::string tiempo() { return world->find("HUD/Tiempo")->getComponent<motor::Text>()->text(); }
    // Stands in "(nada)" when the guide points at nothing, so a path comparison fails with a
    // readable text instead of using a null pointer.
    std::string objetivo() {
        motor::GameObject* o = guia().Objetivo();
        return o ? o->path() : std::string("(nada)");
    }
    Presentation::NPCPosition* asiento0() {
        return world->find("Clientes")->getComponent<Presentation::ControllerNPC>()->AsientoEn(0);
    }
    Presentation::MesaUI& mesa() { return *world->find("Mesa")->getComponent<Presentation::MesaUI>(); }
    // Runs until the guide reaches `paso`, at most `limite` seconds.
    bool hasta(Paso paso, double limite = 30.0) {
        // Checks before stepping, so a step already reached costs no frame; the check after the
        // loop covers the last frame run.
        for (double t = 0; t < limite; t += 1.0 / 60.0) {
            if (guia().PasoActual() == paso) return true;
            world->step(1.0 / 60.0);
        }
        return guia().PasoActual() == paso;
    }
    bool handShown() { return world->find("GuiaMano", true)->activeSelf(); }
    std::string linea() { return world->find("HUD/Guia/Texto", true)->getComponent<motor::Text>()->text(); }
};

TEST_F(FirstLevelGuide, WalksTheRoadOfOneDishAndOneJuiceWhileTheClockWaits) {
    ASSERT_TRUE(abrir("Caribe", 1));
    EXPECT_EQ(guia().PasoActual(), Paso::EsperarCliente);
    ASSERT_TRUE(hasta(Paso::BotonPlato, 10.0));
    EXPECT_EQ(tiempo(), "02:00") << "the countdown waits for the first customer";
    const auto& pedido = *asiento0()->GetPlatoPedido();
    EXPECT_EQ(pedido.nombrePlato, "Mojarra frita") << "the level's first dish";
    // An order without a juice becomes an empty string here, so it fails the comparison instead of
    // throwing.
    EXPECT_EQ(pedido.nombreJugo.value_or(""), "Jugo de corozo") << "and its first juice";
    EXPECT_EQ(objetivo(), "Botones/Plato_mojarra_frita");
    EXPECT_TRUE(handShown());
    EXPECT_EQ(linea(), "Tu cliente pide este plato: tócalo para cocinarlo");

    tocar("Botones/Plato_mojarra_frita");
    EXPECT_EQ(guia().PasoActual(), Paso::Reloj) << "the fish cooks at once: watch the clock";
    EXPECT_EQ(objetivo(), "Estufa1/Reloj0/RelojCoccion(Clone)");
    EXPECT_EQ(linea(), "Mira el reloj: en la zona verde el plato está listo");
    ASSERT_TRUE(hasta(Paso::Emplatar, 10.0));
    auto* estufa = world->find("Estufa1")->getComponent<Presentation::EstufaUI>();
    EXPECT_EQ(guia().Objetivo(), estufa->_ingredientesEnEstufa[0].get());
    tocar(estufa->_ingredientesEnEstufa[0]->findChild("Toque")->path(), 40);

    // Customers here take every optional side of their dish.
    EXPECT_EQ(guia().PasoActual(), Paso::Acompanamiento);
    EXPECT_EQ(objetivo(), "Botones/Mesa_patacon");
    tocar("Botones/Mesa_patacon");
    // One touch adds one side, so the target moves from patacon to limon, and the dish can be
    // handed over once both are on it.
    EXPECT_EQ(objetivo(), "Botones/Mesa_limon") << "the next side the order still lacks";
    tocar("Botones/Mesa_limon");
    EXPECT_EQ(guia().PasoActual(), Paso::Entregar);
    EXPECT_EQ(guia().Objetivo(), mesa().ingredientesEnMesa[0].get());
    tocar(mesa().ingredientesEnMesa[0]->path(), 40);

    EXPECT_EQ(guia().PasoActual(), Paso::BotonJugo);
    EXPECT_EQ(objetivo(), "Botones/Jugo_corozo");
    // An order counts as served when both its parts have arrived, so handing over the dish alone
    // must not start the countdown.
    EXPECT_EQ(tiempo(), "02:00") << "not served yet: the juice is missing";
    // Held from the frame the guide saw them sit: at most that one frame of patience went by.
    EXPECT_LE(asiento0()->getTiempo(), 1.f / 60.f + 1e-5f) << "the guided customer keeps their patience";
    tocar("Botones/Jugo_corozo");
    EXPECT_EQ(guia().PasoActual(), Paso::Vaso);
    EXPECT_EQ(guia().Objetivo(), mesa().vasosEnMesa[0].get());
    segundos(4.0);  // poured
    tocar(mesa().posicionesVasos[0]->path(), 40);

    EXPECT_EQ(guia().PasoActual(), Paso::Terminada);
    EXPECT_FALSE(handShown());
    EXPECT_FALSE(world->find("HUD/Guia", true)->activeSelf());
    EXPECT_TRUE(Presentation::GuiaPrimerNivel::YaVista());
    // Reads the file itself, because asking Prefs would not tell a stored value from one held in
    // memory. A missing key gives 0 and fails.
    std::ifstream prefs(motor::DataFolder::path() / "prefs.json");
    EXPECT_EQ(nlohmann::json::parse(prefs).value("GuiaVista", 0.f), 1.f) << "stored at once";
    // Just over one second, enough for the display to go from 02:00 to 01:59 without reaching the
    // next change.
    segundos(1.1);
    EXPECT_EQ(tiempo(), "01:59") << "served: the countdown runs";
}

TEST_F(FirstLevelGuide, ABurntDishIsThrownAwayAndTheRoadStartsAgain) {
    ASSERT_TRUE(abrir("Caribe", 1));
    ASSERT_TRUE(hasta(Paso::BotonPlato, 10.0));
    tocar("Botones/Plato_mojarra_frita");
    // Nothing touches the fish when it is ready, so it stays on the stove and goes on to burn.
    ASSERT_TRUE(hasta(Paso::Quemado, 20.0));
    EXPECT_EQ(linea(), "Se quemó: tócalo dos veces para botarlo");
    auto* estufa = world->find("Estufa1")->getComponent<Presentation::EstufaUI>();
    // The path is copied once, before the touches, because the second one throws the dish away and
    // the slot can no longer be asked for it.
    const std::string toque = estufa->_ingredientesEnEstufa[0]->findChild("Toque")->path();
    tocar(toque, 10);
    tocar(toque, 60);
    // The order still lacks its dish, so the guide returns to the dish button rather than going on
    // to the juice.
    EXPECT_EQ(guia().PasoActual(), Paso::BotonPlato);
    EXPECT_EQ(objetivo(), "Botones/Plato_mojarra_frita");
}

TEST_F(FirstLevelGuide, ShownOnceAndAgainWhenTheSettingsAskForIt) {
    // Set before the level is opened, so the guide finds itself already seen and does not start.
    motor::Prefs::setFloat(Presentation::GuiaPrimerNivel::kPreferencia, 1.f);
    ASSERT_TRUE(abrir("Caribe", 1));
    EXPECT_EQ(guia().PasoActual(), Paso::Inactiva);
    segundos(1.1);
    EXPECT_EQ(tiempo(), "01:59") << "no guide: the countdown runs from the start";
    EXPECT_FALSE(handShown());

    std::string mensaje;
    ASSERT_TRUE(Presentation::GuiaPrimerNivel::VolverAVer(mensaje)) << mensaje;
    EXPECT_FALSE(Presentation::GuiaPrimerNivel::YaVista());
    // Clearing the flag is followed by opening the level again, and the guide then starts from its
    // first step.
    ASSERT_TRUE(abrir("Caribe", 1));
    EXPECT_EQ(guia().PasoActual(), Paso::EsperarCliente);
}

TEST_F(FirstLevelGuide, OnlyTheCaribbeanFirstLevelIsGuided) {
    // Covers a later level of the guided region and the first level of two others. The preferences
    // are fresh, so Inactiva comes from the level and not from the guide having been seen.
    for (const auto& [escena, nivel] : {std::pair<const char*, int>{"Caribe", 2}, {"Amazonas", 1}, {"Orinoquia", 1}}) {
        ASSERT_TRUE(abrir(escena, nivel)) << escena;
        EXPECT_EQ(guia().PasoActual(), Paso::Inactiva) << escena << " " << nivel;
    }
}

TEST_F(FirstLevelGuide, AnAutomaticCookPlaysWithoutIt) {
    Presentation::Kitchen::PrepararNivel("Caribe", 1);
    ASSERT_TRUE(world->loadSceneNow("Caribe"));
    // The cook is in place before this test steps a frame, and it has to stay alive while the
    // level runs. The guide stands aside at once, so the countdown does not wait for a customer.
    Presentation::Kitchen::CocineroAutomatico cocinero(*world, Presentation::Kitchen::RitmoDeCocinero::Rapido());
    EXPECT_EQ(guia().PasoActual(), Paso::Inactiva);
    segundos(1.2);
    EXPECT_EQ(tiempo(), "01:59");
    EXPECT_FALSE(Presentation::GuiaPrimerNivel::YaVista()) << "a cook's run stores nothing";
}

}  // namespace
