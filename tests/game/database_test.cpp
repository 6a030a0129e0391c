/*
 * These tests run the player, level and upgrade repositories against a real SQLite file and check
 * both what they return and what reaches the disk. Repositories work through the one shared store
 * that DBConnection hands out, so a test that edits the file by hand has to close that connection
 * first. Where the repositories' own view is not proof enough, the helpers read or write the file
 * through a raw SQLite connection, or run a body in a forked child. The later tests turn to
 * failure: damaged files, bad documents, closed handles and threads racing for the first open.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <string>
#include <thread>
#include <vector>

#include "GameTestSupport.h"
#include "Infraestructure/Database/DatabaseError.h"
#include "Infraestructure/Database/kitchenUtensil/UpgradeEntityRepository.h"
#include "Infraestructure/Database/level/LevelEntityRepository.h"
#include "Infraestructure/Database/player/PlayerEntityRepository.h"

using namespace Infraestructure::Database;
using motor::LogSeverity;

namespace {

using SaveDatabase = zampira_test::TempDataFolderTest;

// Sorting makes comparisons independent of row order. The sort is by bytes, so capitals come
// before small letters: CARIBE-3, Caribe-1, caribe-2. Expected lists have to be written in that
// order.
std::vector<std::string> ids(const std::vector<RegionLevel>& levels) {
    std::vector<std::string> out;
    for (const auto& l : levels) out.push_back(l.Id);
    std::sort(out.begin(), out.end());
    return out;
}

// Runs `body` in a child process and returns its exit code; the child leaves with _exit, as a
// killed process would, so nothing of it is closed or flushed on the way out.
template <class Body>
int inChildProcess(Body body) {
    // The child works on a copy of the parent's memory, so whatever `body` changes in captured
    // variables is lost to the parent. Only the exit code and the files on disk come back.
    const pid_t pid = ::fork();
    if (pid == 0) {
        int code = 1;
        // An exception must not leave this block, or it would unwind into the child's copy of the
        // test runner and carry on there with the remaining tests.
        try {
            code = body();
        } catch (...) {
            code = 99;
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code. It gives -1, which no real exit code can equal,
    // since those lie between 0 and 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A raw read of one document, through a connection of its own.
std::string readDocument(const std::filesystem::path& file, const char* table, const char* id) {
    sqlite3* db = nullptr;
    // Stays empty when the file does not open, the table is missing or no row has the id, so
    // callers see a failed comparison instead of an error.
    std::string doc;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        // SQLite binds values but not table names, so the table is joined into the text as a
        // quoted identifier while the id goes in as a parameter.
        const std::string sql = std::string("SELECT Document FROM \"") + table + "\" WHERE Id = ?1";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, id, -1, SQLITE_TRANSIENT);
            // The text belongs to the statement and dies with it, so it is copied into `doc`
            // before the finalize.
            if (sqlite3_step(stmt) == SQLITE_ROW) doc = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        // Finalizing comes before closing because sqlite3_close refuses while a statement is
        // alive. After a failed prepare the pointer is null, which finalize accepts.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return doc;
}

// Returns void because the ASSERT macros leave the function with a plain return.
void rawExec(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

}  // namespace

TEST_F(SaveDatabase, FirstRunCreatesTheFileInWalWithFullSyncAndSixUpgradesAtZero) {
    ASSERT_FALSE(std::filesystem::exists(dbFile()));
    UpgradeEntityRepository upgrades;
    // Constructing a repository is enough to open the store and create the file; no save is
    // needed.
    EXPECT_TRUE(std::filesystem::exists(dbFile()));
    EXPECT_TRUE(motor::Log::contains("Database path: " + dbFile().string()));
    auto db = DBConnection::Database();
    EXPECT_EQ(db->journalMode(), "wal");
    EXPECT_EQ(db->synchronous(), 2) << "FULL";

    upgrades.InitializeUpgrades();
    // The levels come in a fixed order whatever was saved first. The tests here pin four
    // positions: CookingTimeSarten is 0, WaitTime 3, BurningTime 4 and MoneyMultiplier 5.
    EXPECT_EQ(upgrades.GetAllUpgradesLevels(), (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0}));
    const auto all = upgrades.GetAllUpgrades();
    ASSERT_EQ(all.size(), 6u);
    for (Upgrades u : kTodasLasMejoras) {
        const auto stored = upgrades.GetUpgrade(std::string(NombreDe(u)));
        ASSERT_TRUE(stored) << NombreDe(u);
        EXPECT_EQ(stored->Level, 0);
    }
    // A level other than 0 is saved first, so a second initialization that wrote its zeros again
    // would show up at position 4.
    upgrades.SaveUpgrade({"BurningTime", 2});
    upgrades.InitializeUpgrades();  // a second run changes nothing
    EXPECT_EQ(upgrades.GetAllUpgradesLevels(), (std::vector<std::int32_t>{0, 0, 0, 0, 2, 0}));
}

TEST_F(SaveDatabase, InitializeUpgradesLeavesAPartialCollectionAlone) {
    UpgradeEntityRepository upgrades;
    upgrades.SaveUpgrade({"WaitTime", 3});
    upgrades.SaveUpgrade({"cookingtimesarten", 1});  // any letter case names the same upgrade
    // Initialization fills only an empty collection and does not top up a partial one. The four
    // upgrades without a record then read as 0 in the level list, while GetUpgrade reports them as
    // absent.
    upgrades.InitializeUpgrades();
    EXPECT_EQ(upgrades.GetAllUpgrades().size(), 2u);
    EXPECT_EQ(upgrades.GetAllUpgradesLevels(), (std::vector<std::int32_t>{1, 0, 0, 3, 0, 0}));
    EXPECT_FALSE(upgrades.GetUpgrade("MoneyMultiplier"));
}

TEST_F(SaveDatabase, GetOrCreatePlayerStoresOneRecordAndReturnsTheStoredValues) {
    PlayerEntityRepository players;
    const Player created = players.GetOrCreatePlayer(PlayerEntityRepository::DefaultPlayerId);
    EXPECT_EQ(created.Id, 1);
    EXPECT_EQ(created.Stars, 0);
    players.SavePlayer({1, 5, 120});
    const Player again = players.GetOrCreatePlayer(1);
    EXPECT_EQ(again.Stars, 5);
    EXPECT_EQ(again.Money, 120);
    // Still one record after a create, a save and a second get: the save replaced the created
    // record, and the second get found it instead of resetting it to 0.
    EXPECT_EQ(DBConnection::Database()->Collection("Player", KeyKind::Integer).Count(), 1);
}

TEST_F(SaveDatabase, SaveAndAddOnAMissingPlayerStoreNothing) {
    PlayerEntityRepository players;
    using Op = void (PlayerEntityRepository::*)(std::int32_t, std::int32_t);
    // All four methods take the amount first and the player id second. Both are 32-bit integers,
    // so the compiler accepts them swapped.
    for (Op op : {&PlayerEntityRepository::SavePlayerStars, &PlayerEntityRepository::AddPlayerStars,
                  &PlayerEntityRepository::SavePlayerMoney, &PlayerEntityRepository::AddPlayerMoney}) {
        (players.*op)(50, 1);
        EXPECT_FALSE(players.GetPlayer(1));
    }
    EXPECT_EQ(DBConnection::Database()->Collection("Player", KeyKind::Integer).Count(), 0);
}

TEST_F(SaveDatabase, SaveAndAddChangeOnlyTheirFieldAndTotalsDoNotWrap) {
    PlayerEntityRepository players;
    players.SavePlayer({1, 4, 100});
    // Adding works on the stored value: 4 + 2 gives 6 stars, and 100 + 50 gives 150 money. The
    // Save variants further down replace the value instead.
    players.AddPlayerStars(2, 1);
    players.AddPlayerMoney(50, 1);
    EXPECT_EQ(players.GetPlayer(1)->Stars, 6);
    EXPECT_EQ(players.GetPlayer(1)->Money, 150);
    players.SavePlayerMoney(30, 1);
    players.SavePlayerStars(1, 1);
    EXPECT_EQ(players.GetPlayer(1)->Money, 30);
    EXPECT_EQ(players.GetPlayer(1)->Stars, 1);
    // Ten below the limit plus 100 would overshoot by 90, so the sum has to be capped at INT_MAX.
    players.SavePlayerMoney(INT_MAX - 10, 1);
    players.AddPlayerMoney(100, 1);
    EXPECT_EQ(players.GetPlayer(1)->Money, INT_MAX) << "money stops at the top instead of turning negative";
    players.DeletePlayer(1);
    EXPECT_FALSE(players.GetPlayer(1));
}

TEST_F(SaveDatabase, LevelIdsAreOneRecordWhateverTheLetterCase) {
    LevelEntityRepository levels;
    levels.SaveRegionLevel({"caribe-1", 2});
    const auto found = levels.GetRegionLevel("Caribe-1");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Stars, 2);
    // The log line carries the id as the caller spelled it, not as the record was saved, which was
    // caribe-1.
    EXPECT_TRUE(motor::Log::contains("Obteniendo nivel de región con ID: Caribe-1"));
    levels.SaveRegionLevel({"CARIBE-1", 1});  // fewer stars overwrite: keeping the best is the caller's work
    EXPECT_EQ(levels.GetRegionLevel("caribe-1")->Stars, 1);
    EXPECT_EQ(levels.GetRegionLevelsByRegion("Caribe").size(), 1u);
    EXPECT_EQ(LevelId("Eje_Cafetero", 5), "Eje_Cafetero-5");
}

TEST_F(SaveDatabase, GetOrCreateRegionLevelCreatesOnceWithNoStars) {
    LevelEntityRepository levels;
    EXPECT_EQ(levels.GetOrCreateRegionLevel("Amazonas-2").Stars, 0);
    // The other spelling must land on the record created above. If it made a second one, the next
    // call would still give 0 stars and the count would be 2.
    levels.SaveRegionLevel({"amazonas-2", 3});
    EXPECT_EQ(levels.GetOrCreateRegionLevel("Amazonas-2").Stars, 3);
    EXPECT_EQ(levels.GetRegionLevelsByRegion("Amazonas").size(), 1u);
}

TEST_F(SaveDatabase, RegionQueriesMatchSubstringsInAnyCaseAndCompletedNeedsAStar) {
    LevelEntityRepository levels;
    for (const RegionLevel& l :
         std::vector<RegionLevel>{{"Caribe-1", 3}, {"caribe-2", 1}, {"CARIBE-3", 0}, {"Pacifico-1", 2}, {"Eje_Cafetero-1", 1}})
        levels.SaveRegionLevel(l);
    EXPECT_EQ(ids(levels.GetRegionLevelsByRegion("Caribe")), (std::vector<std::string>{"CARIBE-3", "Caribe-1", "caribe-2"}));
    EXPECT_EQ(ids(levels.GetCompletedLevelsByRegion("Caribe")), (std::vector<std::string>{"Caribe-1", "caribe-2"}));
    // The text may match anywhere in the id, here at its end, so a caller wanting one region has
    // to pass enough of the name to tell it apart.
    EXPECT_EQ(ids(levels.GetCompletedLevelsByRegion("-1")),
              (std::vector<std::string>{"Caribe-1", "Eje_Cafetero-1", "Pacifico-1"}));
    EXPECT_TRUE(levels.GetRegionLevelsByRegion("Orinoquia").empty());
}

TEST_F(SaveDatabase, IdsWithQuotesWildcardsAndSqlAreStoredAndFoundAsPlainText) {
    LevelEntityRepository levels;
    // The ids come in pairs that expose a live wildcard: if % or _ kept its LIKE meaning, a%b
    // would also find axb-1, and a_c would also find abc-1.
    const std::vector<std::string> tricky = {
        "a%b-1",       "axb-1", "a_c-1", "abc-1", "o'neil-1", "\"doble\"-1", "back\\slash-1", "x'); DROP TABLE RegionLevel; --",
        "' OR '1'='1",
    };
    // The stars cycle through 1, 2, 3 and are never 0, so each level counts as completed and both
    // region queries below must give the same list.
    for (std::size_t i = 0; i < tricky.size(); ++i) levels.SaveRegionLevel({tricky[i], static_cast<std::int32_t>(i % 3 + 1)});
    for (std::size_t i = 0; i < tricky.size(); ++i) {
        const auto found = levels.GetRegionLevel(tricky[i]);
        ASSERT_TRUE(found) << tricky[i];
        EXPECT_EQ(found->Id, tricky[i]);
        EXPECT_EQ(found->Stars, static_cast<std::int32_t>(i % 3 + 1));
    }
    EXPECT_EQ(levels.GetRegionLevelsByRegion("").size(), tricky.size()) << "the table is intact";
    struct Case {
        const char* text;
        std::vector<std::string> expected;
    };
    // Each expected list is in byte order to agree with ids(): for the single quote, the id that
    // starts with it comes before those starting with o and x.
    const std::vector<Case> cases = {
        {"a%b", {"a%b-1"}},
        {"a_c", {"a_c-1"}},
        {"%", {"a%b-1"}},
        {"_", {"a_c-1"}},
        {"\\", {"back\\slash-1"}},
        {"'", {"' OR '1'='1", "o'neil-1", "x'); DROP TABLE RegionLevel; --"}},
        {"DROP TABLE", {"x'); DROP TABLE RegionLevel; --"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ids(levels.GetRegionLevelsByRegion(c.text)), c.expected) << c.text;
        EXPECT_EQ(ids(levels.GetCompletedLevelsByRegion(c.text)), c.expected) << c.text;
    }
    UpgradeEntityRepository upgrades;
    upgrades.SaveUpgrade({"Robert'); DROP TABLE Upgrade;--", 2});
    EXPECT_EQ(upgrades.GetUpgrade("robert'); drop table upgrade;--")->Level, 2);
}

TEST_F(SaveDatabase, DeletesRemoveByKeyOrEverything) {
    LevelEntityRepository levels;
    levels.SaveRegionLevel({"Caribe-1", 1});
    levels.SaveRegionLevel({"Caribe-2", 1});
    levels.DeleteRegionLevel("CARIBE-1");
    EXPECT_FALSE(levels.GetRegionLevel("Caribe-1"));
    EXPECT_TRUE(levels.GetRegionLevel("Caribe-2"));
    levels.DeleteRegionLevel("Caribe-9");  // a missing key is no error
    levels.DeleteAllRegionLevels();
    EXPECT_TRUE(levels.GetRegionLevelsByRegion("").empty());

    UpgradeEntityRepository upgrades;
    upgrades.InitializeUpgrades();
    upgrades.DeleteUpgrade("waittime");
    EXPECT_EQ(upgrades.GetAllUpgrades().size(), 5u);
    upgrades.DeleteAllUpgrades();
    EXPECT_TRUE(upgrades.GetAllUpgrades().empty());
    // The five records left after the single delete would have blocked this. Only a fully empty
    // collection is filled again.
    upgrades.InitializeUpgrades();  // empty again: the six come back
    EXPECT_EQ(upgrades.GetAllUpgrades().size(), 6u);
}

TEST_F(SaveDatabase, AnotherProcessReadsEachSaveWhileTheWriterStaysOpen) {
    PlayerEntityRepository players;
    // Both saves must be committed by the time they return, since another connection sees nothing
    // of an open transaction. WAL mode lets the child read while this process keeps its
    // connection.
    players.SavePlayer({1, 3, 40});
    LevelEntityRepository levels;
    levels.SaveRegionLevel({"caribe-4", 2});
    // The connection stays open here; the child reads with its own.
    const int code = inChildProcess([&] {
        const std::string player = readDocument(dbFile(), "Player", "1");
        // The level was saved as caribe-4, and this plain SQL lookup must find it under another
        // letter case without help from the repository.
        const std::string level = readDocument(dbFile(), "RegionLevel", "Caribe-4");
        // The documents are compared as exact text, so field order and spacing are part of the
        // check, and the key is not repeated inside the document. Exit code 3 means wrong content,
        // 99 an exception.
        return player == R"({"Stars":3,"Money":40})" && level == R"({"Stars":2})" ? 0 : 3;
    });
    EXPECT_EQ(code, 0);
}

TEST_F(SaveDatabase, SavesOfAProcessKilledWithoutClosingSurvive) {
    // The test body opens no repository before the fork, because an SQLite connection must not be
    // carried from a parent into its child.
    const int code = inChildProcess([&] {
        PlayerEntityRepository players;
        players.SavePlayer({1, 9, 500});
        UpgradeEntityRepository upgrades;
        upgrades.InitializeUpgrades();
        upgrades.SaveUpgrade({"MoneyMultiplier", 3});
        return 0;  // leaves with _exit: no close, no checkpoint
    });
    ASSERT_EQ(code, 0);
    // Opening here makes SQLite recover the write-ahead log the child left behind, so the saves
    // are read although they were never folded into the main file.
    PlayerEntityRepository players;
    const auto player = players.GetPlayer(1);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Stars, 9);
    EXPECT_EQ(player->Money, 500);
    EXPECT_EQ(UpgradeEntityRepository().GetAllUpgradesLevels(), (std::vector<std::int32_t>{0, 0, 0, 0, 0, 3}));
}

TEST_F(SaveDatabase, TheStoreRefusesADamagedOrForeignFileUntouched) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The explicit length of 16 takes in the closing zero byte, which is part of SQLite's file
    // signature. The header is thus recognized and the refusal has to come from what follows it.
    std::string badPageSize("SQLite format 3", 16);
    badPageSize += std::string(4096 - 16, '\xFF');
    // The signature alone: 16 bytes of a header that SQLite defines as 100 bytes long.
    std::string truncatedHeader("SQLite format 3", 16);
    const std::vector<Case> cases = {
        {"text file", "esto no es una base de datos\n"},
        {"binary junk", std::string(3000, '\x5A')},
        {"database header over garbage", badPageSize},
        {"header cut short", truncatedHeader},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dbFile());
        ASSERT_EQ(motor::writeFileAtomically(dbFile(), c.bytes), "");
        // Taken after the file is written, so that even a rewrite with identical bytes would be
        // noticed.
        const auto before = std::filesystem::last_write_time(dbFile());
        try {
            DocumentStore::Open(dbFile());
            ADD_FAILURE() << "expected a DatabaseError";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.kind(), DatabaseFailure::Damaged);
            EXPECT_NE(std::string(e.what()).find(dbFile().string()), std::string::npos) << "the error names the file";
        }
        EXPECT_EQ(zampira_test::readFile(dbFile()), c.bytes) << "the file is never written";
        EXPECT_EQ(std::filesystem::last_write_time(dbFile()), before);
        // SQLite creates these files next to the database when it uses a write-ahead log or a
        // rollback journal. Finding one would mean the refused open had already begun to work on
        // the file.
        for (const char* companion : {"-wal", "-shm", "-journal"}) {
            auto side = dbFile();
            side += companion;
            EXPECT_FALSE(std::filesystem::exists(side)) << companion;
        }
    }
}

TEST_F(SaveDatabase, BadDocumentsAreReportedWithTheirPath) {
    { LevelEntityRepository create; }
    // The repository above was built only to create the table. The shared connection is closed
    // before the raw insert, and the next repository opens the file afresh.
    DBConnection::CloseConnection();
    // Four rows, four cases: text where a number belongs, no JSON at all, a number above the
    // 32-bit limit of 2147483647, and an object without the field. Only the last is readable.
    rawExec(dbFile(), R"(INSERT INTO "RegionLevel" (Id, Document) VALUES ('Caribe-1', '{"Stars":"tres"}'),
                         ('Caribe-2', 'no json'), ('Caribe-3', '{"Stars":9999999999}'), ('Caribe-4', '{}'))");
    LevelEntityRepository levels;
    try {
        levels.GetRegionLevel("Caribe-1");
        ADD_FAILURE() << "expected a DatabaseError";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("$.Stars: expected a 32-bit integer"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Caribe-1"), std::string::npos) << e.what();
    }
    EXPECT_THROW(levels.GetRegionLevel("Caribe-2"), DatabaseError);
    EXPECT_THROW(levels.GetRegionLevel("Caribe-3"), DatabaseError);
    EXPECT_EQ(levels.GetRegionLevel("Caribe-4")->Stars, 0) << "a field the document lacks reads as 0";
}

TEST_F(SaveDatabase, CloseConnectionLogsOnceAndALaterRepositoryOpensAgain) {
    LevelEntityRepository old;
    old.SaveRegionLevel({"Pacifico-1", 2});
    // Emptied here so that the count below covers just the two closes. The second close finds
    // nothing open and must stay silent.
    motor::Log::clear();
    DBConnection::CloseConnection();
    DBConnection::CloseConnection();
    const auto infos = capture.lines(LogSeverity::Plain);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_NE(infos[0].find("Database connection closed."), std::string::npos);
    EXPECT_THROW(old.GetRegionLevel("Pacifico-1"), DatabaseError) << "a handle of a closed database is dead";
    // A repository does not reconnect by itself. After a close, a new one has to be built, and it
    // finds the data saved through the old one.
    LevelEntityRepository fresh;
    EXPECT_EQ(fresh.GetRegionLevel("pacifico-1")->Stars, 2);
}

TEST_F(SaveDatabase, ConcurrentFirstUsesOpenTheFileOnce) {
    constexpr int kThreads = 8;
    // Sized before the threads start, so each thread writes only its own element and no lock is
    // needed. The joins below make those writes visible to this thread.
    std::vector<std::shared_ptr<DocumentStore>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) threads.emplace_back([&seen, i] { seen[i] = DBConnection::Database(); });
    for (auto& t : threads) t.join();
    for (const auto& db : seen) EXPECT_EQ(db, seen[0]);
    std::size_t opens = 0;
    // Equal pointers alone would not rule out a second open whose store was thrown away, so the
    // opens are also counted by their log line.
    for (const auto& e : capture.entries()) opens += e.text.find("Database path: ") != std::string::npos ? 1 : 0;
    EXPECT_EQ(opens, 1u);
}

TEST_F(SaveDatabase, TheStoreRefusesASaveWithADamagedPageBeforeAnyWrite) {
    {
        LevelEntityRepository levels;
        // Forty levels and a player make the file large enough to have a second page to damage,
        // which the size check below confirms.
        for (int i = 1; i <= 40; ++i) levels.SaveRegionLevel({LevelId("Centro_Oriente", i), i % 4});
        PlayerEntityRepository().SavePlayer({1, 12, 300});
    }
    DBConnection::CloseConnection();  // the last connection folds the log into the file
    std::string bytes = zampira_test::readFile(dbFile());
    ASSERT_GE(bytes.size(), 3u * 4096u);
    // With 4096-byte pages, bytes 4096 to 8191 are page 2. Page 1 with the file header stays
    // intact, so looking at the header alone would not reveal the damage.
    for (std::size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = '\x5A';  // page 2 is garbage now
    ASSERT_EQ(motor::writeFileAtomically(dbFile(), bytes), "");
    EXPECT_THROW(DocumentStore::Open(dbFile()), DatabaseError);
    EXPECT_EQ(zampira_test::readFile(dbFile()), bytes);
}
