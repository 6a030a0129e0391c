/*
 * Checks the log from markup to disk: rendering colour tags, capturing lines, gathering them, and
 * writing them to the console and to a LogFile. The first tests feed markup or lines straight in
 * and read the result back. The rest use a fixture that points the process-wide DataFolder at a
 * fresh folder, append through a LogFile, and compare what has reached the disk before and after a
 * frame end, a flush, a close or the end of the process. Echo, gathering and the write-out delay
 * are global settings, so a test that changes them in this process must put them back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/RunReport.h"
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/core/LogMarkup.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"

using namespace motor;
namespace fs = std::filesystem;

namespace {
// Handed to each LogFile as the start of its error lines; the failed-open test expects the full
// path and ": " right after it.
const char* const kFailure = "[log] cannot write: ";

// The capture lives as long as the fixture, so errors that a LogFile reports during a test are
// recorded and can be counted, or shown to be absent.
struct LogFileTest : ::testing::Test {
    LogCapture capture;
    fs::path dir;
    void SetUp() override {
        // The process id and the test name keep tests running at the same time out of each other's
        // folders. Removing the folder first clears what an earlier run with the same id may have
        // left.
        dir = fs::temp_directory_path() / ("zampira-logfile-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        DataFolder::setPath(dir);
    }
    void TearDown() override {
        // The global path is reset before the folder goes, so it does not stay pointing at a
        // deleted place.
        DataFolder::reset();
        fs::remove_all(dir);
    }
    // Gives "(missing)" rather than an empty string when the file cannot be read, so a comparison
    // with "" proves that the file exists and holds nothing yet.
    std::string read(const fs::path& file) const {
        std::string text;
        return readTextFile(file, text) ? text : "(missing)";
    }
};
}  // namespace

TEST(LogMarkup, ColourTagsBecomeTerminalColoursOrPlainText) {
    struct Case {
        const char* markup;
        const char* plain;
        const char* terminal;
    };
    // In the first row #00FFFFFF becomes 0;255;255: the last pair, the alpha, has no place in a
    // terminal colour. The closing 39 returns to the terminal's default foreground, while 0 in the
    // unclosed row resets everything.
    const std::vector<Case> cases = {
        {"<color=#00FFFFFF>[12:00]</color> x", "[12:00] x", "\x1b[38;2;0;255;255m[12:00]\x1b[39m x"},
        {"<color=red>[ERROR]</color>", "[ERROR]", "\x1b[38;2;255;0;0m[ERROR]\x1b[39m"},
        {"<color=#FF00FF>[MesaUI]</color>", "[MesaUI]", "\x1b[38;2;255;0;255m[MesaUI]\x1b[39m"},
        {"<color=\"yellow\">a</color>", "a", "\x1b[38;2;255;255;0ma\x1b[39m"},
        // an inner colour gives the outer one back when it closes
        {"<color=red>a<color=white>b</color>c</color>", "abc",
         "\x1b[38;2;255;0;0ma\x1b[38;2;255;255;255mb\x1b[38;2;255;0;0mc\x1b[39m"},
        {"<b>fuerte</b> <i>suave</i>", "fuerte suave", "\x1b[1mfuerte\x1b[22m \x1b[3msuave\x1b[23m"},
        {"<size=20>grande</size>", "grande", "grande"},
        // a tag left open does not colour the next line
        {"<color=green>sin cerrar", "sin cerrar", "\x1b[38;2;0;128;0msin cerrar\x1b[0m"},
        // a colour that names nothing keeps the terminal's own
        {"<color=#XYZ>raro</color>", "raro", "\x1b[39mraro\x1b[39m"},
        // anything else between angle brackets is the message's own text
        {"expected the <svg> root element", "expected the <svg> root element", "expected the <svg> root element"},
        {"a < b and c > d", "a < b and c > d", "a < b and c > d"},
        {"</color> sobra", " sobra", " sobra"},
        {"<color=red", "<color=red", "<color=red"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plainText(c.markup), c.plain) << c.markup;
        // Starts empty for each row, so the comparison sees that row's output alone.
        std::string terminal;
        renderMarkup(c.markup, MarkupOutput::Terminal, terminal);
        EXPECT_EQ(terminal, c.terminal) << c.markup;
    }
}

// The same error is read twice: the report lists it without tags, and the capture returns it
// exactly as it was logged.
TEST(LogMarkup, TheRunReportHoldsPlainTextWhileTheCaptureKeepsTheMarkup) {
    LogCapture capture;
    World world;
    Log::warning("<color=yellow>[WARNING]</color> <color=white>¡Cuidado!</color>");
    Log::error("<color=red>[ERROR]</color> <color=white>roto</color>");
    const auto report = runReport(world, 0);
    EXPECT_EQ(report["warnings"], nlohmann::json::array({"[WARNING] ¡Cuidado!"}));
    EXPECT_EQ(report["errors"], nlohmann::json::array({"[ERROR] roto"}));
    EXPECT_EQ(capture.lines(LogSeverity::Error).at(0), "<color=red>[ERROR]</color> <color=white>roto</color>");
}

TEST(LogCaptureTexts, StayReadableAsTheCaptureGrowsPastItsBlocks) {
    LogCapture capture;
    const std::string longLine(200'000, 'x');  // longer than a block: kept on its own
    for (int i = 0; i < 5000; ++i) Log::plain("línea " + std::to_string(i));
    Log::plain(longLine);
    Log::plain("después");
    // Read only after all 5002 lines are in: 5000 short ones at 0 to 4999, the long one at 5000
    // and the last at 5001. The oldest text has then lived through all the growth.
    const auto& e = capture.entries();
    ASSERT_EQ(e.size(), 5002u);
    EXPECT_EQ(e[0].text, "línea 0");
    EXPECT_EQ(e[4999].text, "línea 4999");
    EXPECT_EQ(e[5000].text, longLine);
    EXPECT_EQ(e[5001].text, "después");
    // After a clear the capture fills from index 0 again, so the next line is the first entry.
    Log::clear();
    Log::plain("otra vez");
    EXPECT_EQ(capture.entries().at(0).text, "otra vez");
}

// The console's echo (where stderr is not a terminal) and the files wait together for the
// first frame end by which the oldest line has waited the delay; at the latest as many frames
// again as it had waited. An error line goes to the console at once, with every line before it.
TEST_F(LogFileTest, LinesWaitForAFrameEndAfterTheDelayAndAnErrorGoesOutAtOnce) {
    // A destructor restores the settings even when an ASSERT leaves the test early. Being declared
    // first, it runs last, after the file and the world are gone.
    struct Restore {
        ~Restore() {
            LogFile::setWriteOutDelay(LogFile::kWriteOutDelay);
            Log::resetEchoGathered();
            Log::setEcho(false);
        }
    } restore;
    LogFile file("test_log.txt", kFailure);
    World world;
    Log::setEcho(true);
    Log::setEchoGathered(true);
    LogFile::setWriteOutDelay(std::chrono::hours(1));
    // Returns just what the body wrote to stderr. An ASSERT inside a body returns from that lambda
    // only, so the capture is still ended and read.
    const auto stderrDuring = [](const auto& body) {
        ::testing::internal::CaptureStderr();
        body();
        return ::testing::internal::GetCapturedStderr();
    };
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) world.step(1.0 / 60.0);
    };
    EXPECT_EQ(stderrDuring([&] {
                  ASSERT_TRUE(file.append("uno\n"));
                  Log::plain("uno");
                  Log::warning("dos");
                  frames(40);
              }),
              "")
        << "gathered while the delay lasts";
    // Empty, not "(missing)": the append has opened the file, but its line is still held in
    // memory.
    EXPECT_EQ(read(dir / "test_log.txt"), "");
    // The error pushes the two waiting lines out ahead of itself, so the console keeps the order
    // in which they were logged.
    EXPECT_EQ(stderrDuring([&] { Log::error("roto"); }), "uno\n[warning] dos\n[error] roto\n");
    EXPECT_EQ(read(dir / "test_log.txt"), "") << "the engine's errors are the console's";

    // "uno" has waited 40 frames for the file, so the next look at the clock may be up to 40
    // frames away. That is why the next step runs 40 frames, while "cuatro", which starts a new
    // wait, needs one.
    LogFile::setWriteOutDelay(std::chrono::nanoseconds(0));
    EXPECT_EQ(stderrDuring([&] {
                  ASSERT_TRUE(file.append("tres\n"));
                  Log::plain("tres");
                  frames(40);
              }),
              "tres\n");
    // "uno" reaches the file only now, though the console already had it from the error; that is
    // why the console shows "tres" alone.
    EXPECT_EQ(read(dir / "test_log.txt"), "uno\ntres\n");
    EXPECT_EQ(stderrDuring([&] {
                  ASSERT_TRUE(file.append("cuatro\n"));
                  Log::plain("cuatro");
                  frames(1);
              }),
              "cuatro\n")
        << "a new line that waited the delay goes at the next frame end";
    EXPECT_EQ(read(dir / "test_log.txt"), "uno\ntres\ncuatro\n");
    // Written out by hand, as anything about to write to stderr itself does first.
    EXPECT_EQ(stderrDuring([&] {
                  // With an hour's delay and no frame stepped, only the explicit flush can bring
                  // the line out.
                  LogFile::setWriteOutDelay(std::chrono::hours(1));
                  Log::plain("cinco");
                  Log::flushConsole();
              }),
              "cinco\n");
}

TEST_F(LogFileTest, ALongFrameWritesOutOnceItHasGatheredEnough) {
    LogFile file("test_log.txt", kFailure);
    const std::string line(1000, 'a');
    // Stops at the first total of 1000-byte lines that reaches kGatherBytes. The size check below
    // therefore holds only if the last append wrote out everything gathered, with no flush or
    // frame.
    for (std::size_t i = 0; i * line.size() < LogFile::kGatherBytes; ++i) ASSERT_TRUE(file.append(line));
    EXPECT_GE(fs::file_size(dir / "test_log.txt"), LogFile::kGatherBytes) << "no frame end needed";
}

TEST_F(LogFileTest, AnOlderFileIsExtendedNeverTruncated) {
    ASSERT_EQ(appendTextToFile(dir / "test_log.txt", "de la partida anterior\n"), "");
    LogFile file("test_log.txt", kFailure);
    ASSERT_TRUE(file.append("nueva\n"));
    // Nothing was flushed and no frame ended, so it is the close that writes the waiting line.
    file.close();
    EXPECT_EQ(read(dir / "test_log.txt"), "de la partida anterior\nnueva\n");
}

TEST_F(LogFileTest, PastItsLimitTheFileIsRenamedWholeAndANewOneStarts) {
    LogFile file("test_log.txt", kFailure);
    file.setRotateBytes(10);
    EXPECT_EQ(file.olderPath(), dir / "test_log.1.txt");
    ASSERT_TRUE(file.append("12345\n"));
    file.flush();  // 6 bytes: under the limit
    EXPECT_FALSE(fs::exists(dir / "test_log.1.txt"));
    ASSERT_TRUE(file.append("678901\n"));
    file.flush();  // 13 bytes: past it
    EXPECT_EQ(read(dir / "test_log.1.txt"), "12345\n678901\n") << "the whole file, as it was";
    // The rename leaves no current file behind; the next append creates it.
    EXPECT_FALSE(fs::exists(dir / "test_log.txt"));
    ASSERT_TRUE(file.append("otra\n"));
    file.flush();
    EXPECT_EQ(read(dir / "test_log.txt"), "otra\n") << "a new file";
    // These 12 bytes (the accented letter takes two) follow the 5 of "otra", and 17 is past the
    // limit of 10, so a second rename replaces the older file.
    ASSERT_TRUE(file.append("y otra más\n"));
    file.flush();
    EXPECT_EQ(read(dir / "test_log.1.txt"), "otra\ny otra más\n") << "the older one is replaced";
    EXPECT_FALSE(fs::exists(dir / "test_log.txt"));
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedIsOneErrorPerLineAndTriedAgain) {
    LogFile file("test_log.txt", kFailure);
    // Set after the LogFile was made, yet its errors name this folder: the path is worked out when
    // appending, not when constructing.
    DataFolder::setPath(dir / "no-existe");
    EXPECT_FALSE(file.append("uno\n"));
    EXPECT_FALSE(file.append("dos\n"));
    const auto errors = capture.lines(LogSeverity::Error);
    ASSERT_EQ(errors.size(), 2u);
    // A search with rfind from position 0 can match only at the start, so this is a prefix test;
    // the reason after the last ": " is left open.
    EXPECT_EQ(errors[0].rfind(std::string(kFailure) + (dir / "no-existe" / "test_log.txt").string() + ": ", 0), 0u) << errors[0];
    fs::create_directories(dir / "no-existe");
    EXPECT_TRUE(file.append("tres\n"));
    file.flush();
    // Only the third line is there: a line whose append failed is lost, not kept for a later try.
    EXPECT_EQ(read(dir / "no-existe" / "test_log.txt"), "tres\n");
}

TEST_F(LogFileTest, ANewDataFolderGetsItsOwnFile) {
    LogFile file("test_log.txt", kFailure);
    ASSERT_TRUE(file.append("en la primera\n"));
    fs::create_directories(dir / "otra");
    DataFolder::setPath(dir / "otra");
    ASSERT_TRUE(file.append("en la segunda\n"));
    file.flush();
    // The first line was still waiting when the folder changed, and it must go to the file it was
    // appended for, not to the new one.
    EXPECT_EQ(read(dir / "test_log.txt"), "en la primera\n");
    EXPECT_EQ(read(dir / "otra" / "test_log.txt"), "en la segunda\n");
}

using LogFileDeathTest = LogFileTest;

// Whatever ends the program, the lines gathered up to it reach the file and the console.
TEST_F(LogFileDeathTest, ExitTerminateAndACrashWriteOutWhatWasGathered) {
    // One way for the process to end; the function must not return, since the death test expects
    // the child to die inside it.
    struct Ending {
        const char* what;
        void (*end)();
        bool exits;  // with code 0, rather than by a signal
    };
    const std::vector<Ending> endings = {
        {"salir", [] { std::exit(0); }, true},
        {"una excepción sin atrapar", [] { std::terminate(); }, false},
        {"abortar", [] { std::abort(); }, false},
        {"un puntero roto", [] { *static_cast<volatile int*>(nullptr) = 1; }, false},
        {"una señal", [] { std::raise(SIGBUS); }, false},
    };
    std::string expected;
    for (const Ending& e : endings) {
        const std::string line = std::string("antes de ") + e.what;
        // Runs only in the child process of the death test, so the static file pointer starts
        // unset for each ending and the parent's settings stay untouched.
        const auto body = [&] {
            // Never destroyed, as the game's is: only the way out writes it out.
            static LogFile* file = new LogFile("test_log.txt", kFailure);
            file->append(line + "\n");
            Log::setEcho(true);
            Log::setEchoGathered(true);
            Log::plain("la consola " + line);
            e.end();
        };
        // A plain exit must leave exactly one line on stderr, hence the anchors. The other endings
        // may print text of their own, so there the line only has to appear.
        if (e.exits)
            EXPECT_EXIT(body(), ::testing::ExitedWithCode(0), "^la consola " + line + "\n$") << e.what;
        else
            EXPECT_DEATH(body(), "la consola " + line) << e.what;
        // Every child appends to the same file, so the expected text grows by one line per ending;
        // the third ending is checked against three lines.
        expected += line + "\n";
        EXPECT_EQ(read(dir / "test_log.txt"), expected) << e.what;
    }
}
