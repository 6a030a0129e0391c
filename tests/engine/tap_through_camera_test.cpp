// A scripted tap reaches a world object's collider through the main camera, the way the
// kitchen's tap components read it: first touch in its began phase, a ray from the main
// camera through the touch, the 2D ray test.
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "support/EngineWorld.h"

using namespace motor;

namespace {
// Each counter casts its own ray for the same touch and counts it only when the hit is its own
// object, so one tap is credited to one object at most.
struct TapCounter : Component {
    int taps = 0;
    void update() override {
        const Input& input = Input::of(world());
        const Touch* t = input.firstTouch();
        // Without the phase test, a touch still present in the frames after Began would be counted
        // again.
        if (!t || t->phase != TouchPhase::Began) return;
        const Camera* cam = Camera::main(world());
        const Ray ray = cam->screenPointToRay(t->position);
        const RaycastHit2D hit = Physics2D::of(world()).raycast(ray.origin.xy(), ray.direction.xy());
        if (hit && hit.gameObject() == &gameObject()) ++taps;
    }
};

class TapThroughCamera : public enginetest::EngineWorld {
protected:
    // The type is registered before the load because the scene names it. orthographicSize is half
    // the view's height in world units, so 720 pixels over 2 * 3.6 units give the 100 pixels per
    // unit that the screen points in the tests rely on.
    void SetUp() override {
        EngineWorld::SetUp();
        Registry::instance().component<TapCounter>("TapCounter");
        screen().setSize(1280, 720);
        ASSERT_TRUE(load(
            {{"objects",
              {{{"name", "Main Camera"},
                {"position", {0, 0, -10}},
                {"components", {{{"type", "Camera"}, {"fields", {{"orthographicSize", 3.6}}}}}}},
               {{"name", "Olla"},
                {"position", {2, 1, 0}},
                {"components", {{{"type", "BoxCollider2D"}, {"fields", {{"size", {1, 1}}}}}, {{"type", "TapCounter"}}}}},
               {{"name", "Sarten"},
                {"position", {-2, -1, 0}},
                {"components", {{{"type", "CircleCollider2D"}, {"fields", {{"radius", 0.5}}}}, {{"type", "TapCounter"}}}}}}}}))
            << loadErrors();
        // Reached only after a good load: a failed ASSERT returns from SetUp before the results of
        // find are dereferenced.
        olla = world.find("Olla")->getComponent<TapCounter>();
        sarten = world.find("Sarten")->getComponent<TapCounter>();
    }
    TapCounter* olla = nullptr;
    TapCounter* sarten = nullptr;
};
}  // namespace

TEST_F(TapThroughCamera, ATapOnANamedObjectHitsOnlyThatObjectOnce) {
    ScriptedInput::of(world).setSteps({InputStep::tap(0.1, InputTarget::name("Olla"))});
    // Thirty frames also leave time for the touch to end, which the touch count of zero below
    // confirms.
    step(30);
    EXPECT_EQ(olla->taps, 1);
    EXPECT_EQ(sarten->taps, 0);
    EXPECT_TRUE(ScriptedInput::of(world).finished());
    EXPECT_EQ(Input::of(world).touchCount(), 0);
}

TEST_F(TapThroughCamera, ATapOnAScreenPointHitsWhatIsDrawnThere) {
    // 100 pixels per unit: world (-2, -1) is 200 px left and 100 px below the centre.
    ScriptedInput::of(world).setSteps({InputStep::tap(0.0, InputTarget::screenPoint({640 - 200, 360 - 100})),
                                       InputStep::tap(0.5, InputTarget::screenPoint({10, 10}))});
    // The second tap's pixel (10, 10) is world (-6.3, -3.5), outside both colliders, so the single
    // count comes from the first tap.
    step(60);
    EXPECT_EQ(sarten->taps, 1);
    EXPECT_EQ(olla->taps, 0);
}

TEST_F(TapThroughCamera, TheTouchBeginsInOneFrameAndEndsInTheNext) {
    ScriptedInput::of(world).setSteps({InputStep::tap(0.05, InputTarget::path("Olla"))});
    const Input& input = Input::of(world);
    std::vector<TouchPhase> phases;
    for (int i = 0; i < 10; ++i) {
        step();
        // Frames without a touch add nothing, so a list of two phases also shows that the touch
        // was present in exactly two frames.
        if (input.touchCount() > 0) phases.push_back(input.firstTouch()->phase);
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST_F(TapThroughCamera, AStepOnAMissingObjectIsSkippedWithAnError) {
    ScriptedInput::of(world).setSteps({InputStep::tap(0.0, InputTarget::name("Basura"))});
    step(5);
    EXPECT_EQ(ScriptedInput::of(world).failedSteps(), 1u);
    EXPECT_TRUE(Log::contains("no active object \"Basura\"", LogSeverity::Error));
    // Counts never go down, so a sum of zero means neither object was tapped.
    EXPECT_EQ(olla->taps + sarten->taps, 0);
}
