// The level flow of a kitchen: the countdown and its texts, the clock hand, the end on time
// or at the third star, the results panel, the saving of stars and money, pause (by the
// button and when the app loses focus), the customers' patience, and levels that cannot start.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "game/support/LevelTestSupport.h"
#include "Infraestructure/Database/level/LevelEntityRepository.h"
#include "Infraestructure/Database/player/PlayerEntityRepository.h"
#include "Infraestructure/Helpers/Params/GameParams.h"
#include "engine/backend/RunReport.h"
#include "engine/core/AppEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

using Infraestructure::Database::LevelEntityRepository;
using Infraestructure::Database::Player;
using Infraestructure::Database::PlayerEntityRepository;
using Infraestructure::Helpers::GameParams;
using Presentation::GameManager;
using nlohmann::json;

namespace {

// Fixture for whole levels, driven frame by frame at 60 frames a game second. Tests open level "1"
// (120 seconds), "2" (6000) or "3" (5), score through addScore, run to the end and compare the HUD
// with the database. The static helpers query the repositories directly, so they see what was
// really stored and not what the game holds in memory.
class LevelFlow : public zampira_test::LevelKitchenTest {
protected:
    // estrellasPrevias is the star count the map would pass along. It is separate from the stored
    // record, which a test has to write itself.
    void abrir(const std::string& nivel = "1", int estrellasPrevias = 0) {
        ASSERT_TRUE(jugar(nivel, estrellasPrevias)) << ::testing::PrintToString(world->lastLoadErrors());
        ASSERT_TRUE(gm());
    }
    // In degrees; clockwise is negative.
    float manecilla() const { return world->find("HUD/Reloj/Manecilla")->transform().localRotation(); }
    // Runs until the level has ended (at most `limite` seconds); the frames it took.
    int hastaElFinal(double limite) {
        // The cap for a limit of 6 is 6 * 60 + 2 = 362 frames. Reaching it is not a failure here:
        // the count is returned and the caller has to check that the level ended.
        int n = 0;
        while (!gm()->NivelTerminado() && n < static_cast<int>(limite * 60.0) + 2) {
            frames(1);
            ++n;
        }
        return n;
    }
    // -1 means no record at all, as opposed to a record with 0 stars.
    static int estrellasGuardadas(const std::string& id) {
        const auto r = LevelEntityRepository().GetRegionLevel(id);
        return r ? r->Stars : -1;
    }
    // Reading creates the player when there is none, so this cannot be used to check that a record
    // exists.
    static Player jugador() { return PlayerEntityRepository().GetOrCreatePlayer(1); }
    static void guardarJugador(int estrellas, int dinero) { PlayerEntityRepository().SavePlayer({1, estrellas, dinero}); }
};

// ---------------------------------------------------------------- countdown and clock hand

TEST_F(LevelFlow, CountdownShowsMinutesAndSecondsAndEndsAtTheTimeLimit) {
    abrir("1");  // 120 seconds
    EXPECT_EQ(texto("HUD/Tiempo"), "02:00");
    EXPECT_EQ(gm()->tiempoRestante, 120);
    // 59 frames are one short of a second, so the label must not move yet; the 60th frame takes
    // the first second off.
    frames(59);
    EXPECT_EQ(texto("HUD/Tiempo"), "02:00");
    frames(1);  // one second of game time since the start
    EXPECT_EQ(texto("HUD/Tiempo"), "01:59");
    // 1 + 118 seconds played leave one of the 120, the last moment at which the level must still
    // be running.
    segundos(118);
    EXPECT_EQ(texto("HUD/Tiempo"), "00:01");
    EXPECT_FALSE(gm()->NivelTerminado());
    segundos(1);
    EXPECT_EQ(texto("HUD/Tiempo"), "00:00");
    EXPECT_TRUE(gm()->NivelTerminado());
    EXPECT_TRUE(motor::Log::contains("¡El tiempo se ha acabado!", motor::LogSeverity::Warning));
}

// 6000 seconds are 100 minutes. Minutes are not carried into hours, and two digits are a minimum
// width, not a limit.
TEST_F(LevelFlow, ALongLevelShowsThreeDigitMinutes) {
    abrir("2");  // 6000 seconds
    EXPECT_EQ(texto("HUD/Tiempo"), "100:00");
    segundos(1);
    EXPECT_EQ(texto("HUD/Tiempo"), "99:59");
}

TEST_F(LevelFlow, ClockHandTurnsOnceClockwiseOverTheTimeLimitThenStays) {
    abrir("1");
    segundos(30);
    // The hand covers 360 degrees in 120 seconds, 3 a second: 30 seconds give -90 and 90 seconds
    // give -270. The tolerance of half a degree is worth ten frames.
    EXPECT_NEAR(manecilla(), -90.f, 0.5f);
    segundos(60);
    EXPECT_NEAR(manecilla(), -270.f, 0.5f);
    // This brings the total to 130 seconds, ten past the limit, so a hand that kept turning would
    // read -390.
    segundos(40);
    EXPECT_FLOAT_EQ(manecilla(), -360.f);
}

// ---------------------------------------------------------------- end of the level

TEST_F(LevelFlow, TheThirdStarEndsTheLevelWithinOneSecondAndShowsTheResults) {
    abrir("1");
    // Half a second off the countdown's whole-second steps, so the end need not fall in the very
    // frame of the third star.
    segundos(10.5);
    // Three customers served without waiting score 100 each, and 300 points are the third star.
    for (int i = 0; i < 3; ++i) score()->addScore(0.f, 20.f);
    const int n = hastaElFinal(5);
    // If the level never ended, hastaElFinal would return its cap of 302 frames and fail here.
    EXPECT_LE(n, 60);
    EXPECT_TRUE(gm()->NivelTerminado());
    EXPECT_EQ(texto("HUD/Tiempo"), "00:00");
    EXPECT_EQ(lineasCon("¡El tiempo se ha acabado!"), 1u);
    EXPECT_EQ(gm()->EstrellasGanadas(), 3);
    EXPECT_EQ(clientes()->finSpawn, 1);
    EXPECT_TRUE(activo("HUD/MenuNivel"));
    EXPECT_EQ(texto("HUD/MenuNivel/Resultado"), "¡Ganaste!");
    EXPECT_EQ(texto("HUD/MenuNivel/Puntaje"), "Puntaje\n300");
    // The stars appear from the third to the first, half a second apart.
    EXPECT_TRUE(activo("HUD/MenuNivel/Star3"));
    EXPECT_FALSE(activo("HUD/MenuNivel/Star2"));
    EXPECT_FALSE(activo("HUD/MenuNivel/Star1"));
    segundos(0.5);
    EXPECT_TRUE(activo("HUD/MenuNivel/Star2"));
    EXPECT_FALSE(activo("HUD/MenuNivel/Star1"));
    segundos(0.5);
    EXPECT_TRUE(activo("HUD/MenuNivel/Star1"));
    // A level ends once: more time changes nothing.
    segundos(200);
    // Those 200 seconds also pass the level's own 120-second limit, so the end by stars must keep
    // the end by time from running a second time.
    EXPECT_EQ(clientes()->finSpawn, 1);
    EXPECT_EQ(lineasCon("Resultados guardados"), 1u);
}

TEST_F(LevelFlow, ResultsPanelWinsFromTheFirstStarExactly) {
    struct Caso {
        float puntos;
        const char* resultado;
        bool star1;
    };
    for (const Caso& c : {Caso{100.f, "¡Ganaste!", true}, Caso{99.f, "¡Perdiste!", false}}) {
        SCOPED_TRACE(c.puntos);
        // A new world for each case also means new components: gm() and score() have to be fetched
        // again, not kept across rounds.
        nuevoMundo();
        abrir("3");  // 5 seconds
        // A customer served at once scores exactly this maximum, so one call lands on 100 or on
        // 99, either side of the first star.
        score()->maxScorePorCliente = c.puntos;
        score()->addScore(0.f, 20.f);
        hastaElFinal(6);
        // The stars take one second to appear down to Star1. Waiting longer makes a missing Star1
        // mean "not earned" instead of "not yet shown".
        segundos(1.5);
        EXPECT_EQ(texto("HUD/MenuNivel/Resultado"), c.resultado);
        EXPECT_EQ(activo("HUD/MenuNivel/Star1"), c.star1);
        EXPECT_FALSE(activo("HUD/MenuNivel/Star2"));
    }
}

TEST_F(LevelFlow, AfterTheEndTheKitchenTakesNoTapsAndALateCustomerChangesNothingSaved) {
    abrir("3", 0);
    score()->addScore(0.f, 20.f);
    EXPECT_TRUE(GameManager::CocinaAceptaToques(*world));
    hastaElFinal(6);
    EXPECT_FALSE(GameManager::CocinaAceptaToques(*world));
    // Taken after the end, when the results are already stored, so any later change to the money
    // would show as a difference.
    const Player guardado = jugador();
    score()->addScore(0.f, 20.f);  // a customer still seated when the level ended
    // The second customer would have made it 200 points and 100000 in money. Both stay at the
    // first customer's figures, at 500 for each point.
    EXPECT_EQ(score()->GetScore(), 100);
    EXPECT_EQ(score()->GetMoney(), 50000);
    EXPECT_EQ(jugador().Money, guardado.Money);
    EXPECT_EQ(estrellasGuardadas("caribe-3"), 1);
    EXPECT_EQ(texto("HUD/Puntos"), "100");
}

TEST_F(LevelFlow, TheKitchenTakesTapsOnlyWhileTheLevelRuns) {
    abrir("3");
    tocar("Olla");
    // toques counts the taps that got through to the kitchen, so a blocked tap shows as a count
    // that stays the same.
    EXPECT_EQ(clientes()->toques, 1);
    tocar("HUD/BotonPausa");
    tocar("Olla");
    EXPECT_EQ(clientes()->toques, 1);
    tocar("HUD/PanelPausa/Reanudar");
    tocar("Olla");
    EXPECT_EQ(clientes()->toques, 2);
    hastaElFinal(6);
    tocar("Olla");
    EXPECT_EQ(clientes()->toques, 2);

    // A level that could not start shows its message, and the kitchen behind it stays still.
    nuevoMundo();
    // "tres" is not a number, so the level is refused although the scene itself loads.
    abrir("tres");
    tocar("Olla");
    EXPECT_EQ(clientes()->toques, 0);
}

// ---------------------------------------------------------------- saving

struct Guardado {
    const char* caso;
    int estrellasPrevias;  // as the map hands them over
    int puntos;            // the level's score
    // The stars the record must hold afterwards: the larger of the earlier stars and those just
    // earned.
    int estrellasRegistro;
    int estrellasSumadas;  // added to the player's total
};

TEST_F(LevelFlow, SavesTheBestStarsAddsOnlyTheImprovementAndAlwaysTheMoney) {
    // Going from one star to three with 300 points, the record becomes 3, the player's total 5 + 2
    // = 7 and the money 1000 + 300 * 500 = 151000. The replay with 100 points after three stars
    // adds no star but still pays 50000.
    const Guardado casos[] = {
        {"first play with no star", 0, 50, 0, 0}, {"first play with two stars", 0, 250, 2, 2},
        {"from one star to three", 1, 300, 3, 2}, {"a worse replay keeps the best", 3, 100, 3, 0},
        {"the same again", 2, 200, 2, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        nuevoMundo();
        // These fixture steps are called by hand to give each case an empty data folder. Without
        // them the record stored by one case would count as the earlier result of the next.
        zampira_test::TempDataFolderTest::TearDown();
        zampira_test::TempDataFolderTest::SetUp();
        guardarJugador(5, 1000);
        // With no earlier stars nothing is written, so the first two cases also cover a level
        // without a record.
        if (c.estrellasPrevias > 0) LevelEntityRepository().SaveRegionLevel({"Caribe-3", c.estrellasPrevias});
        abrir("3", c.estrellasPrevias);
        // Lets a single customer served at once produce the case's whole score, whatever the
        // number.
        score()->maxScorePorCliente = static_cast<float>(c.puntos);
        score()->addScore(0.f, 20.f);
        hastaElFinal(6);
        // The record is found under the map's capitalised id too.
        EXPECT_EQ(estrellasGuardadas("Caribe-3"), c.estrellasRegistro);
        EXPECT_EQ(jugador().Stars, 5 + c.estrellasSumadas);
        EXPECT_EQ(jugador().Money, 1000 + c.puntos * 500);
        EXPECT_TRUE(motor::Log::contains("Resultados guardados: caribe-3 con " + std::to_string(c.estrellasRegistro) +
                                         " estrellas. Dinero ganado: " + std::to_string(c.puntos * 500)));
        // The value handed over between scenes must follow the record, because a retry starts from
        // it.
        EXPECT_EQ(GameParams::GetActualStars(), c.estrellasRegistro);
    }
}

// The results are stored in the frame that shows their panel; the backup of the save, which
// costs a few milliseconds of disk, waits for the next frame so that frame shows the panel on time.
TEST_F(LevelFlow, TheBackupIsWrittenTheFrameAfterTheResultsPanelShows) {
    // The save is checked in the frame the level ends, the backup's absence in that same frame,
    // and its presence one frame later. Running extra frames before the absence check would break
    // the test.
    const std::filesystem::path backup = dir / "ZampiraDB.respaldo.db";
    abrir("3", 0);
    score()->addScore(0.f, 20.f);
    hastaElFinal(6);
    ASSERT_TRUE(gm()->NivelTerminado());
    EXPECT_TRUE(activo("HUD/MenuNivel"));
    EXPECT_EQ(estrellasGuardadas("caribe-3"), 1);
    EXPECT_FALSE(std::filesystem::exists(backup));
    frames(1);
    ASSERT_TRUE(std::filesystem::exists(backup));
    // The backup holds the results just stored.
    sqlite3* db = nullptr;
    // Read-only mode fails on a missing file instead of creating an empty one, so the check cannot
    // make its own backup.
    ASSERT_EQ(sqlite3_open_v2(backup.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // The stars live inside a JSON document, not in a column of their own, and the record was
    // saved under the lower-case id.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT json_extract(Document, '$.Stars') FROM RegionLevel WHERE Id = 'caribe-3'", -1, &st,
                                 nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 1);
    // The statement has to be finalized first: sqlite3_close refuses to close a connection that
    // still has one open.
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST_F(LevelFlow, AKitchenOpenedWithoutTheMapNeitherLowersNorRecountsStoredStars) {
    guardarJugador(3, 0);
    LevelEntityRepository().SaveRegionLevel({"Caribe-3", 3});
    // The handed-over count says 0 while the database says 3, and this run earns one star.
    // Trusting the handed-over value would lower the record to 1 and add a star to the player's
    // total.
    abrir("3", 0);  // the map did not hand over the 3 stars held
    score()->addScore(0.f, 20.f);
    hastaElFinal(6);
    EXPECT_EQ(estrellasGuardadas("caribe-3"), 3);
    EXPECT_EQ(jugador().Stars, 3);
    EXPECT_EQ(jugador().Money, 50000);
}

TEST_F(LevelFlow, ResultsAreKeptEvenBeforeThePlayerRecordExists) {
    abrir("3", 0);
    score()->addScore(0.f, 20.f);
    hastaElFinal(6);
    // Uses GetPlayer and not jugador(), which would create the missing record and hide the fault
    // this test looks for.
    const auto p = PlayerEntityRepository().GetPlayer(1);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Stars, 1);
    EXPECT_EQ(p->Money, 50000);
}

TEST_F(LevelFlow, RetryFromTheResultsCountsOnlyARealImprovement) {
    guardarJugador(0, 0);
    abrir("3", 0);
    // One customer worth 200 points gives two stars in a single call.
    score()->maxScorePorCliente = 200.f;
    score()->addScore(0.f, 20.f);
    hastaElFinal(6);
    ASSERT_EQ(jugador().Stars, 2);

    // "Reintentar" on the results panel: the same kitchen again after the transition.
    tocar("HUD/MenuNivel/Reintentar");
    // The second gives the transition time to finish. From here gm() and score() belong to the
    // reloaded scene, so nothing fetched earlier may be used.
    segundos(1);
    ASSERT_TRUE(gm());
    ASSERT_FALSE(gm()->NivelTerminado());
    EXPECT_EQ(GameParams::GetActualStars(), 2);
    // Set again because the reloaded scene has a new score component with its authored maximum.
    score()->maxScorePorCliente = 200.f;
    score()->addScore(0.f, 20.f);  // two stars again: nothing new
    hastaElFinal(6);
    EXPECT_EQ(jugador().Stars, 2);
    // The money counts in both runs even though the stars do not: 2 * 200 * 500 = 200000.
    EXPECT_EQ(jugador().Money, 200000);

    tocar("HUD/MenuNivel/Reintentar");
    segundos(1);
    // This third run keeps the authored maximum of 100, so it takes three customers to reach 300
    // points. The total rises from 2 to 3, not by three.
    score()->addScore(0.f, 20.f);
    score()->addScore(0.f, 20.f);
    score()->addScore(0.f, 20.f);  // three stars: one more
    hastaElFinal(6);
    EXPECT_EQ(jugador().Stars, 3);
    EXPECT_EQ(estrellasGuardadas("caribe-3"), 3);
}

// ---------------------------------------------------------------- pause

TEST_F(LevelFlow, PauseButtonFreezesCountdownClockHandAndScoreBarUntilResumed) {
    abrir("1");
    segundos(10);
    // Scored right before the pause, so a bar still moving towards its new value would be caught
    // by the comparison below.
    score()->addScore(0.f, 20.f);
    tocar("HUD/BotonPausa");
    ASSERT_TRUE(GameManager::IsPaused);
    EXPECT_EQ(motor::Time::timeScale(), 0.f);
    EXPECT_TRUE(activo("HUD/PanelPausa"));
    EXPECT_FALSE(GameManager::CocinaAceptaToques(*world));
    const std::string tiempo = texto("HUD/Tiempo");
    const int restante = gm()->tiempoRestante;
    const float mano = manecilla();
    const float barra = world->find("HUD/Barra")->getComponent<motor::Image>()->fillAmount();
    frames(600);  // ten seconds of real time
    EXPECT_EQ(texto("HUD/Tiempo"), tiempo);
    EXPECT_EQ(gm()->tiempoRestante, restante);
    EXPECT_EQ(manecilla(), mano);
    EXPECT_EQ(world->find("HUD/Barra")->getComponent<motor::Image>()->fillAmount(), barra);

    tocar("HUD/PanelPausa/Reanudar");
    EXPECT_FALSE(GameManager::IsPaused);
    EXPECT_EQ(motor::Time::timeScale(), 1.f);
    EXPECT_FALSE(activo("HUD/PanelPausa"));
    EXPECT_TRUE(GameManager::CocinaAceptaToques(*world));
    // It goes on where it stopped: 110 seconds of play remain.
    const int antes = gm()->tiempoRestante;
    segundos(5);
    EXPECT_EQ(gm()->tiempoRestante, antes - 5);
    // Five seconds of play turn the hand 15 degrees, within the 20 allowed. A hand that had
    // counted the ten paused seconds would have turned 45.
    EXPECT_GT(manecilla(), mano - 20.f);
}

TEST_F(LevelFlow, LosingFocusOrGoingToTheBackgroundPausesWithThePanelAndNeverResumesByItself) {
    for (const bool porFoco : {true, false}) {
        SCOPED_TRACE(porFoco ? "focus lost" : "minimised");
        nuevoMundo();
        abrir("1");
        segundos(3);
        // The events are sent as the platform would send them, and the pause is expected at once,
        // with no frame run in between.
        auto& app = world->service<motor::AppEvents>();
        if (porFoco)
            app.setFocus(false);
        else
            app.setPaused(true);
        EXPECT_TRUE(GameManager::IsPaused);
        EXPECT_EQ(motor::Time::timeScale(), 0.f);
        EXPECT_TRUE(activo("HUD/PanelPausa"));
        const int restante = gm()->tiempoRestante;
        if (porFoco)
            app.setFocus(true);
        else
            app.setPaused(false);
        // Two seconds after the app is back the level must still be paused; the player has to
        // resume it by the button.
        frames(120);
        EXPECT_TRUE(GameManager::IsPaused);
        EXPECT_EQ(gm()->tiempoRestante, restante);
        tocar("HUD/PanelPausa/Reanudar");
        EXPECT_FALSE(GameManager::IsPaused);
    }
}

TEST_F(LevelFlow, LeavingOrRestartingFromThePausePanelResumesSoTheSceneChanges) {
    struct Caso {
        const char* boton;
        const char* escena;
    };
    for (const Caso& c : {Caso{"HUD/PanelPausa/Salir", "Mapa"}, Caso{"HUD/PanelPausa/Reiniciar", "Caribe"}}) {
        SCOPED_TRACE(c.boton);
        nuevoMundo();
        abrir("1");
        segundos(2);
        tocar("HUD/BotonPausa");
        ASSERT_TRUE(GameManager::IsPaused);
        tocar(c.boton);
        EXPECT_FALSE(GameManager::IsPaused);
        // The pause ends with the tap itself, but the old scene stays until the transition is
        // over. With the time scale left at 0 that transition could not be relied on to advance.
        EXPECT_EQ(world->sceneName(), "Caribe");
        EXPECT_TRUE(world->find("HUD/BotonPausa"));
        segundos(1);
        EXPECT_EQ(world->sceneName(), c.escena);
        // A restart leads to a scene of the same name, so the name proves nothing. The countdown
        // does: two seconds had been played, and it must be back at 02:00.
        if (std::string(c.escena) == "Caribe") {
            ASSERT_TRUE(gm());
            frames(1);
            EXPECT_EQ(texto("HUD/Tiempo"), "02:00");  // a fresh countdown
        }
    }
}

// ---------------------------------------------------------------- customers' patience

TEST_F(LevelFlow, CustomerPatienceGrowsWithTheWaitingTimeUpgrade) {
    // Each upgrade level adds a quarter of the authored 20 seconds: 25, 30 and 35. Level 4 is past
    // the last one and falls back to the plain 20.
    const std::pair<int, float> casos[] = {{0, 20.f}, {1, 25.f}, {2, 30.f}, {3, 35.f}, {4, 20.f}};
    for (const auto& [nivelMejora, paciencia] : casos) {
        SCOPED_TRACE(nivelMejora);
        nuevoMundo();
        // Stored before the level opens, since the patience is checked right after loading with no
        // frame run.
        guardarMejora("WaitTime", nivelMejora);
        motor::Log::clear();
        abrir("1");  // tiempoEsperaNPC 20
        EXPECT_FLOAT_EQ(gm()->TiempoEsperaEfectivo(), paciencia);
        EXPECT_TRUE(motor::Log::contains(fmt::format("tiempo espera NPC despues del multiplicador {}", paciencia)));
    }
    // The log is cleared in each round, so this looks at the last case alone: level 4 must use a
    // multiplier of 1.
    EXPECT_TRUE(motor::Log::contains("multiplicador: 1"));
}

TEST_F(LevelFlow, PatienceIsTheAuthoredOneWithoutTheUpgradesObject) {
    json escena = escenaCocina();
    auto& objetos = escena["objects"];
    // remove_if only moves the kept objects to the front; erase then drops the tail, leaving the
    // scene without its upgrades object.
    objetos.erase(std::remove_if(objetos.begin(), objetos.end(), [](const json& o) { return o["name"] == "Multiplicadores"; }),
                  objetos.end());
    ASSERT_TRUE(jugarEscena(escena, "1")) << ::testing::PrintToString(world->lastLoadErrors());
    EXPECT_FLOAT_EQ(gm()->TiempoEsperaEfectivo(), 20.f);
}

// ---------------------------------------------------------------- levels that cannot start

struct NivelRoto {
    const char* caso;
    std::string nivel;
    const char* mensaje;
};

TEST_F(LevelFlow, ALevelThatCannotStartSaysWhyAndRunsNoCountdownNorCustomers) {
    // The text must be a number as a whole: "2b" is refused, not read as 2, and 99999999999 does
    // not fit a 32-bit integer. "7" and "0" are valid numbers with no level behind them, so they
    // get the other message.
    const NivelRoto casos[] = {
        {"letters", "tres", "El nivel no es un número válido."},
        {"number and letters", "2b", "El nivel no es un número válido."},
        {"empty", " ", "El nivel no es un número válido."},
        {"beyond the region", "7", "El nivel 7 no está configurado correctamente en la región Caribe."},
        {"below the first", "0", "El nivel 0 no está configurado correctamente en la región Caribe."},
        {"too large for a number", "99999999999", "El nivel no es un número válido."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        nuevoMundo();
        motor::Log::clear();
        abrir(c.nivel);
        EXPECT_TRUE(motor::Log::contains(c.mensaje, motor::LogSeverity::Error));
        EXPECT_FALSE(gm()->NivelListo());
        // Longer than level 1's 120 seconds, so a countdown that had started by mistake would have
        // reached its end.
        segundos(130);
        EXPECT_FALSE(gm()->NivelTerminado());
        EXPECT_EQ(texto("HUD/Tiempo"), "--:--");
        EXPECT_FALSE(score()->Iniciado());
        EXPECT_EQ(clientes()->finSpawn, 0);
        EXPECT_FALSE(GameManager::CocinaAceptaToques(*world));
        EXPECT_TRUE(activo("HUD/MensajeError"));
        EXPECT_NE(texto("HUD/MensajeError").find("No se pudo iniciar este nivel."), std::string::npos);
        EXPECT_FALSE(activo("HUD/MenuNivel"));
        // A level that never ran must leave no record, not even one with 0 stars.
        EXPECT_FALSE(LevelEntityRepository().GetRegionLevel("caribe-" + c.nivel));
    }
}

TEST_F(LevelFlow, ATimeLimitOfZeroDoesNotStart) {
    // Content checks refuse such a level; one that slipped past them still must not run.
    auto nivel = world->assets().get<Infraestructure::NivelRegionSO>("caribe-1");
    ASSERT_TRUE(nivel);
    // The asset is changed in the world's own store before abrir, so the level loads with the
    // altered limit. Opening a new world in between would lose the change.
    nivel->tiempoLimiteEnSegundos = 0;
    abrir("1");
    EXPECT_TRUE(motor::Log::contains("El tiempo límite del nivel 1 no es válido.", motor::LogSeverity::Error));
    segundos(3);
    EXPECT_FALSE(gm()->NivelTerminado());
    EXPECT_EQ(texto("HUD/Tiempo"), "--:--");
    EXPECT_TRUE(activo("HUD/MensajeError"));
    EXPECT_EQ(clientes()->finSpawn, 0);
}

// Two different failures. Without the field the scene loads and the GameManager reports the
// missing region when it starts; with an id that names nothing, loading itself fails and there is
// no kitchen to show a message.
TEST_F(LevelFlow, AMissingRegionIsReportedAndTheKitchenSaysSo) {
    json escena = escenaCocina();
    for (auto& o : escena["objects"])
        if (o["name"] == "GameManager") o["components"][0]["fields"].erase("regionSO");
    ASSERT_TRUE(jugarEscena(escena, "1")) << ::testing::PrintToString(world->lastLoadErrors());
    EXPECT_TRUE(motor::Log::contains("No hay ninguna región asignada al GameManager.", motor::LogSeverity::Error));
    segundos(3);
    EXPECT_EQ(texto("HUD/Tiempo"), "--:--");
    EXPECT_TRUE(activo("HUD/MensajeError"));

    // A region id that names no asset: the scene is refused with its file and path.
    nuevoMundo();
    escena = escenaCocina();
    for (auto& o : escena["objects"])
        if (o["name"] == "GameManager") o["components"][0]["fields"]["regionSO"] = "amazonas";
    // Here the refusal is the expected result, so the load must return false and leave its reason
    // first in the list of errors.
    EXPECT_FALSE(jugarEscena(escena, "1"));
    ASSERT_FALSE(world->lastLoadErrors().empty());
    EXPECT_NE(world->lastLoadErrors()[0].find("no asset with id \"amazonas\""), std::string::npos) << world->lastLoadErrors()[0];
}

TEST_F(LevelFlow, WithoutATimerLabelTheLevelDoesNotStart) {
    json escena = escenaCocina();
    for (auto& o : escena["objects"])
        if (o["name"] == "GameManager") o["components"][0]["fields"].erase("timerTexto");
    // The scene loads without the label; it is the level that refuses to start, and the player
    // still sees the error message.
    ASSERT_TRUE(jugarEscena(escena, "1")) << ::testing::PrintToString(world->lastLoadErrors());
    EXPECT_TRUE(motor::Log::contains("El texto del temporizador no está asignado.", motor::LogSeverity::Error));
    EXPECT_FALSE(gm()->NivelListo());
    EXPECT_TRUE(activo("HUD/MensajeError"));
}

// ---------------------------------------------------------------- the run report

TEST_F(LevelFlow, TheRunReportCarriesTheLevelsFigures) {
    abrir("3");
    score()->addScore(0.f, 20.f);
    // A wait equal to the whole patience scores 0 and counts as an unserved customer. The next
    // call, half the patience, scores 50, which makes 100 + 0 + 50 = 150 points.
    score()->addScore(20.f, 20.f);
    score()->addScore(10.f, 20.f);
    json r = motor::runReport(*world, 10);
    EXPECT_EQ(r["level"], "caribe-3");
    EXPECT_EQ(r["ended"], false);
    EXPECT_EQ(r["score"], 150);
    hastaElFinal(6);
    r = motor::runReport(*world, 400);
    EXPECT_EQ(r["scene"], "Caribe");
    EXPECT_EQ(r["score"], 150);
    // 150 points at 500 each. The score is past 100 but short of the second star, hence one star.
    EXPECT_EQ(r["money"], 75000);
    EXPECT_EQ(r["stars"], 1);
    EXPECT_EQ(r["customersServed"], 2);
    EXPECT_EQ(r["customersUnserved"], 1);
    EXPECT_EQ(r["ended"], true);
    // The report must agree with the database too, not only with the expected figures.
    EXPECT_EQ(r["stars"], estrellasGuardadas("caribe-3"));
    EXPECT_EQ(r["money"], jugador().Money);
}

TEST_F(LevelFlow, TheRunReportOfALevelThatCouldNotStartSaysWhy) {
    // The report has to work with a level that was refused, giving the same text that goes to the
    // log and a score of 0.
    abrir("tres");
    const json r = motor::runReport(*world, 1);
    EXPECT_EQ(r["ended"], false);
    EXPECT_EQ(r["levelError"], "El nivel no es un número válido.");
    EXPECT_EQ(r["score"], 0);
}

}  // namespace
