// Scene changes behind the transition, and the start of the game with its player record.
#include <gtest/gtest.h>

#include <string>

#include "game/support/LevelTestSupport.h"
#include "Infraestructure/Database/player/PlayerEntityRepository.h"
#include "Presentation/Scenes/SceneChanger.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

using Infraestructure::Database::PlayerEntityRepository;
using Presentation::SceneChanger;

namespace {

class Scenes : public zampira_test::LevelKitchenTest {
protected:
    // The object is looked up on each call because a scene change replaces the objects; a pointer
    // kept across one could dangle.
    SceneChanger* changer() const { return world->find("Transicion")->getComponent<SceneChanger>(); }
    bool cerrando() const { return world->find("Transicion")->getComponent<motor::Animator>()->isInState("Cerrando"); }
};

TEST_F(Scenes, ChangeFiresTheTransitionThenLoadsAfterOneSecondOfGameTime) {
    ASSERT_TRUE(jugar("1"));
    changer()->ChangeScene("Mapa");
    frames(1);
    EXPECT_TRUE(cerrando());
    // 1 + 58 makes 59 frames, one short of the second at 60 frames per second, so the old scene
    // must still be there.
    frames(58);
    EXPECT_EQ(world->sceneName(), "Caribe");
    frames(1);  // one second since the request
    EXPECT_EQ(world->sceneName(), "Mapa");
    EXPECT_TRUE(world->find("Mapa"));
    EXPECT_FALSE(world->find("GameManager"));
}

TEST_F(Scenes, WhilePausedTheSecondDoesNotPassAndTheSceneStays) {
    ASSERT_TRUE(jugar("1"));
    changer()->ChangeScene("Mapa");
    motor::Time::setTimeScale(0.f);
    // Ten seconds' worth of frames, far more than the change needs, yet at time scale 0 none of it
    // counts.
    frames(600);
    EXPECT_EQ(world->sceneName(), "Caribe");
    motor::Time::setTimeScale(1.f);
    // Game time starts running again here, and one second of it is enough to finish the pending
    // change.
    frames(60);
    EXPECT_EQ(world->sceneName(), "Mapa");
}

TEST_F(Scenes, TwoRequestsInOneFrameEachLoadTheirSceneAfterTheirSecond) {
    ASSERT_TRUE(jugar("1"));
    // The level may have sequences of its own running, so the test counts from this baseline.
    const std::size_t antes = world->sequences().runningCount();
    changer()->ChangeScene("Mapa");
    changer()->ChangeScene("Caribe");
    // The second request does not replace the first: each has its own running sequence until its
    // second is over.
    EXPECT_EQ(world->sequences().runningCount(), antes + 2);
    frames(59);
    EXPECT_EQ(world->sequences().runningCount(), antes + 2);
    frames(1);
    // Both asked in the same frame; the engine carries out the later request.
    EXPECT_EQ(world->sceneName(), "Caribe");
    // Loading "Mapa" writes this line, as the last test shows, so its absence means that scene was
    // never started on the way.
    EXPECT_FALSE(motor::Log::contains("Jugador inicializado"));
}

TEST_F(Scenes, AnUnknownSceneIsReportedByTheEngineAndTheGameGoesOn) {
    ASSERT_TRUE(jugar("1"));
    changer()->ChangeScene("NoExiste");
    // One frame more than the second a change takes, so the failed load has already been tried.
    frames(61);
    EXPECT_EQ(world->sceneName(), "Caribe");
    EXPECT_GT(motor::Log::count(motor::LogSeverity::Error), 0u);
    // A path in place of a scene name must leave the current scene standing too. It also shows
    // that the changer still accepts requests after a failure.
    changer()->ChangeScene("../assets/nivel");
    frames(61);
    EXPECT_EQ(world->sceneName(), "Caribe");
}

TEST_F(Scenes, StartingWithNoSaveCreatesPlayerOneAndAKnownPlayerIsKept) {
    // Checked first so that the file found after the load can only have come from loading the
    // scene.
    ASSERT_FALSE(std::filesystem::exists(dbFile()));
    ASSERT_TRUE(world->loadSceneNow("Mapa"));
    EXPECT_TRUE(std::filesystem::exists(dbFile()));
    const auto p = PlayerEntityRepository().GetPlayer(1);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Stars, 0);
    EXPECT_EQ(p->Money, 0);
    EXPECT_TRUE(motor::Log::contains("Jugador inicializado: ID = 1, Estrellas = 0, Dinero = 0"));
    // The line must reach the log file as well, tagged with the class that wrote it.
    EXPECT_NE(zampira_test::readFile(logFile()).find("[" + zampira_test::loggedClass("InitGame") +
                                                     "] Jugador inicializado: ID = 1, Estrellas = 0, Dinero = 0"),
              std::string::npos);

    PlayerEntityRepository().SavePlayer({1, 7, 1234});
    // A new world over the same save: the start must read the stored 7 stars and 1234 money and
    // not write zeros over them.
    nuevoMundo();
    ASSERT_TRUE(world->loadSceneNow("Mapa"));
    EXPECT_TRUE(motor::Log::contains("Jugador inicializado: ID = 1, Estrellas = 7, Dinero = 1234"));
}

}  // namespace
