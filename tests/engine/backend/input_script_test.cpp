#include <gtest/gtest.h>

#include "engine/backend/InputScript.h"
#include "engine/support/TestComponents.h"

using namespace motor;
using Json = nlohmann::json;

namespace {
struct InputScriptTest : ::testing::Test {
    InputScript script;
    std::vector<std::string> errors;
    void SetUp() override { enginetest::registerTestTypes(); }
    bool parse(const char* text, bool screenshots = true) {
        return parseInputScript(Json::parse(text), "run.json", InputScriptRules{screenshots}, script, errors);
    }
};

TEST_F(InputScriptTest, SplitsInputFromWhatTheRunSaves) {
    ASSERT_TRUE(parse(R"([
        {"at": 4.0, "screenshot": "shot.png"},
        {"at": 1.0, "tap": [100, 200.5]},
        {"at": 1.5, "tap": {"component": "Receiver", "index": 2}},
        {"at": 2.0, "drag": {"from": {"name": "A"}, "to": "Mesa/Plato0", "seconds": 0.5}},
        {"at": 3.0, "dump": "state.json"}
    ])")) << ::testing::PrintToString(errors);
    ASSERT_EQ(script.input.size(), 3u);
    EXPECT_EQ(script.input[0].target.kind, InputTarget::Kind::ScreenPoint);
    EXPECT_EQ(script.input[1].target.index, 2);
    EXPECT_EQ(script.input[2].action, InputStep::Action::Drag);
    ASSERT_EQ(script.outputs.size(), 2u);
    // By time: the dump at 3 s before the screenshot at 4 s.
    EXPECT_EQ(script.outputs[0].kind, OutputStep::Kind::Dump);
    EXPECT_EQ(script.outputs[0].file, "state.json");
    EXPECT_EQ(script.outputs[0].index, 4u);
    EXPECT_EQ(script.outputs[1].kind, OutputStep::Kind::Screenshot);
}

TEST_F(InputScriptTest, EveryBadStepIsRefusedWithItsIndexAndReason) {
    struct Case {
        const char* step;
        const char* reason;
    };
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
    };
    for (const auto& c : cases) {
        errors.clear();
        const std::string text = std::string(R"([{"at": 0, "tap": [1, 1]}, )") + c.step + "]";
        EXPECT_FALSE(parse(text.c_str())) << c.step;
        ASSERT_EQ(errors.size(), 1u) << c.step;
        EXPECT_EQ(errors[0].rfind("run.json: step 1: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    }
}

TEST_F(InputScriptTest, AllProblemsAreListedAtOnce) {
    EXPECT_FALSE(parse(R"([{"at": 1}, {"at": 1, "tap": [1, 2]}, {"at": 2, "tap": {}}])"));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("step 0"), std::string::npos);
    EXPECT_NE(errors[1].find("step 2"), std::string::npos);
}

TEST_F(InputScriptTest, ScreenshotsNeedAWindow) {
    EXPECT_FALSE(parse(R"([{"at": 1, "screenshot": "a.png"}])", false));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("window"), std::string::npos);
}

TEST_F(InputScriptTest, TheScriptMustBeAReadableArray) {
    EXPECT_FALSE(parse(R"({"at": 1, "tap": [1, 2]})"));
    EXPECT_NE(errors.at(0).find("expected a JSON array"), std::string::npos);
    errors.clear();
    EXPECT_FALSE(loadInputScript("/nonexistent/run.json", {}, script, errors));
    EXPECT_NE(errors.at(0).find("/nonexistent/run.json"), std::string::npos);
}
}  // namespace
