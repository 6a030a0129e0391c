/*
 * Checks the reading of input scripts: JSON text goes in, and out come the player's input steps,
 * the run's own output steps and, for a recording, the settings it was made with. Bad scripts must
 * be refused with messages that name the step and the reason. The last test compares recorded
 * settings with those of the current run and pins the wording of the warning. The tests share one
 * fixture whose script and error list are filled by the parser, so loops clear the errors before
 * parsing again.
 */
#include <gtest/gtest.h>

#include "engine/backend/InputScript.h"
#include "engine/support/TestComponents.h"

using namespace motor;

namespace {
// Component targets are checked against the known type names during parsing, so the test types are
// registered before a test parses anything.
struct InputScriptTest : ::testing::Test {
    InputScript script;
    std::vector<std::string> errors;
    void SetUp() override { enginetest::registerTestTypes(); }
    // The text must be well-formed JSON, since Json::parse throws otherwise and the script parser
    // is never reached. The flag stands for a run with a window: it governs resizes as well as
    // screenshots.
    bool parse(const char* text, bool screenshots = true) {
        return parseInputScript(Json::parse(text), "run.json", InputScriptRules{screenshots}, script, errors);
    }
};

// Taps and drags go to input, dumps and screenshots to outputs, so a step's place in its list says
// nothing about its place in the file.
TEST_F(InputScriptTest, SplitsInputFromWhatTheRunSaves) {
    ASSERT_TRUE(parse(R"([
        {"at": 4.0, "screenshot": "shot.png"},
        {"at": 1.0, "tap": [100, 200.5]},
        {"at": 1.5, "tap": {"component": "Receiver", "index": 2}},
        {"at": 2.0, "drag": {"from": {"name": "A"}, "to": "Mesa/Plato0", "seconds": 0.5}},
        {"at": 3.0, "dump": "state.json"}
    ])"))
        << ::testing::PrintToString(errors);
    ASSERT_EQ(script.input.size(), 3u);
    EXPECT_EQ(script.input[0].target.kind, InputTarget::Kind::ScreenPoint);
    EXPECT_EQ(script.input[1].target.index, 2);
    EXPECT_EQ(script.input[2].action, InputStep::Action::Drag);
    ASSERT_EQ(script.outputs.size(), 2u);
    // By time: the dump at 3 s before the screenshot at 4 s.
    EXPECT_EQ(script.outputs[0].kind, OutputStep::Kind::Dump);
    EXPECT_EQ(script.outputs[0].file, "state.json");
    // The index is the zero-based position in the script as written, kept through the split and
    // the sort: the dump is the fifth step, hence 4, though it comes first in outputs.
    EXPECT_EQ(script.outputs[0].index, 4u);
    EXPECT_EQ(script.outputs[1].kind, OutputStep::Kind::Screenshot);
}

TEST_F(InputScriptTest, EveryBadStepIsRefusedWithItsIndexAndReason) {
    struct Case {
        const char* step;
        const char* reason;
    };
    // Each step has a single fault, so exactly one error is expected. The resize cases cover a
    // short list, a zero side, a side that is too large, a fraction and a string; the last one is
    // a valid resize refused for sharing its step with a dump.
    const Case cases[] = {
        {R"(5)", "expected an object"},
        {R"({"tap": [1, 2]})", "\"at\""},
        {R"({"at": -1, "tap": [1, 2]})", "\"at\""},
        {R"({"at": -1, "dump": "x.json"})", "\"at\""},
        {R"({"dump": "x.json"})", "\"at\""},
        {R"({"at": 1})", "no action"},
        {R"({"at": 1, "dump": "a.json", "screenshot": "b.png"})", "one action"},
        {R"({"at": 1, "tap": [1, 2], "drag": {}})", "one action"},
        {R"({"at": 1, "click": [1, 2]})", "unknown key \"click\""},
        {R"({"at": 1, "tap": [1]})", "tap: expected a target"},
        {R"({"at": 1, "tap": ""})", "tap: expected a target"},
        {R"({"at": 1, "tap": {"component": "NoSuchType"}})", "unknown component type \"NoSuchType\""},
        {R"({"at": 1, "drag": {"from": [1, 2], "to": {"component": "Nope"}}})", "drag to: unknown component type"},
        {R"({"at": 1, "tap": {"component": "Receiver", "index": -1}})", "index"},
        {R"({"at": 1, "drag": {"from": [1, 2]}})", "drag"},
        {R"({"at": 1, "drag": {"from": [1, 2], "to": [3, 4], "seconds": -2}})", "seconds"},
        {R"({"at": 1, "dump": ""})", "\"dump\" expects a file name"},
        {R"({"at": 1, "screenshot": 3})", "\"screenshot\" expects a file name"},
        {R"({"at": 1, "resize": [800]})", "\"resize\" expects [width, height]"},
        {R"({"at": 1, "resize": [0, 480]})", "\"resize\" expects [width, height]"},
        {R"({"at": 1, "resize": [800, 20000]})", "\"resize\" expects [width, height]"},
        {R"({"at": 1, "resize": [800.5, 480]})", "\"resize\" expects [width, height]"},
        {R"({"at": 1, "resize": "800x480"})", "\"resize\" expects [width, height]"},
        {R"({"at": 1, "resize": [800, 480], "dump": "a.json"})", "one action"},
    };
    for (const auto& c : cases) {
        errors.clear();
        // A good step goes in front so that the bad one is number 1; an index stuck at 0 would be
        // caught.
        const std::string text = std::string(R"([{"at": 0, "tap": [1, 1]}, )") + c.step + "]";
        EXPECT_FALSE(parse(text.c_str())) << c.step;
        ASSERT_EQ(errors.size(), 1u) << c.step;
        // rfind with start position 0 matches at the beginning or not at all, so this asks that
        // the message starts with the file and step.
        EXPECT_EQ(errors[0].rfind("run.json: step 1: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    }
}

// Parsing goes on after a bad step: step 0 has no action, step 1 is good and step 2 has an empty
// target, which gives two errors in file order.
TEST_F(InputScriptTest, AllProblemsAreListedAtOnce) {
    EXPECT_FALSE(parse(R"([{"at": 1}, {"at": 1, "tap": [1, 2]}, {"at": 2, "tap": {}}])"));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("step 0"), std::string::npos);
    EXPECT_NE(errors[1].find("step 2"), std::string::npos);
}

TEST_F(InputScriptTest, ScreenshotsAndResizesNeedAWindow) {
    // Both steps are valid in themselves, so the refusal comes from the rule passed as false.
    for (const char* step : {R"([{"at": 1, "screenshot": "a.png"}])", R"([{"at": 1, "resize": [800, 480]}])"}) {
        errors.clear();
        EXPECT_FALSE(parse(step, false)) << step;
        ASSERT_EQ(errors.size(), 1u) << step;
        EXPECT_NE(errors[0].find("window"), std::string::npos) << errors[0];
    }
}

// A resize is an output step, ordered by time with the others. Steps with equal times keep their
// file order: the resize and the dump at 1 s stay in that sequence, and the dump at 2 s moves from
// first to last. Swapping the two at 1 s would dump the state before the new size applies.
TEST_F(InputScriptTest, AResizeIsCarriedOutInItsPlaceAmongTheRunsOwnSteps) {
    ASSERT_TRUE(parse(R"([
        {"at": 2.0, "dump": "after.json"},
        {"at": 1.0, "resize": [1080, 2400]},
        {"at": 1.0, "dump": "same_frame.json"}
    ])"))
        << ::testing::PrintToString(errors);
    ASSERT_EQ(script.outputs.size(), 3u);
    EXPECT_EQ(script.outputs[0].kind, OutputStep::Kind::Resize);
    EXPECT_EQ(script.outputs[0].size, (std::array<int, 2>{1080, 2400}));
    EXPECT_EQ(script.outputs[1].file, "same_frame.json");
    EXPECT_EQ(script.outputs[2].file, "after.json");
}

TEST_F(InputScriptTest, TheScriptMustBeAReadableArray) {
    EXPECT_FALSE(parse(R"({"at": 1, "tap": [1, 2]})"));
    // at() throws if no error was reported, so the test fails cleanly where an index into an empty
    // vector would be undefined behaviour.
    EXPECT_NE(errors.at(0).find("expected a JSON array"), std::string::npos);
    errors.clear();
    EXPECT_FALSE(loadInputScript("/nonexistent/run.json", {}, script, errors));
    EXPECT_NE(errors.at(0).find("/nonexistent/run.json"), std::string::npos);
}
}  // namespace

namespace {
// A recording is an object holding madeWith and steps, where a handwritten script may be a bare
// array.
TEST_F(InputScriptTest, ARecordedScriptCarriesWhatItWasMadeWith) {
    ASSERT_TRUE(parse(R"({"madeWith": {"seed": 7, "step": 0.02, "scene": "Caribe", "level": 3, "screen": [1920, 1080]},
                          "steps": [{"at": 1.0, "tap": "Mesa/Plato0", "hold": 0.25}]})"))
        << ::testing::PrintToString(errors);
    // An assertion that stops the test, because the optional is dereferenced in the lines below.
    ASSERT_TRUE(script.madeWith);
    EXPECT_EQ(script.madeWith->seed, 7u);
    EXPECT_EQ(script.madeWith->step, 0.02);
    EXPECT_EQ(script.madeWith->scene, "Caribe");
    EXPECT_EQ(script.madeWith->level, 3);
    EXPECT_EQ(script.madeWith->screen, (std::array<int, 2>{1920, 1080}));
    ASSERT_EQ(script.input.size(), 1u);
    // A tap's hold is stored in the step's seconds field.
    EXPECT_EQ(script.input[0].seconds, 0.25);
    // Written and read back, the settings are the same.
    ScriptSettings back;
    InputScript again;
    // The settings are under test here, so an empty list of steps is enough. It also shows that a
    // script without steps is accepted.
    ASSERT_TRUE(parseInputScript(Json{{"madeWith", settingsJson(*script.madeWith)}, {"steps", Json::array()}}, "again.json", {},
                                 again, errors));
    EXPECT_EQ(settingsDifference(*script.madeWith, *again.madeWith), "");
}

TEST_F(InputScriptTest, BrokenSettingsOrHoldsAreRefused) {
    struct Case {
        const char* doc;
        const char* reason;
    };
    // Unknown keys are refused at both levels, inside madeWith and beside it. A hold belongs to a
    // tap alone: on a drag it counts as an unknown key, even with a valid value.
    const Case cases[] = {
        {R"({"madeWith": {"seed": -1}, "steps": []})", "madeWith: expected \"seed\""},
        {R"({"madeWith": {"step": 0}, "steps": []})", "madeWith: expected \"step\""},
        {R"({"madeWith": {"level": "tres"}, "steps": []})", "madeWith: expected \"level\""},
        {R"({"madeWith": {"screen": [0, 5]}, "steps": []})", "madeWith: expected \"screen\""},
        {R"({"madeWith": {"colour": 1}, "steps": []})", "unknown key \"colour\""},
        {R"({"madeWith": {}, "steps": [], "extra": 1})", "unknown key \"extra\""},
        {R"({"madeWith": {}})", "expected a JSON array"},
        {R"([{"at": 1, "tap": [1, 2], "hold": -1}])", "\"hold\""},
        {R"([{"at": 1, "drag": {"from": [1, 2], "to": [3, 4]}, "hold": 1}])", "unknown key \"hold\""},
    };
    for (const auto& c : cases) {
        errors.clear();
        EXPECT_FALSE(parse(c.doc)) << c.doc;
        ASSERT_FALSE(errors.empty()) << c.doc;
        // Just the first message is checked, without fixing how many there are; the assertion
        // above keeps the index valid.
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << c.doc << " -> " << errors[0];
    }
}

TEST_F(InputScriptTest, OtherSettingsAreNamedOnOneLine) {
    ScriptSettings made;
    made.seed = 7;
    made.step = 1.0 / 60.0;
    made.scene = "Caribe";
    made.level = 3;
    made.screen = std::array<int, 2>{1920, 1080};
    struct Case {
        const char* label;
        void (*change)(ScriptSettings&);
        const char* line;  // empty: the same
    };
    // Settings that agree are left out of the line, and the rest appear as command-line flags. A
    // missing seed is reported as (none), but a missing screen is not compared. The step has a
    // tolerance: 0.016666666667 differs from 1/60 by about 3e-13 and counts as the same.
    const Case cases[] = {
        {"the same", [](ScriptSettings&) {}, ""},
        {"the step written with fewer digits", [](ScriptSettings& s) { s.step = 0.016666666667; }, ""},
        {"no screen to compare", [](ScriptSettings& s) { s.screen.reset(); }, ""},
        {"another seed", [](ScriptSettings& s) { s.seed = 8; },
         "the input script was recorded with --seed 7, this run has --seed 8; playing it anyway"},
        {"no seed", [](ScriptSettings& s) { s.seed.reset(); },
         "the input script was recorded with --seed 7, this run has --seed (none); playing it anyway"},
        {"step, scene and level",
         [](ScriptSettings& s) {
             s.step = 0.02;
             s.scene = "Pacifico";
             s.level = 1;
         },
         "the input script was recorded with --step 0.0166667 --scene Caribe --level 3, this run has --step 0.02 "
         "--scene Pacifico --level 1; playing it anyway"},
        {"another screen",
         [](ScriptSettings& s) {
             s.screen = std::array<int, 2>{1280, 720};
         },
         "the input script was recorded with --size 1920x1080, this run has --size 1280x720; playing it anyway"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that one case's change doesn't carry over into the next.
        ScriptSettings now = made;
        c.change(now);
        EXPECT_EQ(settingsDifference(made, now), c.line) << c.label;
    }
}
}  // namespace
