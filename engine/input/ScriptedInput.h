#pragma once
// Scripted input for headless and reported runs: taps and drags at given game times, on
// screen points or on scene objects, fed through the same path as real touches (a tap
// begins in one frame and ends in the next).
//
// A target is resolved to a screen point when its step starts:
//   - a screen point [x, y]: pixels from the lower-left corner (as Screen.h);
//   - an object path "Mesa/Plato0", or {"name": "Basura"} (found anywhere by name);
//   - {"component": "MesaBtnIngredienteUI", "index": 2}: the K-th active object, depth first
//     in scene order, that has that component (K from 0).
// An interface element taps the centre of its rectangle; a world object taps the centre of
// its collider (or its position, without one), seen through the main camera.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/world/Geometry.h"

namespace motor {

struct InputTarget {
    enum class Kind { ScreenPoint, ObjectPath, ObjectName, ComponentIndex };
    Kind kind = Kind::ScreenPoint;
    Vec2 point{};
    std::string text;  // the path, name or component type
    int index = 0;

    static InputTarget screenPoint(Vec2 p) { return {Kind::ScreenPoint, p, {}, 0}; }
    static InputTarget path(std::string p) { return {Kind::ObjectPath, {}, std::move(p), 0}; }
    static InputTarget name(std::string n) { return {Kind::ObjectName, {}, std::move(n), 0}; }
    static InputTarget component(std::string type, int k) { return {Kind::ComponentIndex, {}, std::move(type), k}; }
    // As written in a script, for messages: [x, y], "A/B", {"name": ...}, {"component": ..., "index": K}.
    std::string describe() const;
};

struct InputStep {
    enum class Action { Tap, Drag };
    double at = 0.0;  // game seconds
    Action action = Action::Tap;
    InputTarget target;    // the tap's target, or where a drag starts
    InputTarget to;        // where a drag ends
    double seconds = 0.0;  // a drag's length; how long a tap holds (0: it lifts in the next frame)

    static InputStep tap(double at, InputTarget t) { return {at, Action::Tap, std::move(t), {}, 0.0}; }
    static InputStep drag(double at, InputTarget from, InputTarget to, double seconds) {
        return {at, Action::Drag, std::move(from), std::move(to), seconds};
    }
};

// Reads a TARGET; false with a reason ("expected ...") otherwise.
bool parseInputTarget(const nlohmann::json& j, InputTarget& out, std::string& error);
// Reads one script step of the input kinds: {"at", "tap": TARGET} or
// {"at", "drag": {"from", "to", "seconds"}}. Returns false with a reason for a broken step;
// `isInput` tells whether the step was a tap or drag at all (other kinds are not read here).
bool parseInputStep(const nlohmann::json& j, InputStep& out, bool& isInput, std::string& error);

// Where a target is on the screen now, or nothing with a reason.
std::optional<Vec2> resolveScreenPosition(World& world, const InputTarget& target, std::string& error);
// The object a target names (null for a screen point or when missing, with a reason).
GameObject* resolveTargetObject(World& world, const InputTarget& target, std::string& error);
// The screen position of an object, as a tap on it would use.
std::optional<Vec2> screenPositionOf(World& world, GameObject& object, std::string& error);

class ScriptedInput : public System {
public:
    static ScriptedInput& of(World& world);

    // Replaces the script; steps run in time order (equal times in the given order).
    void setSteps(std::vector<InputStep> steps);
    void add(InputStep step);
    // Every step has started and every touch it made has ended.
    bool finished() const { return m_next >= m_steps.size() && m_active.empty(); }
    std::size_t stepsStarted() const { return m_next; }
    // Steps whose target could not be found when they were due (logged as errors).
    std::size_t failedSteps() const { return m_failed; }

    void onPhase(World& world, FramePhase phase) override;

    // Finger ids of scripted touches start here, clear of any real device's ids.
    static constexpr int kFirstFingerId = 1000;

private:
    struct Active {
        std::size_t step;
        int fingerId;
        Vec2 from, to;
        double startedAt;
        double seconds;
        bool isDrag;
        bool reachedEnd;
    };
    void start(World& world, std::size_t index);
    // The frame's work once a finger is down or a step is due (apart, so the quiet frames'
    // test stays a few instructions).
    [[gnu::noinline]] void feed(World& world, double now);
    std::vector<InputStep> m_steps;
    std::size_t m_next = 0;
    std::vector<Active> m_active;
    std::size_t m_failed = 0;
    int m_nextFinger = kFirstFingerId;
};

}  // namespace motor
