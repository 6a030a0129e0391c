// Recording what the player does as an input script, and playing the recording back: the
// replay lands every tap on the same step, on the same object, held as long, so it records
// the very same script again and the world ends the same.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/backend/InputRecorder.h"
#include "engine/backend/InputScript.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "engine/world/Screen.h"

using namespace motor;

namespace {
// Counts fresh touches on its own collider, as the kitchen's tap components do, and how long
// each was held (in steps) before it lifted.
struct HeldTaps : Component {
    std::vector<double> began;
    std::vector<double> lifted;
    bool down = false;
    void update() override {
        const Touch* t = Input::of(world()).firstTouch();
        if (!t) return;
        if (t->phase == TouchPhase::Began) {
            const Ray ray = Camera::main(world())->screenPointToRay(t->position);
            const RaycastHit2D hit = Physics2D::of(world()).raycast(ray.origin.xy(), ray.direction.xy());
            down = hit && hit.gameObject() == &gameObject();
            if (down) began.push_back(Time::time());
        } else if (down && t->phase == TouchPhase::Ended) {
            lifted.push_back(Time::time());
            down = false;
        }
    }
};

const Json kScene = Json::parse(R"({"objects": [
    {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fields": {"orthographicSize": 3.6}}]},
    {"name": "Olla", "position": [2, 1, 0], "components": [{"type": "BoxCollider2D", "fields": {"size": [1, 1]}}, {"type": "HeldTaps"}]},
    {"name": "Gemelo", "position": [-4, 2, 0], "components": [{"type": "BoxCollider2D", "fields": {"size": [1, 1]}}]},
    {"name": "Gemelo", "position": [-4, -2, 0], "components": [{"type": "BoxCollider2D", "fields": {"size": [1, 1]}}, {"type": "HeldTaps"}]},
    {"name": "UI", "components": [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}],
     "children": [{"name": "Boton", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [150, 100], "sizeDelta": [200, 100]}},
        {"type": "Image"}, {"type": "Button"}]}]}]})");

struct Played {
    Json recording;
    std::vector<double> ollaBegan, ollaLifted, gemeloBegan, clicks;
    std::size_t failed = 0;
};

Played play(const InputScript& script, int width, int height) {
    LogCapture log;
    Time::reset();
    World world;
    installEngineSystems(world);
    Screen::of(world).setSize(width, height);
    EXPECT_TRUE(world.loadSceneFromJson(kScene, "scenes/Grabar.json", "Grabar"));
    ScriptSettings settings;
    settings.step = 1.0 / 60.0;
    settings.seed = 7;
    settings.scene = "Grabar";
    InputRecorder recorder(world, settings);
    ScriptedInput::of(world).setSteps(script.input);
    Played out;
    world.find("UI/Boton")->getComponent<Button>()->onClick.addListener([&out] { out.clicks.push_back(Time::time()); });
    while (Time::time() < 4.0) world.step(1.0 / 60.0);
    out.recording = recorder.script();
    out.ollaBegan = world.find("Olla")->getComponent<HeldTaps>()->began;
    out.ollaLifted = world.find("Olla")->getComponent<HeldTaps>()->lifted;
    std::vector<HeldTaps*> gemelos;
    for (const auto& r : world.sceneRoots())
        if (r->name() == "Gemelo" && r->getComponent<HeldTaps>()) out.gemeloBegan = r->getComponent<HeldTaps>()->began;
    out.failed = ScriptedInput::of(world).failedSteps();
    return out;
}

InputScript read(const Json& doc) {
    InputScript s;
    std::vector<std::string> errors;
    EXPECT_TRUE(parseInputScript(doc, "grabado.json", {}, s, errors)) << ::testing::PrintToString(errors);
    return s;
}

class InputRecording : public ::testing::Test {
protected:
    void SetUp() override {
        registerEngineTypes();
        Registry::instance().component<HeldTaps>("HeldTaps");
    }
    // The player's own touches: a held tap on the pot, a button, the lower of two objects that
    // share a name (its path would lead to the other), empty floor, and a drag.
    static InputScript playersTouches() {
        return read(Json::parse(R"([
            {"at": 0.5, "tap": "Olla", "hold": 0.2},
            {"at": 1.0, "tap": "UI/Boton"},
            {"at": 1.5, "tap": [240, 160]},
            {"at": 2.0, "tap": [640, 700]},
            {"at": 2.5, "drag": {"from": [100, 600], "to": [400, 600], "seconds": 0.3}}
        ])"));
    }
};

TEST_F(InputRecording, TapsNameWhatTheyTouchedAndKeepTheirStepsAndHold) {
    const Played p = play(playersTouches(), 1280, 720);
    ASSERT_EQ(p.failed, 0u);
    const Json& made = p.recording["madeWith"];
    EXPECT_EQ(made["seed"], 7);
    EXPECT_EQ(made["scene"], "Grabar");
    EXPECT_EQ(made["screen"], Json::array({1280, 720}));
    EXPECT_DOUBLE_EQ(made["step"].get<double>(), 1.0 / 60.0);
    const Json& steps = p.recording["steps"];
    ASSERT_EQ(steps.size(), 5u) << steps.dump(1);
    struct Case {
        const char* label;
        Json target;  // what the recording must name
    };
    const Case cases[] = {
        {"a world object by its path", "Olla"},
        {"an interface element by its path", "UI/Boton"},
        {"an object whose path leads to another keeps the point", Json::array({240, 160})},
        {"empty floor keeps the point", Json::array({640, 700})},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(steps[i]["tap"], cases[i].target) << cases[i].label;
    // The times are the steps that saw the touch begin, exactly.
    ASSERT_EQ(p.ollaBegan.size(), 1u);
    EXPECT_EQ(steps[0]["at"].get<double>(), p.ollaBegan[0]);
    EXPECT_NEAR(steps[0]["hold"].get<double>(), 0.2, 1.0 / 60.0);
    EXPECT_FALSE(steps[1].contains("hold"));  // a quick tap lifts in the next step, as a replay does
    EXPECT_EQ(steps[4]["drag"]["from"], Json::array({100, 600}));
    EXPECT_EQ(steps[4]["drag"]["to"], Json::array({400, 600}));
}

TEST_F(InputRecording, TheRecordingReplaysToTheSameWorldAndTheSameRecording) {
    const Played first = play(playersTouches(), 1280, 720);
    const Played replay = play(read(first.recording), 1280, 720);
    EXPECT_EQ(replay.failed, 0u);
    EXPECT_EQ(replay.ollaBegan, first.ollaBegan);
    EXPECT_EQ(replay.ollaLifted, first.ollaLifted);  // held just as long
    EXPECT_EQ(replay.gemeloBegan, first.gemeloBegan);
    EXPECT_EQ(replay.clicks, first.clicks);
    EXPECT_EQ(replay.recording, first.recording);
}

TEST_F(InputRecording, TapsOnObjectsReplayAtAnotherScreenSize) {
    // Recorded on a big screen by taps on objects alone; played on a small one.
    const InputScript objects = read(Json::parse(R"([{"at": 0.5, "tap": "Olla", "hold": 0.1}, {"at": 1.0, "tap": "UI/Boton"}])"));
    const Played big = play(objects, 1920, 1080);
    const Played small = play(read(big.recording), 800, 450);
    EXPECT_EQ(small.ollaBegan, big.ollaBegan);
    EXPECT_EQ(small.ollaLifted, big.ollaLifted);
    EXPECT_EQ(small.clicks, big.clicks);
    EXPECT_EQ(small.clicks.size(), 1u);
}
}  // namespace
