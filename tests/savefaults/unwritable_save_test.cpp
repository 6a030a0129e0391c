// A save that cannot be written never stops the game: with a read-only folder, a read-only save
// file or a full disk the player's progress is read into memory, play goes on unsaved, and the
// notice over the scene says that progress is not being saved and why (never "damaged"). Tests
// run as root, where chmod stops nothing, so the save's fault layer under SQLite answers as
// those folders, files and disks do.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "FaultVfs.h"
#include "GameTypes.h"
#include "Infraestructure/Database/SaveRecovery.h"
#include "Infraestructure/Database/SaveStatus.h"
#include "Infraestructure/Database/kitchenUtensil/UpgradeEntityRepository.h"
#include "Infraestructure/Database/level/LevelEntityRepository.h"
#include "Infraestructure/Database/player/PlayerEntityRepository.h"
#include "Presentation/Common/AvisoDelGuardado.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/GameTestSupport.h"

using namespace Infraestructure::Database;
namespace fs = std::filesystem;

namespace {

struct Unwritable {
    const char* what;
    bool saveBefore;  // a save with progress is there before the fault
    void (*fault)(savefaults::FaultPlan&);
    const char* reason;  // the end of the player's notice
};

const std::vector<Unwritable>& cases() {
    static const std::vector<Unwritable> list = {
        {"a read-only folder, no save yet", false, [](savefaults::FaultPlan& p) { p.readOnlyFolder = true; },
         "la carpeta de datos no permite escribir."},
        {"a read-only folder with a save in it", true, [](savefaults::FaultPlan& p) { p.readOnlyFolder = true; },
         "la carpeta de datos no permite escribir."},
        {"a read-only save file", true, [](savefaults::FaultPlan& p) { p.readOnlyFile = true; },
         "el archivo de la partida es de solo lectura."},
        {"a full disk, no save yet", false, [](savefaults::FaultPlan& p) { p.diskFullFromWrite = 1; }, "el disco está lleno."},
        {"a full disk with a save on it", true, [](savefaults::FaultPlan& p) { p.diskFullFromWrite = 1; },
         "el disco está lleno."},
    };
    return list;
}

// What a player would find beside the save: a backup or a file set aside as damaged.
std::vector<std::string> otherSaveFiles(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("ZampiraDB.", 0) == 0 && name.rfind("ZampiraDB.db", 0) != 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct UnwritableSaveTest : zampira_test::TempDataFolderTest {
    savefaults::FaultPlan plan;
    void TearDown() override {
        zampira_test::TempDataFolderTest::TearDown();
        savefaults::install(nullptr);
    }
    // The notice's text as the scene shows it after a frame, or nothing when it is hidden.
    static std::optional<std::string> noticeOnScreen() {
        static const bool registered = [] {
            motor::registerEngineTypes();
            zampira::registerGameTypes();
            return true;
        }();
        (void)registered;
        motor::World world;
        Presentation::Common::InstalarAvisoDelGuardado(world);
        world.step(1.0 / 60.0);
        return zampira_test::avisoDelGuardadoEnPantalla(world);
    }
};

TEST_F(UnwritableSaveTest, PlayGoesOnUnsavedAndTheNoticeSaysWhy) {
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        if (c.saveBefore) {
            PlayerEntityRepository().SavePlayer({1, 7, 1234});
            LevelEntityRepository().SaveRegionLevel({"caribe-2", 3});
            DBConnection::CloseConnection();
        }
        const std::string before = c.saveBefore ? zampira_test::readFile(dbFile()) : "";
        savefaults::FaultPlan fault;
        c.fault(fault);
        savefaults::install(&fault);

        // The progress the file holds is what the player plays on with.
        PlayerEntityRepository players;
        const Player p = players.GetOrCreatePlayer(1);
        EXPECT_EQ(p.Stars, c.saveBefore ? 7 : 0);
        EXPECT_EQ(p.Money, c.saveBefore ? 1234 : 0);
        EXPECT_TRUE(DBConnection::Database()->inMemory());

        const auto& notice = SaveStatus::current();
        EXPECT_EQ(notice.condition, SaveCondition::NotSaving);
        EXPECT_EQ(notice.message, std::string("No se está guardando tu progreso: ") + c.reason);
        EXPECT_EQ(notice.message.find("dañad"), std::string::npos);
        EXPECT_TRUE(SaveStatus::failed());
        EXPECT_EQ(noticeOnScreen(), notice.message);

        // A level played meanwhile is kept for the run, and nothing reaches the disk.
        DBConnection::Database()->InTransaction([&] {
            LevelEntityRepository().SaveRegionLevel({"pacifico-1", 2});
            players.AddPlayerMoney(500, 1);
        });
        EXPECT_EQ(LevelEntityRepository().GetRegionLevel("pacifico-1")->Stars, 2);
        EXPECT_EQ(players.GetOrCreatePlayer(1).Money, p.Money + 500);
        WriteSaveBackup(*DBConnection::Database());
        DBConnection::CloseConnection();
        EXPECT_EQ(otherSaveFiles(dir), std::vector<std::string>{});
        // The save's bytes are as they were (SQLite may leave its empty companions beside it).
        EXPECT_EQ(zampira_test::readFile(dbFile()), before);
        savefaults::install(nullptr);
    }
}

// The disk filling up in the middle of a run: the open went well, the level's results cannot
// be written. They are not half stored, and from then on the notice says why.
TEST_F(UnwritableSaveTest, ADiskThatFillsDuringPlayKeepsTheSaveWholeAndSaysSo) {
    PlayerEntityRepository().SavePlayer({1, 2, 100});
    LevelEntityRepository().SaveRegionLevel({"caribe-1", 2});
    DBConnection::CloseConnection();
    savefaults::install(&plan);
    PlayerEntityRepository players;
    players.GetOrCreatePlayer(1);
    ASSERT_EQ(SaveStatus::current().condition, SaveCondition::Sound);
    plan.diskFullFromWrite = plan.writes + 1;
    try {
        DBConnection::Database()->InTransaction([&] {
            LevelEntityRepository().SaveRegionLevel({"caribe-1", 3});
            players.AddPlayerStars(1, 1);
            players.AddPlayerMoney(900, 1);
        });
        ADD_FAILURE() << "the results were written to a full disk";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.kind(), DatabaseFailure::Unwritable) << e.what();
        SaveStatus::noteFailure(e);
    }
    EXPECT_EQ(SaveStatus::current().message, "No se está guardando tu progreso: el disco está lleno.");
    EXPECT_EQ(noticeOnScreen(), SaveStatus::current().message);
    DBConnection::CloseConnection();
    savefaults::install(nullptr);
    const Player p = PlayerEntityRepository().GetOrCreatePlayer(1);
    EXPECT_EQ(p.Stars, 2);
    EXPECT_EQ(p.Money, 100);
    EXPECT_EQ(LevelEntityRepository().GetRegionLevel("caribe-1")->Stars, 2);
}

// The stars the player record in a save file holds, read as a player's next start would find
// it; -1 when the file is no sound database.
int storedStars(const fs::path& file) {
    sqlite3* db = nullptr;
    int stars = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT json_extract(Document, '$.Stars') FROM Player WHERE Id = 1", -1, &st, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            stars = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return stars;
}

// A backup that cannot be written is said once and leaves the one before it whole, with
// nothing half written beside it; once the disk takes writes again the next one is complete.
TEST_F(UnwritableSaveTest, ABackupThatCannotBeWrittenLeavesThePreviousOneWhole) {
    struct Fault {
        const char* what;
        void (*apply)(savefaults::FaultPlan&);
    };
    const std::vector<Fault> faults = {
        {"a full disk", [](savefaults::FaultPlan& p) { p.diskFullFromWrite = p.writes + 1; }},
        {"a read-only folder", [](savefaults::FaultPlan& p) { p.readOnlyFolder = true; }},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        TearDown();
        SetUp();
        const fs::path backup = dir / kBackupFileName;
        PlayerEntityRepository().SavePlayer({1, 3, 300});
        WriteSaveBackup(*DBConnection::Database());
        DBConnection::CloseConnection();
        ASSERT_EQ(storedStars(backup), 3);
        savefaults::install(&plan);
        PlayerEntityRepository().SavePlayer({1, 9, 900});  // played on
        f.apply(plan);
        motor::Log::clear();
        WriteSaveBackup(*DBConnection::Database());
        EXPECT_EQ(motor::Log::count(motor::LogSeverity::Warning), 1u);
        EXPECT_TRUE(motor::Log::contains("No se pudo escribir el respaldo de la partida: ", motor::LogSeverity::Warning));
        EXPECT_EQ(storedStars(backup), 3) << "the backup before stays whole";
        EXPECT_EQ(otherSaveFiles(dir), std::vector<std::string>{kBackupFileName}) << "nothing half written beside it";

        plan.diskFullFromWrite = 0;
        plan.readOnlyFolder = false;
        WriteSaveBackup(*DBConnection::Database());
        EXPECT_EQ(storedStars(backup), 9);
        EXPECT_EQ(otherSaveFiles(dir), std::vector<std::string>{kBackupFileName});
        DBConnection::CloseConnection();
        savefaults::install(nullptr);
    }
}

}  // namespace

// A first start writes the six upgrades together: a game killed at any write or sync of its new
// save leaves all six or none, never a few (which every later start would keep as they are).
TEST_F(UnwritableSaveTest, AFirstStartKilledAnywhereLeavesAllTheUpgradesOrNone) {
    bool reachedTheEnd = false;
    for (long point = 1; point <= 200 && !reachedTheEnd; ++point) {
        SCOPED_TRACE("killed at point " + std::to_string(point));
        TearDown();
        SetUp();
        const pid_t child = ::fork();
        if (child == 0) {
            savefaults::FaultPlan kill;
            kill.killAtEvent = point;
            savefaults::install(&kill);
            UpgradeEntityRepository().InitializeUpgrades();
            ::_exit(0);  // not killed: the whole first start went through
        }
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        reachedTheEnd = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ASSERT_TRUE(reachedTheEnd || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL));
        const std::size_t kept = UpgradeEntityRepository().GetAllUpgrades().size();
        EXPECT_TRUE(kept == 0 || kept == 6) << kept << " upgrades kept";
        if (reachedTheEnd) {
            EXPECT_EQ(kept, 6u);
        }
    }
    EXPECT_TRUE(reachedTheEnd);
}
