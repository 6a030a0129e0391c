#include <gtest/gtest.h>

#include "engine/backend/InputScript.h"
#include "engine/support/TestComponents.h"

using namespace motor;
using Json = nlohmann::json;

namespace {
struct InputScriptTest : ::testing::Test {
    std::vector<ScriptStep> steps;
    std::vector<std::string> errors;
    void SetUp() override { enginetest::registerTestTypes(); }
    bool parse(const char* text, bool screenshots = true) {
        return parseInputScript(Json::parse(text), "run.json", InputScriptRules{screenshots}, steps, errors);
    }
};

TEST_F(InputScriptTest, ReadsEveryActionAndTargetForm) {
    ASSERT_TRUE(parse(R"([
        {"at": 4.0, "screenshot": "shot.png"},
        {"at": 1.0, "tap": [100, 200.5]},
        {"at": 1.0, "tap": "Mesa/Plato0"},
        {"at": 1.5, "tap": {"name": "Basura"}},
        {"at": 1.5, "tap": {"component": "Receiver", "index": 2}},
        {"at": 2.0, "drag": {"from": {"component": "Receiver"}, "to": [5, 6], "seconds": 0.5}},
        {"at": 3.0, "dump": "state.json"},
        {"at": 0, "drag": {"from": "A", "to": "B"}}
    ])")) << ::testing::PrintToString(errors);
    ASSERT_EQ(steps.size(), 8u);
    // Sorted by time, ties in script order.
    EXPECT_EQ(steps[0].index, 7u);
    EXPECT_DOUBLE_EQ(steps[0].seconds, InputScriptRules::kDefaultDragSeconds);
    EXPECT_EQ(steps[1].target.kind, ScriptTarget::Kind::Point);
    EXPECT_EQ(steps[1].target.point, (Vec2{100.f, 200.5f}));
    EXPECT_EQ(steps[2].target.kind, ScriptTarget::Kind::Path);
    EXPECT_EQ(steps[2].target.text, "Mesa/Plato0");
    EXPECT_EQ(steps[3].target.kind, ScriptTarget::Kind::Name);
    EXPECT_EQ(steps[4].target.kind, ScriptTarget::Kind::Component);
    EXPECT_EQ(steps[4].target.index, 2);
    EXPECT_EQ(steps[5].action, ScriptStep::Action::Drag);
    EXPECT_EQ(steps[5].target.index, 0);
    EXPECT_EQ(steps[5].to.point, (Vec2{5.f, 6.f}));
    EXPECT_DOUBLE_EQ(steps[5].seconds, 0.5);
    EXPECT_EQ(steps[6].action, ScriptStep::Action::Dump);
    EXPECT_EQ(steps[6].file, "state.json");
    EXPECT_EQ(steps[7].action, ScriptStep::Action::Screenshot);
}

TEST_F(InputScriptTest, EveryBadStepIsRefusedWithItsIndexAndReason) {
    struct Case {
        const char* step;
        const char* reason;
    };
    const Case cases[] = {
        {R"(5)", "expected an object"},
        {R"({"tap": [1, 2]})", "missing \"at\""},
        {R"({"at": -1, "tap": [1, 2]})", "\"at\" expects a number of seconds from 0"},
        {R"({"at": "soon", "tap": [1, 2]})", "\"at\" expects"},
        {R"({"at": 1})", "no action"},
        {R"({"at": 1, "tap": [1, 2], "dump": "x.json"})", "more than one action"},
        {R"({"at": 1, "click": [1, 2]})", "unknown key \"click\""},
        {R"({"at": 1, "tap": [1]})", "screen point [x, y]"},
        {R"({"at": 1, "tap": [1, "2"]})", "screen point [x, y]"},
        {R"({"at": 1, "tap": ""})", "non-empty object path"},
        {R"({"at": 1, "tap": 7})", "expected [x, y]"},
        {R"({"at": 1, "tap": {"nombre": "Basura"}})", "expected [x, y]"},
        {R"({"at": 1, "tap": {"name": "Basura", "index": 1}})", "no other keys"},
        {R"({"at": 1, "tap": {"component": "NoSuchType"}})", "unknown component type \"NoSuchType\""},
        {R"({"at": 1, "tap": {"component": "Receiver", "index": -1}})", "\"index\" expects a whole number"},
        {R"({"at": 1, "tap": {"component": "Receiver", "index": 1.5}})", "\"index\" expects a whole number"},
        {R"({"at": 1, "tap": {"component": "Receiver", "which": 1}})", "unknown key \"which\""},
        {R"({"at": 1, "drag": [1, 2]})", "\"drag\" expects"},
        {R"({"at": 1, "drag": {"from": [1, 2]}})", "\"drag\" expects"},
        {R"({"at": 1, "drag": {"from": [1, 2], "to": [3]}})", "\"drag\" \"to\": expected a screen point"},
        {R"({"at": 1, "drag": {"from": [1, 2], "to": [3, 4], "seconds": -2}})", "\"seconds\" expects"},
        {R"({"at": 1, "drag": {"from": [1, 2], "to": [3, 4], "speed": 2}})", "unknown key \"speed\""},
        {R"({"at": 1, "dump": ""})", "\"dump\" expects a file name"},
        {R"({"at": 1, "screenshot": 3})", "\"screenshot\" expects a file name"},
    };
    for (const auto& c : cases) {
        errors.clear();
        const std::string script = std::string(R"([{"at": 0, "tap": [1, 1]}, )") + c.step + "]";
        EXPECT_FALSE(parse(script.c_str())) << c.step;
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

TEST_F(InputScriptTest, TheScriptMustBeAnArray) {
    EXPECT_FALSE(parse(R"({"at": 1, "tap": [1, 2]})"));
    EXPECT_NE(errors.at(0).find("expected a JSON array"), std::string::npos);
    errors.clear();
    EXPECT_FALSE(loadInputScript("/nonexistent/run.json", {}, steps, errors));
    EXPECT_NE(errors.at(0).find("/nonexistent/run.json"), std::string::npos);
}
}  // namespace
