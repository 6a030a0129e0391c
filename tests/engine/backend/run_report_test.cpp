/*
 * Checks what a run leaves behind: a report built from the captured log, the game clock and the
 * world, and JSON files written to disk. The fixture captures the log and gives each test its own
 * temporary folder, which the tests read back and then remove.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/backend/RunReport.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace motor;

namespace {
struct RunReportTest : ::testing::Test {
    // Declared before the world, so the capture is already running when the world is built and
    // outlives it.
    LogCapture log;
    World world;
    // The process id and test name keep tests running in parallel out of each other's folders. The
    // folder is not created here, so the writer has to do it.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("zampira-report-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { Time::reset(); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    nlohmann::json read(const std::filesystem::path& f) { return nlohmann::json::parse(std::ifstream(f)); }
};

TEST_F(RunReportTest, ListsEveryErrorAndWarningLine) {
    Log::plain("hello");
    Log::warning("no audio device: playing silently");
    Log::error("image \"sprites/x.svg\": file not found");
    Log::error("second");
    world.step(0.25);
    // The frame count is taken from the argument, not counted: one step was run and 42 is
    // reported. The game seconds come from that single step of 0.25.
    const auto r = runReport(world, 42);
    EXPECT_EQ(r["frames"], 42);
    EXPECT_DOUBLE_EQ(r["gameSeconds"].get<double>(), 0.25);
    EXPECT_EQ(r["errors"], (nlohmann::json{"image \"sprites/x.svg\": file not found", "second"}));
    EXPECT_EQ(r["warnings"], (nlohmann::json{"no audio device: playing silently"}));
    EXPECT_TRUE(r.contains("scene"));
}

TEST_F(RunReportTest, FilesAreWrittenWholeIntoNewFolders) {
    world.createObject("Mesa");
    ASSERT_TRUE(writeSceneDump(world, dir / "deep/dump.json"));
    const auto d = read(dir / "deep/dump.json");
    EXPECT_EQ(d["objects"][0]["name"], "Mesa");
    // The byte \xff is not valid UTF-8, and the JSON library's default dump throws on it. The
    // write must still succeed and leave a file that parses.
    EXPECT_EQ(writeJsonFile(dir / "r.json", nlohmann::json{{"a", "\xff broken"}}), "");
    EXPECT_TRUE(read(dir / "r.json").contains("a"));
}

TEST_F(RunReportTest, AnUnwritableDumpIsOneErrorNamingTheFile) {
    std::filesystem::create_directories(dir);
    // A regular file stands where the dump needs a folder, so its path cannot be created.
    std::ofstream(dir / "file") << "x";
    EXPECT_FALSE(writeSceneDump(world, dir / "file/dump.json"));
    ASSERT_EQ(log.lines(LogSeverity::Error).size(), 1u);
    EXPECT_NE(log.lines(LogSeverity::Error)[0].find("file/dump.json"), std::string::npos);
}
}  // namespace
