// The settings this kitchen adds to the "Ajustes" panel: the music's and the effects' own
// sliders, "Modo tranquilo" (patience and burning times 1.5 times longer), "Mano izquierda"
// (the kitchen mirrored, the HUD where it was, also `--left-handed` for one run) and seeing the
// first level's guide again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Presentation/Common/AjusteSiNo.h"
#include "Presentation/EstufaUI.h"
#include "Presentation/Kitchen/GuiaPrimerNivel.h"
#include "Presentation/Kitchen/ManoIzquierda.h"
#include "Presentation/Manager/GameManager.h"
#include "Presentation/Manager/ScoreController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/support/RealKitchen.h"

namespace {

// The trailing slash lets tests append a row's name directly: "Musica" plus "/Deslizador" gives
// HUD/Ajustes/Fondo/Panel/Filas/Musica/Deslizador.
const std::string kFilas = "HUD/Ajustes/Fondo/Panel/Filas/";

// Fixture that drives the settings as a player would, by taps and sliders, and then checks three
// places: the row's label, the live game or mixer, and the stored preference as read back from its
// file.
class KitchenSettings : public zampira_test::RealKitchenTest {
protected:
    void SetUp() override {
        RealKitchenTest::SetUp();
        // The one-run switch is set through a static call and belongs to no world, so a value left
        // true would mirror the kitchen of the next test. It is cleared before and after each
        // test.
        Presentation::Kitchen::ManoIzquierda::SoloEstaVez(false);
    }
    void TearDown() override {
        Presentation::Kitchen::ManoIzquierda::SoloEstaVez(false);
        // Preferences are static too: reading them again replaces what a test left in memory with
        // what the file holds.
        motor::Prefs::reload();
        RealKitchenTest::TearDown();
    }
    motor::AudioMixer& mezcla() { return *world->assets().get<motor::AudioMixer>("mezcla"); }
    // The helper returns a value, so it can only use EXPECT, not ASSERT. On a failed lookup it
    // carries on, and the starting 99 is far from any level these tests expect.
    float decibelios(const char* parametro) {
        float db = 99.f;
        EXPECT_TRUE(mezcla().getFloat(parametro, db)) << parametro;
        return db;
    }
    // Needs a loaded kitchen and an existing row, since the result is dereferenced at once. It
    // does not need abrirAjustes: GroupSliders moves its slider without opening the panel.
    motor::Slider& deslizador(const std::string& fila) {
        return *world->find(kFilas + fila + "/Deslizador", true)->getComponent<motor::Slider>();
    }
    std::string etiqueta(const std::string& fila) {
        return world->find(kFilas + fila + "/Boton/Texto", true)->getComponent<motor::Text>()->text();
    }
    // Reaches the panel through the pause menu, so the kitchen is paused afterwards. A failed
    // ASSERT here leaves this helper but not the test that called it.
    void abrirAjustes() {
        tocar("HUD/BotonPausa");
        tocar("HUD/PanelPausa/Ajustes");
        ASSERT_TRUE(world->find("HUD/Ajustes/Fondo", true)->activeSelf());
    }
    // Returns -1 when nothing was ever stored under the key, which keeps "never written" apart
    // from a stored 0 ("No").
    static float guardado(const std::string& clave) {
        motor::Prefs::reload();  // what the file holds
        return motor::Prefs::getFloat(clave, -1.f);
    }
    float x(const std::string& ruta) { return world->find(ruta, true)->transform().position().x; }
};

// ---- the music's and the effects' own sliders

struct GroupCase {
    const char* fila;
    // Used twice: as the mixer's parameter name in decibelios and as the preference key in
    // guardado, so the two must stay spelled alike.
    const char* clave;
    const char* grupo;  // the group the sources play through
};

class GroupSliders : public KitchenSettings, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupSliders, FullAtFirstThenAppliedAndStoredAtEveryChange) {
    const GroupCase& c = GetParam();
    ASSERT_TRUE(abrir("Caribe", 2));
    EXPECT_FLOAT_EQ(deslizador(c.fila).value(), 1.f);
    EXPECT_NEAR(decibelios(c.clave), 0.f, 1e-4f);
    // The gain before the change already includes whatever else acts on the group, so the test
    // compares a ratio instead of a fixed gain.
    const float antes = mezcla().groupGain(mezcla().findGroup(c.grupo));
    deslizador(c.fila).setValue(0.5f);
    // The slider is linear and the mixer works in decibels: 20 * log10(0.5) = -6.0206.
    EXPECT_NEAR(decibelios(c.clave), -6.0206f, 0.01f);
    EXPECT_NEAR(mezcla().groupGain(mezcla().findGroup(c.grupo)), antes * 0.5f, 1e-4f) << "under the main volume";
    // The main volume is expected at 0.75, about -2.5 dB, both before and after a group's slider
    // moves.
    EXPECT_NEAR(decibelios("Volume"), 20.f * std::log10(0.75f), 0.01f) << "the main volume stays";
    EXPECT_FLOAT_EQ(guardado(c.clave), 0.5f);
}

// The last argument names each case after its row, so a failure reads .../Musica or .../Efectos
// instead of a number. Test names allow no spaces or punctuation, so the rows must keep plain
// names.
INSTANTIATE_TEST_SUITE_P(Rows, GroupSliders,
                         ::testing::Values(GroupCase{"Musica", "VolumeMusica", "Musica"},
                                           GroupCase{"Efectos", "VolumeEfectos", "Efectos"}),
                         [](const auto& i) { return std::string(i.param.fila); });

TEST_F(KitchenSettings, TheMusicStaysUnderTheEffectsAtTheSameSliders) {
    ASSERT_TRUE(abrir("Caribe", 2));
    // With both sliders untouched, the music's gain must stay below 40% of the effects': for an
    // effects gain of 0.5, under 0.2.
    EXPECT_LT(mezcla().groupGain(mezcla().findGroup("Musica")), mezcla().groupGain(mezcla().findGroup("Efectos")) * 0.4f);
}

// ---- yes/no rows

TEST_F(KitchenSettings, YesNoRowsFlipAndStoreTheirSetting) {
    ASSERT_TRUE(abrir("Caribe", 2));
    abrirAjustes();
    // Two taps per row cover both directions. The second must write an explicit 0, since a removed
    // key would read back as -1.
    for (const auto& [fila, clave] :
         {std::pair<const char*, const char*>{"Tranquilo", "ModoTranquilo"}, {"Zurdo", "ManoIzquierda"}}) {
        EXPECT_EQ(etiqueta(fila), "No") << fila;
        tocar(kFilas + fila + "/Boton");
        EXPECT_EQ(etiqueta(fila), "Sí") << fila;
        EXPECT_FLOAT_EQ(guardado(clave), 1.f) << fila;
        tocar(kFilas + fila + "/Boton");
        EXPECT_EQ(etiqueta(fila), "No") << fila;
        EXPECT_FLOAT_EQ(guardado(clave), 0.f) << fila;
    }
}

TEST_F(KitchenSettings, TheGuideRowAsksToSeeTheGuideAgain) {
    // With 1 stored the row offers to show the guide again. The tap writes 0, which the row then
    // shows as pending.
    motor::Prefs::setFloat(Presentation::GuiaPrimerNivel::kPreferencia, 1.f);
    ASSERT_TRUE(abrir("Caribe", 2));
    abrirAjustes();
    EXPECT_EQ(etiqueta("Guia"), "Ver otra vez");
    tocar(kFilas + "Guia/Boton");
    EXPECT_FLOAT_EQ(guardado(Presentation::GuiaPrimerNivel::kPreferencia), 0.f);
    EXPECT_EQ(etiqueta("Guia"), "Pendiente");
    EXPECT_EQ(world->find("HUD/Ajustes/Fondo/Panel/Aviso", true)->getComponent<motor::Text>()->text(),
              "La guía se verá en el primer nivel del Caribe");
}

// ---- Modo tranquilo

TEST_F(KitchenSettings, TheCalmModeGivesPatienceAndBurningTimeHalfAgainAndScoresAsEver) {
    for (const bool tranquilo : {false, true}) {
        SCOPED_TRACE(tranquilo ? "calm" : "ordinary");
        // Written before the kitchen opens, and in both rounds, so the second round does not
        // depend on what the first one left.
        motor::Prefs::setFloat(Presentation::Common::kModoTranquilo, tranquilo ? 1.f : 0.f);
        ASSERT_TRUE(abrir("Caribe", 2));
        // Patience goes from 42 to 63 seconds, the fish's burning time from 13 to 19.5 and the
        // rice's from 18 to 27, while the fish's cooking time stays at 6.
        const float k = tranquilo ? 1.5f : 1.f;
        EXPECT_FLOAT_EQ(gm().TiempoEsperaEfectivo(), 42.f * k) << "level 2's patience";
        tocar("Botones/Plato_mojarra_frita");
        const auto& pan = world->find("Estufa1")->getComponent<Presentation::EstufaUI>()->_ingredienteEntities[0];
        ASSERT_TRUE(pan);
        EXPECT_FLOAT_EQ(pan->tiempoCoccionMULT, 6.f) << "cooking takes as long";
        EXPECT_FLOAT_EQ(pan->tiempoQuemaMULT, 13.f * k);
        tocar("Botones/Plato_arroz_con_coco");
        const auto& pot = world->find("Estufa2")->getComponent<Presentation::EstufaUI>()->_ingredienteEntities[0];
        ASSERT_TRUE(pot);
        EXPECT_FLOAT_EQ(pot->tiempoQuemaMULT, 18.f * k);
        // A customer served at once earns full points, calm or not.
        auto* score = world->find("Score")->getComponent<Presentation::ScoreController>();
        // The arguments are the time waited and the patience. A wait of 0 must give the full 100
        // points whether the patience is 42 or 63.
        score->addScore(0.f, gm().TiempoEsperaEfectivo());
        EXPECT_EQ(score->GetScore(), 100);
        EXPECT_GT(score->GetMoney(), 0);
    }
}

// ---- Mano izquierda

TEST_F(KitchenSettings, TheLeftHandedKitchenMirrorsStationsAndButtonsAndKeepsTheHud) {
    ASSERT_TRUE(abrir("Caribe", 2));
    // The order matters: antes[2], the place of Estufa1/Pos0, is used again below to check where
    // the fish lands.
    const char* mirrored[] = {"Estufa1",     "Estufa2",    "Estufa1/Pos0", "Estufa2/Pos1",
                              "Mesa/Plato0", "Mesa/Vaso2", "Basura",       "BasuraFondo"};
    // Positions are taken from a kitchen opened with the one-run switch off and no preference set
    // by this test. The mirrored values are the same numbers with the sign changed.
    std::vector<float> antes;
    for (const char* r : mirrored) antes.push_back(x(r));
    const float pescado = x("Botones/Plato_mojarra_frita"), corozo = x("Botones/Jugo_corozo");
    const motor::Vec2 pausa = world->find("HUD/BotonPausa")->getComponent<motor::RectTransform>()->anchoredPosition();
    const float clientes = x("Clientes");

    for (const bool porPreferencia : {true, false}) {
        SCOPED_TRACE(porPreferencia ? "the stored setting" : "--left-handed");
        motor::Prefs::setFloat(Presentation::Kitchen::ManoIzquierda::kPreferencia, porPreferencia ? 1.f : 0.f);
        // Exactly one of the two switches is on in each round, so each must mirror the kitchen by
        // itself; in the second the stored setting says 0.
        Presentation::Kitchen::ManoIzquierda::SoloEstaVez(!porPreferencia);
        ASSERT_TRUE(abrir("Caribe", 2));
        for (std::size_t i = 0; i < std::size(mirrored); ++i) EXPECT_NEAR(x(mirrored[i]), -antes[i], 1e-4f) << mirrored[i];
        EXPECT_NEAR(x("Botones/Plato_mojarra_frita"), -pescado, 1e-4f) << "the row runs the other way";
        EXPECT_NEAR(x("Botones/Jugo_corozo"), -corozo, 1e-4f);
        // Compared without tolerance, because the HUD must not be moved at all, not merely moved
        // back.
        EXPECT_EQ(world->find("HUD/BotonPausa")->getComponent<motor::RectTransform>()->anchoredPosition(), pausa)
            << "the HUD stays";
        EXPECT_EQ(x("Clientes"), clientes) << "the customers stay";
        // And it plays: the fish lands in the mirrored pan.
        tocar("Botones/Plato_mojarra_frita");
        motor::GameObject* plato = world->find("Estufa1")->getComponent<Presentation::EstufaUI>()->_ingredientesEnEstufa[0].get();
        ASSERT_TRUE(plato);
        EXPECT_NEAR(plato->transform().position().x, -antes[2], 1e-4f);
    }
}

TEST_F(KitchenSettings, OneRunLeftHandedStoresNothing) {
    Presentation::Kitchen::ManoIzquierda::SoloEstaVez(true);
    ASSERT_TRUE(abrir("Caribe", 2));
    EXPECT_TRUE(world->find("ManoIzquierda")->getComponent<Presentation::Kitchen::ManoIzquierda>()->Espejada());
    // The -1 is guardado's default: the key must be absent from the file, not just hold 0.
    EXPECT_FLOAT_EQ(guardado(Presentation::Kitchen::ManoIzquierda::kPreferencia), -1.f);
}

}  // namespace
