// A damaged save never stops the game: it is moved aside with its bytes kept, the last good
// backup takes its place (or a new save starts), and the player is told which.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "Infraestructure/Database/SaveRecovery.h"
#include "Infraestructure/Database/SaveStatus.h"
#include "Infraestructure/Database/level/LevelEntityRepository.h"
#include "Infraestructure/Database/player/PlayerEntityRepository.h"

using namespace Infraestructure::Database;
namespace fs = std::filesystem;

namespace {

// Every test here follows one path: build a save with known numbers, damage the closed file, then
// open it again through a repository and look at the data, the status and the files set aside.
struct SaveRecoveryTest : zampira_test::TempDataFolderTest {
    // A save with some progress, closed so its log is folded into the file.
    void makeSave(int stars, bool withBackup) {
        // With stars = 5 this writes 5 stars and 500 money, the numbers the restore test looks
        // for.
        PlayerEntityRepository().SavePlayer({1, stars, 100 * stars});
        LevelEntityRepository().SaveRegionLevel({"Caribe-1", 2});
        // The backup is taken between the two player writes. For stars = 5 it holds 5 stars while
        // the main file goes on to 9 stars and 999 money, so reading 5 afterwards proves the data
        // came from the backup.
        if (withBackup) WriteSaveBackup(*DBConnection::Database());
        PlayerEntityRepository().SavePlayer({1, stars + 4, 999});  // played on after the backup
        DBConnection::CloseConnection();
        // Clears what the opening above left behind, so a condition read later belongs to the
        // opening that follows the damage.
        SaveStatus::reset();
    }
    // Matches on the name alone, so a directory or a link that was set aside counts as well, while
    // companions with another extension do not. The order of a directory listing is unspecified:
    // sort before comparing several entries.
    std::vector<fs::path> damagedFiles() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("ZampiraDB.dañado-", 0) == 0 && e.path().extension() == ".db")
                out.push_back(e.path());
        return out;
    }
};

// The function is a plain pointer, so the lambdas in the list cannot capture anything and get all
// they need from the path.
struct Damage {
    const char* what;
    void (*apply)(const fs::path& save);
};

std::string bytesOf(const fs::path& f) { return zampira_test::readFile(f); }

// An ASSERT leaves only this helper, which must therefore return void; the calling test carries on
// after the failure is recorded.
void writeBytes(const fs::path& f, const std::string& bytes) { ASSERT_EQ(motor::writeFileAtomically(f, bytes), ""); }

const std::vector<Damage>& damages() {
    static const std::vector<Damage> list = {
        {"cut to half", [](const fs::path& s) { fs::resize_file(s, fs::file_size(s) / 2); }},
        {"cut to 4096 bytes", [](const fs::path& s) { fs::resize_file(s, 4096); }},
        {"garbage over the second page",
         [](const fs::path& s) {
             std::string b = bytesOf(s);
             // The first 4096 bytes, header included, stay intact, so the file still begins like a
             // real database. The check against b.size() keeps a shorter save from being written
             // past its end.
             for (std::size_t i = 4096; i < 8192 && i < b.size(); ++i) b[i] = static_cast<char>(i * 31);
             writeBytes(s, b);
         }},
        {"a foreign header", [](const fs::path& s) { writeBytes(s, "PK\x03\x04 not a save at all" + std::string(5000, 'x')); }},
        {"a directory in its place",
         [](const fs::path& s) {
             // The file has to go first: create_directory cannot make a directory under a name
             // that a file already holds.
             fs::remove(s);
             fs::create_directory(s);
         }},
        {"a dangling symlink",
         [](const fs::path& s) {
             fs::remove(s);
             // Nothing creates the target. fs::exists follows the link and answers false although
             // the name is taken, which sets this case apart from a save that is simply absent.
             fs::create_symlink(s.parent_path() / "nowhere.db", s);
         }},
    };
    return list;
}

}  // namespace

TEST_F(SaveRecoveryTest, ADamagedSaveIsSetAsideAndTheBackupRestored) {
    for (const auto& d : damages()) {
        SCOPED_TRACE(d.what);
        // The previous round leaves its connection open, so it is closed before its folder is
        // deleted. The next opening then starts on the new files.
        DBConnection::CloseConnection();
        fs::remove_all(dir);
        fs::create_directories(dir);
        makeSave(5, /*withBackup=*/true);
        d.apply(dbFile());
        // symlink_status does not follow links, so the dangling link and the directory both count
        // as not regular. Only a regular file has bytes to compare later.
        const bool regular = fs::is_regular_file(fs::symlink_status(dbFile()));
        const std::string damagedBytes = regular ? bytesOf(dbFile()) : "";

        PlayerEntityRepository players;  // opens the save: no exception
        const auto player = players.GetPlayer(1);
        ASSERT_TRUE(player);
        EXPECT_EQ(player->Stars, 5) << "the progress of the backup";
        EXPECT_EQ(player->Money, 500);
        // The level was stored as "Caribe-1" and is asked for as "caribe-1", so this also needs
        // the lookup to ignore case.
        EXPECT_EQ(LevelEntityRepository().GetRegionLevel("caribe-1")->Stars, 2);
        EXPECT_EQ(SaveStatus::current().condition, SaveCondition::Recovered);
        EXPECT_NE(
            SaveStatus::current().message.find("Tu partida guardada estaba dañada: se recuperó tu progreso del respaldo del "),
            std::string::npos)
            << SaveStatus::current().message;
        EXPECT_FALSE(SaveStatus::failed());

        const auto aside = damagedFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(SaveStatus::current().message.find(aside[0].filename().string()), std::string::npos);
        if (regular) {
            EXPECT_EQ(bytesOf(aside[0]), damagedBytes) << "the damaged bytes are kept as they were";
        }
        players.SavePlayer({1, 6, 600});  // and the restored save is written again
        // Closing forces the next read to open the file again, so the 6 stars must have reached
        // the disk and the reopened save must hold them.
        DBConnection::CloseConnection();
        EXPECT_EQ(PlayerEntityRepository().GetPlayer(1)->Stars, 6);
    }
}

TEST_F(SaveRecoveryTest, WithoutABackupANewSaveStartsAndThePlayerIsTold) {
    for (const auto& d : damages()) {
        SCOPED_TRACE(d.what);
        DBConnection::CloseConnection();
        fs::remove_all(dir);
        fs::create_directories(dir);
        makeSave(5, /*withBackup=*/false);
        d.apply(dbFile());
        PlayerEntityRepository players;
        // Neither the 5 stars nor the later 9 may survive here: opening a new save leaves it
        // without a player until one is saved.
        EXPECT_FALSE(players.GetPlayer(1)) << "a new save";
        EXPECT_EQ(SaveStatus::current().condition, SaveCondition::StartedAfresh);
        EXPECT_NE(SaveStatus::current().message.find("no había respaldo: empiezas una partida nueva"), std::string::npos);
        EXPECT_EQ(damagedFiles().size(), 1u);
        players.SavePlayer({1, 1, 10});
        DBConnection::CloseConnection();
        EXPECT_EQ(PlayerEntityRepository().GetPlayer(1)->Stars, 1);
    }
}

TEST_F(SaveRecoveryTest, ASecondDamageOnTheSameSecondNeverOverwritesTheFirst) {
    // The folder is not cleared between rounds, and they follow each other at once, so a name
    // built from the time to the second would come out the same twice.
    for (int round = 0; round < 2; ++round) {
        makeSave(3, false);
        writeBytes(dbFile(), "roto " + std::to_string(round));
        // Opening is what sets the damaged file aside, so the connection is requested for that
        // effect alone.
        DBConnection::Database();
        DBConnection::CloseConnection();
    }
    const auto aside = damagedFiles();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {bytesOf(aside[0]), bytesOf(aside[1])};
    // The listing may return the two files in either order; sorting makes the comparison
    // independent of it.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"roto 0", "roto 1"}));
}

TEST_F(SaveRecoveryTest, ADamagedBackupIsNotRestoredAndStaysAsItWas) {
    makeSave(5, true);
    // makeSave has already closed the connection, so both files are replaced while nothing holds
    // them open.
    writeBytes(dir / kBackupFileName, "tampoco sirve");
    writeBytes(dbFile(), "roto");
    PlayerEntityRepository players;
    EXPECT_FALSE(players.GetPlayer(1));
    EXPECT_EQ(SaveStatus::current().condition, SaveCondition::StartedAfresh);
    EXPECT_EQ(bytesOf(dir / kBackupFileName), "tampoco sirve");
}

TEST_F(SaveRecoveryTest, TheBackupIsAWholeSoundCopyWrittenUnderATemporaryName) {
    PlayerEntityRepository().SavePlayer({1, 7, 70});
    // The connection stays open and the player was written just before, so the copy must include
    // changes that may still be in the save's log.
    WriteSaveBackup(*DBConnection::Database());
    EXPECT_TRUE(fs::exists(dir / kBackupFileName));
    for (const char* leftover : {".nuevo", ".nuevo-journal", ".nuevo-wal"}) {
        fs::path f = dir / kBackupFileName;
        // The += operator appends to the file name itself, where / would have added another path
        // component.
        f += leftover;
        EXPECT_FALSE(fs::exists(f)) << leftover;
    }
    {  // read as a player's next start would: a sound file with a plain journal, made whole
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2((dir / kBackupFileName).c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        // A failed statement or an empty result gives an empty string, so the comparison fails
        // instead of the helper crashing. The text is copied before finalize because SQLite frees
        // the column's memory there.
        const auto answer = [&](const char* sql) {
            sqlite3_stmt* st = nullptr;
            std::string text;
            if (sqlite3_prepare_v2(raw, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
                text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            sqlite3_finalize(st);
            return text;
        };
        EXPECT_EQ(answer("PRAGMA integrity_check"), "ok");
        // Write-ahead mode is recorded in the database file, so a copy still using it would answer
        // "wal" here.
        EXPECT_EQ(answer("PRAGMA journal_mode"), "delete");
        EXPECT_EQ(answer("SELECT json_extract(Document, '$.Stars') FROM Player WHERE Id = 1"), "7") << "the save's log is in it";
        sqlite3_close(raw);
    }
    auto copy = DocumentStore::Open(dir / kBackupFileName);
    std::string doc;
    // If no record is found the callback leaves doc empty, and the check below fails.
    copy->Collection("Player", KeyKind::Integer).Find(std::int64_t{1}, [&](const DocumentKey&, std::string_view d) { doc = d; });
    EXPECT_NE(doc.find("\"Stars\":7"), std::string::npos) << doc;
}
