// Touches and the primary pointer as the game reads them, fed by a backend or by a script.
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "support/EngineWorld.h"

using namespace motor;

namespace {
// Carries nothing; it gives the objects of the Targets scene something to be counted by when a
// target asks for the object at a given index.
struct Marker : Component {};

class InputFeed : public enginetest::EngineWorld {
protected:
    Input& input() { return Input::of(world); }
    // One frame; the phase of finger `id` afterwards, or nothing when it is gone.
    std::string phaseOf(int id) {
        for (int i = 0; i < input().touchCount(); ++i)
            if (input().touch(i).fingerId == id) {
                // Indexed by the numeric value of the phase, so the names must stand in the order
                // of the TouchPhase values; a phase moved in that enum would be reported here
                // under the wrong name.
                static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
                return names[static_cast<int>(input().touch(i).phase)];
            }
        return "-";
    }
};
}  // namespace

// What is fed becomes visible at the next step. A frame without an event for a finger that is down
// reads Stationary, and the touch stays for one frame as Ended before it goes.
TEST_F(InputFeed, PhasesFollowTheFingerFrameByFrame) {
    std::vector<std::string> phases;
    input().feedBegan(1, {10, 10});
    step();
    phases.push_back(phaseOf(1));
    step();
    phases.push_back(phaseOf(1));
    input().feedMoved(1, {30, 10});
    step();
    phases.push_back(phaseOf(1));
    // The delta is the way covered since the frame before: from x 10 to x 30 gives 20, with y
    // unchanged.
    EXPECT_EQ(input().firstTouch()->deltaPosition, (Vec2{20, 0}));
    input().feedEnded(1, {35, 12});
    step();
    phases.push_back(phaseOf(1));
    // The lifting event has a place of its own, and the touch takes it: (35, 12), not the (30, 10)
    // of the last move.
    EXPECT_EQ(input().firstTouch()->position, (Vec2{35, 12}));
    step();
    phases.push_back(phaseOf(1));
    EXPECT_EQ(phases, (std::vector<std::string>{"Began", "Stationary", "Moved", "Ended", "-"}));
}

// Three events wait before a single step. The first frame takes the beginning and the move
// together, so the finger shows as Began at x 102. The end is kept for the second frame; taken at
// once, it would hide the press from code that looks once per frame.
TEST_F(InputFeed, AQuickTapBetweenTwoFramesIsSeenToBeginAndToEnd) {
    input().feedBegan(7, {100, 50});
    input().feedMoved(7, {102, 50});
    input().feedEnded(7, {104, 50});
    step();
    EXPECT_EQ(phaseOf(7), "Began");
    EXPECT_EQ(input().firstTouch()->position, (Vec2{102, 50}));
    EXPECT_TRUE(input().pointerPressedThisFrame());
    step();
    EXPECT_EQ(phaseOf(7), "Ended");
    EXPECT_TRUE(input().pointerReleasedThisFrame());
    EXPECT_FALSE(input().pointerHeld());
    step();
    EXPECT_EQ(input().touchCount(), 0);
    // The end that was held back has been used up as well; nothing stays queued to surface in a
    // later frame.
    EXPECT_EQ(input().pendingEvents(), 0u);
}

TEST_F(InputFeed, ThePrimaryPointerIsTheFirstFingerDown) {
    input().feedBegan(1, {10, 10});
    step();
    EXPECT_TRUE(input().pointerPressedThisFrame());
    EXPECT_TRUE(input().pointerHeld());
    input().feedBegan(2, {500, 500});
    step();
    EXPECT_FALSE(input().pointerPressedThisFrame());  // a second finger is no new press
    EXPECT_EQ(input().touchCount(), 2);
    EXPECT_EQ(input().pointerPosition(), (Vec2{10, 10}));
    input().feedEnded(1, {10, 10});
    // Two steps are needed: in the first, finger 1 is still listed as Ended, and in the second it
    // is gone. Then finger 2 is the first touch, and the pointer jumps from (10, 10) to (500,
    // 500).
    step();
    step();
    EXPECT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().pointerPosition(), (Vec2{500, 500}));
    EXPECT_TRUE(input().pointerHeld());
    input().feedCanceled(2);
    step();
    EXPECT_EQ(phaseOf(2), "Canceled");
    // A canceled finger counts as a release, so code that waits for the pointer to be let go is
    // not left waiting when the touch is taken away.
    EXPECT_TRUE(input().pointerReleasedThisFrame());
}

TEST_F(InputFeed, OddEventsAreHarmless) {
    input().feedMoved(9, {1, 1});  // never began
    input().feedEnded(8, {1, 1});
    step();
    EXPECT_EQ(input().touchCount(), 0);
    EXPECT_EQ(input().touch(3).fingerId, -1);  // out of range: an empty touch
    EXPECT_EQ(input().firstTouch(), nullptr);
    input().feedBegan(1, {1, 1});
    input().feedBegan(1, {5, 5});                                   // repeated: the finger is simply there
    // Eighteen more fingers on top of finger 1 make 19 begun. The count stops at kMaxTouches, and
    // finger 1 keeps its place as the first touch.
    for (int id = 2; id < 20; ++id) input().feedBegan(id, {0, 0});  // more fingers than a phone reports
    step();
    EXPECT_EQ(input().touchCount(), Input::kMaxTouches);
    EXPECT_EQ(input().firstTouch()->position, (Vec2{5, 5}));
}

TEST_F(InputFeed, ThePointerFrameByFrameThroughTapsAndTheQuietFramesBetween) {
    struct Frame {
        const char* fed;  // what the backend feeds before the frame
        int touches;
        bool pressed, held, released, began;
        Vec2 pointer;
    };
    const Frame frames[] = {
        {"nothing yet", 0, false, false, false, false, {0, 0}},
        {"a finger lands", 1, true, true, false, true, {10, 20}},
        {"it stays", 1, false, true, false, false, {10, 20}},
        {"it lifts elsewhere", 1, false, false, true, false, {12, 22}},
        {"it has left: its last place stays", 0, false, false, false, false, {12, 22}},
        {"a quiet frame", 0, false, false, false, false, {12, 22}},
        {"a quick tap, begun and ended", 1, true, true, false, true, {5, 5}},
        {"its end", 1, false, false, true, false, {5, 5}},
        {"quiet again", 0, false, false, false, false, {5, 5}},
    };
    // The index ties the feeding to the table: the events for a row are fed just before its step,
    // so moving a row means changing these numbers. The tap fed at row 6 also fills row 7, where
    // its end shows. Rows without a feed check that the pointer keeps its last place once the
    // finger has left.
    for (int i = 0; i < static_cast<int>(std::size(frames)); ++i) {
        if (i == 1) input().feedBegan(1, {10, 20});
        if (i == 3) input().feedEnded(1, {12, 22});
        if (i == 6) {
            input().feedBegan(2, {5, 5});
            input().feedEnded(2, {5, 5});
        }
        step();
        const Frame& f = frames[i];
        EXPECT_EQ(input().touchCount(), f.touches) << f.fed;
        EXPECT_EQ(input().pointerPressedThisFrame(), f.pressed) << f.fed;
        EXPECT_EQ(input().pointerHeld(), f.held) << f.fed;
        EXPECT_EQ(input().pointerReleasedThisFrame(), f.released) << f.fed;
        EXPECT_EQ(input().anyTouchBegan(), f.began) << f.fed;
        EXPECT_EQ(input().pointerPosition(), f.pointer) << f.fed;
    }
}

TEST_F(InputFeed, ScriptedTapsBeginWhenDueAndLiftAfterTheirHold) {
    struct Case {
        const char* name;
        std::vector<InputStep> steps;
        std::vector<std::string> frames;  // the scripted fingers' phases after each frame
    };
    // The hold goes into the step's seconds. With 0 the finger lifts in the frame after it landed,
    // so a tap still takes two frames.
    const auto tap = [](double at, double hold = 0.0) {
        InputStep s = InputStep::tap(at, InputTarget::screenPoint({50, 50}));
        s.seconds = hold;
        return s;
    };
    const Case cases[] = {
        {"a tap lifts in the next frame", {tap(0.0)}, {"1000 Began", "1000 Ended", "", ""}},
        {"a tap not yet due waits for its frame", {tap(0.05)}, {"", "", "1000 Began", "1000 Ended", ""}},
        {"a held tap lifts once its hold is over",
         {tap(0.0, 0.05)},
         {"1000 Began", "1000 Stationary", "1000 Stationary", "1000 Ended", ""}},
        {"two taps due in one frame", {tap(0.0), tap(0.0)}, {"1000 Began 1001 Began", "1000 Ended 1001 Ended", ""}},
        {"a tap after another has lifted", {tap(0.0), tap(0.05)}, {"1000 Began", "1000 Ended", "1001 Began", "1001 Ended", ""}},
    };
    static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    // Frames last 1/60 s, so 0.05 s is three of them. A tap due at 0.05 begins in the third frame;
    // one held for 0.05 begins in the first and ends in the fourth, with two stationary frames
    // between. Scripted fingers are numbered from 1000, and a second tap takes 1001 even when the
    // first has already lifted.
    for (const Case& c : cases) {
        World w;
        installEngineSystems(w);
        ScriptedInput::of(w).setSteps(c.steps);
        std::vector<std::string> frames;
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            w.step(1.0 / 60.0);
            std::string seen;
            for (int i = 0; i < Input::of(w).touchCount(); ++i) {
                const Touch& t = Input::of(w).touch(i);
                // Joins the touches of one frame with single spaces, so two fingers read "1000
                // Began 1001 Began" and a frame without touches gives an empty string.
                seen += (seen.empty() ? "" : " ") + std::to_string(t.fingerId) + " " + names[static_cast<int>(t.phase)];
            }
            frames.push_back(seen);
        }
        EXPECT_EQ(frames, c.frames) << c.name;
        EXPECT_TRUE(ScriptedInput::of(w).finished()) << c.name;
    }
}

// ---------------------------------------------------------------- script parsing

TEST(InputScriptParsing, TargetsAndSteps) {
    struct Case {
        const char* json;
        bool ok;
        const char* described;  // the target as read back, or part of the error
    };
    // For a drag, the target read back is the place it starts from, hence [0, 0] in the accepted
    // drag row. The refused rows give a piece of the message, so its wording may grow around that
    // piece but must keep it.
    const Case cases[] = {
        {R"({"at": 1.0, "tap": [640, 360]})", true, "[640, 360]"},
        {R"({"at": 1.0, "tap": "Mesa/Plato0"})", true, "\"Mesa/Plato0\""},
        {R"({"at": 0, "tap": {"name": "Basura"}})", true, "{\"name\": \"Basura\"}"},
        {R"({"at": 2, "tap": {"component": "MesaBtnIngredienteUI", "index": 2}})", true,
         "{\"component\": \"MesaBtnIngredienteUI\", \"index\": 2}"},
        {R"({"at": 2, "drag": {"from": [0, 0], "to": {"name": "Basura"}, "seconds": 0.5}})", true, "[0, 0]"},
        {R"({"tap": [1, 2]})", false, "expected \"at\""},
        {R"({"at": -1, "tap": [1, 2]})", false, "expected \"at\""},
        {R"({"at": 1, "tap": [1]})", false, "tap: expected a target"},
        {R"({"at": 1, "tap": ""})", false, "empty path"},
        {R"({"at": 1, "tap": {"component": "X", "index": -2}})", false, "index of 0 or more"},
        {R"({"at": 1, "tap": {"nombre": "X"}})", false, "expected a target"},
        {R"({"at": 1, "tap": [1, 2], "drag": {}})", false, "one action"},
        {R"({"at": 1, "drag": {"from": [0, 0]}})", false, "\"drag\": {\"from\""},
        {R"({"at": 1, "drag": {"from": [0, 0], "to": [1, 1], "seconds": -1}})", false, "\"seconds\" (0 or more)"},
        {R"({"at": 1, "tap": [1, 2], "extra": 1})", false, "unknown key \"extra\""},
    };
    for (const Case& c : cases) {
        InputStep step;
        // Starts as false and must be true even for the refused rows: a badly written tap is still
        // an input step, so its error is reported and not taken for another kind of step.
        bool isInput = false;
        std::string error;
        const bool ok = parseInputStep(nlohmann::json::parse(c.json), step, isInput, error);
        EXPECT_TRUE(isInput) << c.json;
        EXPECT_EQ(ok, c.ok) << c.json << ": " << error;
        if (ok)
            EXPECT_EQ(step.target.describe(), c.described) << c.json;
        else
            EXPECT_NE(error.find(c.described), std::string::npos) << c.json << ": " << error;
    }
    InputStep step;
    // Starts as true here, so the check below passes just when the parser itself has set it to
    // false.
    bool isInput = true;
    std::string error;
    EXPECT_FALSE(parseInputStep(nlohmann::json::parse(R"({"at": 3, "dump": "state.json"})"), step, isInput, error));
    EXPECT_FALSE(isInput);  // another kind of step: the runner reads it
}

// ---------------------------------------------------------------- resolving targets

class Targets : public enginetest::EngineWorld {
protected:
    // The marker type must be registered before the scene is loaded, because the scene names it.
    // The screen size gives the numbers the tests rely on: 1440 pixels over a view 2 x 3.6 units
    // high is 200 per unit, and 2560 over the reference width of 1280 is a canvas scale of 2.
    void SetUp() override {
        EngineWorld::SetUp();
        Registry::instance().component<Marker>("Marker");
        screen().setSize(2560, 1440);
        ASSERT_TRUE(loadText(R"({"objects": [
          {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fields": {"orthographicSize": 3.6}}]},
          {"name": "Mesa", "children": [
            {"name": "Plato0", "position": [1, 1], "components": [{"type": "Marker"}]},
            {"name": "Plato1", "active": false, "components": [{"type": "Marker"}]},
            {"name": "Plato2", "position": [-1, 0], "components": [{"type": "Marker"},
               {"type": "BoxCollider2D", "fields": {"offset": [0, 0.5]}}]}]},
          {"name": "HUD", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}],
           "children": [{"name": "Pausa", "components": [
             {"type": "RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                                 "sizeDelta": [100, 60], "anchoredPosition": [-10, -10]}},
             {"type": "Image"}, {"type": "Marker"}]}]}]})"))
            << loadErrors();
    }
    // A target that does not resolve is recorded as a failure together with its error, and the
    // (-1, -1) handed back lets the test go on without reading an empty optional.
    Vec2 at(const InputTarget& t) {
        std::string error;
        auto p = resolveScreenPosition(world, t, error);
        EXPECT_TRUE(p) << t.describe() << ": " << error;
        return p.value_or(Vec2{-1, -1});
    }
};

// Plato0 at (1, 1) lies 200 pixels right of and above the centre: (1480, 920). Plato2 at (-1, 0)
// has a collider raised by 0.5, hence (1080, 820). The button is 100 x 60 with its pivot in the
// corner and 10 in from each edge, so its centre is 10 + 50 and 10 + 30 units in.
TEST_F(Targets, ObjectsResolveThroughTheCameraOrTheCanvas) {
    // 200 px per unit on this screen; centre (1280, 720).
    enginetest::expectNear(at(InputTarget::path("Mesa/Plato0")), {1480, 920});
    enginetest::expectNear(at(InputTarget::name("Plato2")), {1080, 820});  // its collider's centre
    // Canvas scale 2: the button's centre is 60 x 40 canvas units in from the top-right corner.
    enginetest::expectNear(at(InputTarget::name("Pausa")), {2560 - 2 * 60, 1440 - 2 * 40});
    EXPECT_EQ(at(InputTarget::screenPoint({3, 4})), (Vec2{3, 4}));
}

// The index starts at 0 and hidden objects take no number: Plato0 is 0, Plato2 is 1 and Pausa,
// under the second root, is 2. Index 3 thus asks for a fourth object and fails with the number
// found. An unknown type gets its own message, so a misspelt name is not mistaken for a missing
// object.
TEST_F(Targets, TheKthActiveObjectWithAComponentDepthFirst) {
    EXPECT_EQ(at(InputTarget::component("Marker", 0)), at(InputTarget::path("Mesa/Plato0")));
    EXPECT_EQ(at(InputTarget::component("Marker", 1)), at(InputTarget::path("Mesa/Plato2")));  // Plato1 is hidden
    EXPECT_EQ(at(InputTarget::component("Marker", 2)), at(InputTarget::path("HUD/Pausa")));
    std::string error;
    EXPECT_FALSE(resolveScreenPosition(world, InputTarget::component("Marker", 3), error));
    EXPECT_NE(error.find("only 3 active objects have a Marker component"), std::string::npos) << error;
    EXPECT_FALSE(resolveScreenPosition(world, InputTarget::component("Nada", 0), error));
    EXPECT_NE(error.find("no component type \"Nada\""), std::string::npos) << error;
    // A hidden object is refused by its path too, although the path is correct.
    EXPECT_FALSE(resolveScreenPosition(world, InputTarget::path("Mesa/Plato1"), error));
}

TEST_F(Targets, ADragMovesEveryFrameAndEndsOnItsTarget) {
    ScriptedInput::of(world).setSteps(
        {InputStep::drag(0.0, InputTarget::screenPoint({100, 100}), InputTarget::screenPoint({400, 100}), 0.1)});
    std::vector<float> xs;
    std::vector<TouchPhase> phases;
    // Twelve frames are more than the drag needs. The touch is listed in eight of them, and the
    // rest show that nothing follows once the finger has lifted.
    for (int i = 0; i < 12; ++i) {
        step();
        if (const Touch* t = Input::of(world).firstTouch()) {
            xs.push_back(t->position.x);
            phases.push_back(t->phase);
        }
    }
    // Stops the test here if too few positions were seen, since front() and back() below must not
    // be called on an empty vector.
    ASSERT_GE(xs.size(), 4u);
    EXPECT_EQ(xs.front(), 100.f);
    EXPECT_EQ(xs.back(), 400.f);
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
    EXPECT_EQ(phases.front(), TouchPhase::Began);
    EXPECT_EQ(phases.back(), TouchPhase::Ended);
    EXPECT_TRUE(ScriptedInput::of(world).finished());
    EXPECT_EQ(xs.size(), 8u);  // began, six moves over 0.1 s, ended
}
