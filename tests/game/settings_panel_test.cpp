// The "Ajustes" panel and the sounds every scene shares: the volume slider, its stored
// preference and the mixer; the panel opened from the kitchen's pause panel; the tap sound on
// every button and ingredient tile; one music player kept across scene loads.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "Presentation/Common/MusicPlayer.h"
#include "Presentation/Common/VolumeController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/Screen.h"
#include "game/support/RealKitchen.h"

namespace {

// Each test opens a real scene, drives it through taps or the slider, then reads the result from
// the mixer, the preferences, the panel or the headless audio service.
class SettingsInAKitchen : public zampira_test::RealKitchenTest {
protected:
    void SetUp() override {
        RealKitchenTest::SetUp();
        // Prefs is reached through static calls, so values held from an earlier test would
        // otherwise carry into this one.
        motor::Prefs::reload();
    }
    void TearDown() override {
        motor::Prefs::reload();
        RealKitchenTest::TearDown();
    }
    float masterDecibels() {
        // 99 dB is far from any level the tests expect, so a failed read cannot pass the
        // comparison that follows.
        float db = 99.f;
        EXPECT_TRUE(world->assets().get<motor::AudioMixer>("mezcla")->getFloat("Volume", db));
        return db;
    }
    // The `true` lets the lookup reach objects under the inactive Fondo, so the slider can be read
    // while the panel is closed.
    motor::Slider& slider() {
        return *world->find("HUD/Ajustes/Fondo/Panel/Filas/Volumen/Deslizador", true)->getComponent<motor::Slider>();
    }
    bool panelOpen() { return world->find("HUD/Ajustes/Fondo", true)->activeSelf(); }
    // The count is a running total, so tests take it before a tap and compare the difference.
    std::size_t taps() { return motor::AudioService::of(*world).headless()->playCount("sounds/tap.wav"); }
};

TEST_F(SettingsInAKitchen, AFirstRunShowsThreeQuartersAndStoresIt) {
    ASSERT_TRUE(abrir("Caribe", 1));
    EXPECT_FLOAT_EQ(slider().value(), 0.75f);
    // The mixer level is 20 * log10(value): 20 * log10(0.75) is about -2.499 dB.
    EXPECT_NEAR(masterDecibels(), -2.499f, 0.01f);
    // Dropping the values in memory makes the next checks prove that the default reached the file.
    // The -1 fallback would expose a missing key.
    motor::Prefs::reload();
    EXPECT_TRUE(motor::Prefs::hasKey("Volume"));
    EXPECT_FLOAT_EQ(motor::Prefs::getFloat("Volume", -1.f), 0.75f);
}

struct VolumeCase {
    float slider;
    float decibels;
};

class VolumeLevels : public SettingsInAKitchen, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeLevels, EveryChangeIsAppliedAndSavedAtOnce) {
    ASSERT_TRUE(abrir("Caribe", 1));
    slider().setValue(GetParam().slider);
    EXPECT_NEAR(masterDecibels(), GetParam().decibels, 0.01f);
    motor::Prefs::reload();  // what a restart reads from the file
    EXPECT_FLOAT_EQ(motor::Prefs::getFloat("Volume", -1.f), GetParam().slider);
}

// Half the slider gives 20 * log10(0.5) = -6.0206 dB. Zero has no finite logarithm, so it must
// land on the -80 dB floor, which 0.0001 reaches by the formula itself: 20 * -4 = -80.
INSTANTIATE_TEST_SUITE_P(Levels, VolumeLevels,
                         ::testing::Values(VolumeCase{1.f, 0.f}, VolumeCase{0.5f, -6.0206f}, VolumeCase{0.f, -80.f},
                                           VolumeCase{0.0001f, -80.f}));

TEST_F(SettingsInAKitchen, TheStoredVolumeIsAppliedWhileThePanelIsClosed) {
    // The value is stored before the scene opens, so the level checked below can only come from
    // start-up, not from a slider change.
    motor::Prefs::setFloat("Volume", 0.5f);
    ASSERT_TRUE(motor::Prefs::save());
    motor::Prefs::reload();
    ASSERT_TRUE(abrir("Caribe", 1));
    EXPECT_FALSE(panelOpen());
    EXPECT_NEAR(masterDecibels(), -6.02f, 0.01f);
    EXPECT_FLOAT_EQ(slider().value(), 0.5f);
}

TEST_F(SettingsInAKitchen, APreferenceThatCannotBeSavedIsReportedOnThePanelAndInTheLog) {
    ASSERT_TRUE(abrir("Caribe", 1));
    // A folder stands where the preferences file goes: nothing can replace it, not even as root.
    std::filesystem::remove(dir / "prefs.json");
    // The remove above is needed because opening the scene on a first run already stored a file
    // there. The inner folder keeps prefs.json from being an empty directory that a plain remove
    // could clear.
    std::filesystem::create_directories(dir / "prefs.json" / "ocupado");
    slider().setValue(0.3f);
    EXPECT_NEAR(masterDecibels(), 20.f * std::log10(0.3f), 0.01f) << "the value is still used";
    const std::string aviso = world->find("HUD/Ajustes/Fondo/Panel/Aviso", true)->getComponent<motor::Text>()->text();
    EXPECT_NE(aviso.find("No se pudo guardar"), std::string::npos) << aviso;
    EXPECT_TRUE(motor::Log::contains("No se pudo guardar el ajuste \"Volume\"", motor::LogSeverity::Error));
}

TEST_F(SettingsInAKitchen, ThePausePanelOpensTheSettingsAndListoClosesThem) {
    ASSERT_TRUE(abrir("Caribe", 1));
    tocar("HUD/BotonPausa");
    ASSERT_TRUE(world->find("HUD/PanelPausa", true)->activeSelf());
    tocar("HUD/PanelPausa/Ajustes");
    EXPECT_TRUE(panelOpen());
    tocar("HUD/Ajustes/Fondo/Panel/Listo");
    EXPECT_FALSE(panelOpen());
    EXPECT_TRUE(world->find("HUD/PanelPausa", true)->activeSelf()) << "back on the pause panel";
}

TEST_F(SettingsInAKitchen, EveryButtonAndIngredientTilePlaysTheTapSoundThroughTheEffects) {
    ASSERT_TRUE(abrir("Caribe", 1));
    // Taken after the scene has opened, so only the taps below are counted; each must add exactly
    // one play.
    const std::size_t before = taps();
    tocar("Botones/Plato_mojarra_frita");
    EXPECT_EQ(taps(), before + 1);
    tocar("HUD/BotonPausa");
    EXPECT_EQ(taps(), before + 2);
    tocar("HUD/PanelPausa/Ajustes");
    EXPECT_EQ(taps(), before + 3);
    // It plays through the effects group, so the effects' level applies to it.
    auto* fuente = world->find("SonidoToque")->getComponent<motor::AudioSource>();
    EXPECT_EQ(fuente->outputAudioMixerGroup().name(), "Efectos");
}

TEST_F(SettingsInAKitchen, OneMusicPlayerLivesAcrossSceneLoadsAndNeverRestarts) {
    ASSERT_TRUE(abrir("Caribe", 1));
    auto* audio = motor::AudioService::of(*world).headless();
    // The first scene starts the music once. The same total after two more loads shows that
    // neither the kept player nor a scene's copy started it again.
    ASSERT_EQ(audio->playCount("sounds/musica_cocina.wav"), 1u);
    motor::GameObject* first = world->find("Musica");
    ASSERT_TRUE(first);
    ASSERT_TRUE(abrir("Amazonas", 1));
    ASSERT_TRUE(abrir("Caribe", 2));
    EXPECT_EQ(audio->playCount("sounds/musica_cocina.wav"), 1u) << "the music went on without restarting";
    EXPECT_EQ(world->find("Musica"), first) << "the kept player, the scenes' copies gone";
    EXPECT_EQ(MusicPlayer::Instance.get(), first->getComponent<MusicPlayer>());
    std::vector<MusicPlayer*> players;
    // Inactive objects are searched too, so a duplicate that was merely switched off would still
    // be counted.
    world->findComponents(players, true);
    EXPECT_EQ(players.size(), 1u);
}

}  // namespace

namespace {

// Here the panel hangs under Pantalla instead of HUD, so panelOpen() and slider() do not apply and
// the paths are written out.
TEST_F(SettingsInAKitchen, TheStartScreenOpensTheSameSettingsAndAsksForItsFrameRate) {
    ASSERT_TRUE(world->loadSceneNow("Inicio"));
    world->step(1.0 / 60.0);
    EXPECT_EQ(motor::Screen::of(*world).targetFrameRate(), 120);
    EXPECT_EQ(motor::Screen::of(*world).vSyncCount(), 0);
    EXPECT_FALSE(world->find("Pantalla/Ajustes/Fondo", true)->activeSelf());
    const std::size_t before = taps();
    tocar("Pantalla/Menu/Ajustes");
    EXPECT_TRUE(world->find("Pantalla/Ajustes/Fondo", true)->activeSelf());
    EXPECT_EQ(taps(), before + 1);
    // With nothing stored, this scene also applies the three-quarter default to the mixer.
    EXPECT_NEAR(masterDecibels(), -2.499f, 0.01f);
}

}  // namespace
