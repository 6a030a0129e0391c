/*
 * Checks how stored upgrade levels become multipliers. The component reads six levels from the
 * database when it wakes in a scene load, keeps them by position in itemsIndex, and turns a level
 * into a multiplier when asked. Setting a level changes both the list and the database, so the
 * tests check the running object and then a fresh one. Levels that must be there at wake-up have
 * to be stored before the scene is started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "GameTypes.h"
#include "Infraestructure/Database/kitchenUtensil/UpgradeEntityRepository.h"
#include "Presentation/HUD/ItemsMultipliers.h"
#include "engine/Engine.h"
#include "engine/core/World.h"

using Infraestructure::Database::Upgrade;
using Infraestructure::Database::UpgradeEntityRepository;
using Presentation::HUD::ItemsMultipliers;
using nlohmann::json;

namespace {

class Multipliers : public zampira_test::TempDataFolderTest {
protected:
    std::unique_ptr<motor::World> world;

    void SetUp() override {
        TempDataFolderTest::SetUp();
        // Scenes name their components by type, so the engine's and the game's types are
        // registered before a world loads one.
        motor::registerEngineTypes();
        zampira::registerGameTypes();
        world = std::make_unique<motor::World>();
    }
    void TearDown() override {
        // The world and its components go before the base class tears down the data folder they
        // worked with.
        world.reset();
        TempDataFolderTest::TearDown();
    }

    // Loads a scene holding "Multiplicadores" (its component wakes inside the load).
    ItemsMultipliers* start(const std::string& scene = "Mapa") {
        // "Otro" is an ordinary object beside the upgrade table. It shows what a later scene load
        // removes, while the table stays.
        const json doc = {
            {"objects", json::array({{{"name", "Multiplicadores"}, {"components", json::array({{{"type", "ItemsMultipliers"}}})}},
                                     {{"name", "Otro"}}})}};
        EXPECT_TRUE(world->loadSceneFromJson(doc, "scenes/" + scene + ".json", scene));
        return found();
    }
    // Searches by name on each call, and gives null when the object or its component is missing.
    ItemsMultipliers* found() const {
        motor::GameObject* o = world->find("Multiplicadores");
        return o ? o->getComponent<ItemsMultipliers>() : nullptr;
    }
    // As after quitting: a new world and a new database connection.
    ItemsMultipliers* restart() {
        // Replacing the world destroys the old component, so pointers from an earlier start must
        // not be used afterwards. What the new one shows can then only come from the database.
        world = std::make_unique<motor::World>();
        Infraestructure::Database::DBConnection::CloseConnection();
        return start();
    }
    // Writes the levels without any component, then closes the connection so that the next start
    // opens its own.
    static void store(const std::vector<std::pair<std::string, int>>& levels) {
        UpgradeEntityRepository repo;
        for (const auto& [id, level] : levels) repo.SaveUpgrade(Upgrade{id, level});
        Infraestructure::Database::DBConnection::CloseConnection();
    }
};

}  // namespace

TEST_F(Multipliers, AFreshSaveGetsSixUpgradesAtLevelZeroAndEveryMultiplierIsOne) {
    ItemsMultipliers* m = start();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->itemsIndex, (std::vector<std::int32_t>(6, 0)));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m->getMultipliers(i), 1.0f) << i;
    EXPECT_EQ(UpgradeEntityRepository().GetAllUpgrades().size(), 6u);
    EXPECT_TRUE(motor::Log::contains("ItemsMultipliers initialized with itemsIndex: 0, 0, 0, 0, 0, 0"));
    EXPECT_NE(zampira_test::readFile(logFile()).find("[INFO] [" + zampira_test::loggedClass("ItemsMultipliers") +
                                                     "] ItemsMultipliers initialized with itemsIndex: 0, 0, 0, 0, 0, 0\n"),
              std::string::npos);
}

TEST_F(Multipliers, EachStoredLevelGivesItsTableValueAndLevelsOutsideOneToThreeGiveOne) {
    // One stored level per upgrade, so each row of the table is read through its own index.
    store({{"CookingTimeSarten", 1},
           {"CookingTimeOlla", 2},
           {"ServeSpeedVaso", 3},
           {"WaitTime", 4},
           {"BurningTime", -1},
           {"MoneyMultiplier", 2}});
    ItemsMultipliers* m = start();
    ASSERT_TRUE(m);
    // Levels 1, 2 and 3 give 0.75, 0.5 and 0.25. Position 3 holds level 4 and position 4 holds -1,
    // so both give 1. These fractions are exact in a float, which is why plain equality works.
    const float expected[] = {0.75f, 0.5f, 0.25f, 1.0f, 1.0f, 0.5f};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m->getMultipliers(i), expected[i]) << i;
    // Levels outside the table stay in the list as stored; only the multiplier falls back to 1.
    EXPECT_TRUE(motor::Log::contains("ItemsMultipliers initialized with itemsIndex: 1, 2, 3, 4, -1, 2"));
    for (const int level : {0, 4, 5, 100, -3}) EXPECT_EQ(ItemsMultipliers::MultiplierForLevel(level), 1.0f) << level;
}

TEST_F(Multipliers, ALevelSetIsReadAtOnceAndFromTheDatabaseOnTheNextStart) {
    ItemsMultipliers* m = start();
    ASSERT_TRUE(m);
    m->setItemIndex(1, 2);
    // Only position 1 changes: its level 2 reads as 0.5 while position 0 still reads 1.
    EXPECT_EQ(m->getMultipliers(1), 0.5f);
    EXPECT_EQ(m->getMultipliers(0), 1.0f);
    EXPECT_TRUE(motor::Log::contains("Se mejora: 1 CookingTimeOlla, a nivel: 2"));
    m->setItemIndex(0, 1);
    EXPECT_TRUE(motor::Log::contains("Se mejora: 0 CookingTimeSarten, a nivel: 1"));

    ItemsMultipliers* again = restart();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->itemsIndex, (std::vector<std::int32_t>{1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(again->getMultipliers(1), 0.5f);
    EXPECT_EQ(UpgradeEntityRepository().GetUpgrade("CookingTimeOlla")->Level, 2);
}

TEST_F(Multipliers, TheObjectOutlivesSceneLoadsAndIsFoundByName) {
    ItemsMultipliers* m = start("Mapa");
    ASSERT_TRUE(m);
    m->setItemIndex(4, 3);
    const json kitchen = {{"objects", json::array({{{"name", "Estufa"}}})}};
    ASSERT_TRUE(world->loadSceneFromJson(kitchen, "scenes/Caribe.json", "Caribe"));
    world->step(1.0 / 60.0);
    // The same pointer means the object was kept and not created again, so the level set before
    // the load still gives 0.25.
    EXPECT_EQ(found(), m);
    EXPECT_FALSE(world->find("Otro"));
    EXPECT_EQ(found()->getMultipliers(4), 0.25f);
}

TEST_F(Multipliers, IndexesThatNameNoUpgradeReadOneAndStoreNothing) {
    ItemsMultipliers* m = start();
    ASSERT_TRUE(m);
    // Valid positions are 0 to 5, so 6 is the first one past the end.
    for (const int index : {-1, 6, 42}) EXPECT_EQ(m->getMultipliers(index), 1.0f) << index;
    // Clears the log so that the two errors counted below come from the two refused calls.
    motor::Log::clear();
    m->setItemIndex(6, 2);
    m->setItemIndex(-1, 2);
    EXPECT_EQ(m->itemsIndex, (std::vector<std::int32_t>(6, 0)));
    EXPECT_EQ(motor::Log::count(motor::LogSeverity::Error), 2u);
    EXPECT_EQ(UpgradeEntityRepository().GetAllUpgrades().size(), 6u);
}

TEST_F(Multipliers, WithoutItsComponentAwakeTheListIsEmptyAndEverythingReadsOne) {
    // A copy whose creation failed (for example the database could not open) leaves the list
    // empty; readers still get a usable answer.
    ItemsMultipliers lone;
    // This component never woke, so its list is empty and even positions 0 to 5 fall outside it.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(lone.getMultipliers(i), 1.0f);
}
