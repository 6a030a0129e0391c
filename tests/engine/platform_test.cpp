/*
 * Checks the stored preferences, the file helpers, the seeded random range and the frame clock.
 * All of these but the file helpers keep global state, so each test first sets its own starting
 * point: a fresh data folder with reloaded preferences, a seed, or a clock reset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace fs = std::filesystem;
using namespace motor;

namespace {
// Preferences are held in memory, so they are reloaded after each change of folder; otherwise
// values from one test would show up in the next. The folder is removed but not created, so a test
// that writes into it by hand calls ensureExists first.
struct TempDataFolder : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("zampira-test-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        DataFolder::setPath(dir);
        Prefs::reload();
    }
    void TearDown() override {
        DataFolder::reset();
        Prefs::reload();
        fs::remove_all(dir);
    }
};
}  // namespace

TEST_F(TempDataFolder, PrefsSurviveARestart) {
    EXPECT_FLOAT_EQ(Prefs::getFloat("Volume", 0.75f), 0.75f);
    Prefs::setFloat("Volume", 0.3f);
    ASSERT_TRUE(Prefs::save());
    Prefs::reload();  // as if the game started again
    // The fallback of 0.75 differs from the stored 0.3, so the result can only come from the file.
    EXPECT_FLOAT_EQ(Prefs::getFloat("Volume", 0.75f), 0.3f);
    // No temporary file may be left beside the real one after a save.
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
}

// Each volume slider stores its value as it starts: the file is written only when what it
// would hold differs from what it holds. Before each step the file gets a trailing space by
// hand, which only a write by the game takes away.
TEST_F(TempDataFolder, PrefsAreWrittenOnlyWhenTheFileWouldChange) {
    ASSERT_TRUE(DataFolder::ensureExists());
    const auto file = dir / "prefs.json";
    ASSERT_EQ(writeFileAtomically(file, "{\"Volume\":0.5,\"VolumeMusica\":1}"), "");
    const auto text = [&] {
        std::string t;
        return readTextFile(file, t) ? t : std::string();
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        bool rewritten;
    };
    // The steps build on each other: each starts from the file and the values the one before it
    // left. When the file is gone, saving must write it again even though no value changed.
    const std::vector<Step> steps = {
        {"the same value stored again", [] { Prefs::setFloat("Volume", 0.5f); }, false},
        {"a value read from the file stored again", [] { Prefs::setFloat("VolumeMusica", 1.f); }, false},
        {"another value", [] { Prefs::setFloat("Volume", 0.25f); }, true},
        {"a new key", [] { Prefs::setFloat("VolumeEfectos", 0.f); }, true},
        {"nothing changed since the game wrote it", [] {}, false},
        {"the file gone", [&] { fs::remove(file); }, true},
        {"read again from the file", [] { Prefs::reload(); }, false},
    };
    for (const auto& step : steps) {
        // A trailing space is valid JSON whitespace, so the marker changes the bytes of the file
        // but none of its values.
        ASSERT_EQ(writeFileAtomically(file, text() + " "), "") << step.what;
        step.change();
        ASSERT_TRUE(Prefs::save()) << step.what;
        const std::string now = text();
        // Must stop the test here, since back() on an empty string is undefined.
        ASSERT_FALSE(now.empty()) << step.what;
        EXPECT_EQ(now.back() != ' ', step.rewritten) << step.what << ": " << now;
    }
    Prefs::reload();
    EXPECT_FLOAT_EQ(Prefs::getFloat("Volume", 0.75f), 0.25f);
    EXPECT_FLOAT_EQ(Prefs::getFloat("VolumeEfectos", 0.75f), 0.f);
}

TEST_F(TempDataFolder, AppendExtendsAndNeverTruncates) {
    ASSERT_TRUE(DataFolder::ensureExists());
    const auto f = dir / "a.txt";
    EXPECT_EQ(appendTextToFile(f, "uno\n"), "");
    EXPECT_EQ(appendTextToFile(f, "dos\n"), "");
    std::string text;
    ASSERT_TRUE(readTextFile(f, text));
    EXPECT_EQ(text, "uno\ndos\n");
    // Appending does not create a missing folder; it returns a non-empty error text, where ""
    // means success.
    EXPECT_NE(appendTextToFile(dir / "missing" / "b.txt", "x"), "");
}

TEST(RandomRange, SameSeedSameSequenceAndStaysInRange) {
    Random::seed(42);
    std::vector<int> a;
    for (int i = 0; i < 200; ++i) a.push_back(Random::range(-3, 4));
    Random::seed(42);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(Random::range(-3, 4), a[i]);
    // The lower bound is included and the upper is not: -3 to 3 here. An empty range such as (5,
    // 5) returns its bound.
    for (int v : a) EXPECT_TRUE(v >= -3 && v < 4);
    EXPECT_EQ(Random::range(5, 5), 5);
}

TEST(FrameTime, ClampsLongFramesAndScales) {
    Time::reset();
    // A two-second frame counts as a third of a second, on the unscaled clock too. The 0.1 s at
    // scale 0 then moves only the unscaled clock, to about 0.433.
    Time::advance(2.0);
    EXPECT_DOUBLE_EQ(Time::deltaTimeExact(), 1.0 / 3.0);
    Time::setTimeScale(0.f);
    Time::advance(0.1);
    EXPECT_EQ(Time::deltaTime(), 0.f);
    EXPECT_DOUBLE_EQ(Time::time(), 1.0 / 3.0);
    EXPECT_NEAR(Time::unscaledTime(), 1.0 / 3.0 + 0.1, 1e-12);
    // The reset also undoes the scale of 0, or the 30 frames below would not add up to half a
    // second.
    Time::reset();
    for (int i = 0; i < 30; ++i) Time::advance(1.0 / 60.0);
    EXPECT_NEAR(Time::time(), 0.5, kTimeEpsilon);
}
