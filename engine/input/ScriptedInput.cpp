/*
 * Reads scripted taps and drags from JSON and plays them back as touches. The parse functions turn
 * a JSON value into an InputTarget or InputStep, or refuse it with a message. The resolve
 * functions turn a target into a pixel position, through the interface layout or the main camera.
 * At the Input phase, feed first advances the fingers already down and then starts the due steps;
 * Input has to run after it in that phase to apply the events in the same frame. m_next splits the
 * started steps from the waiting ones, which stay sorted by time.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"

namespace motor {
namespace {
using Json = nlohmann::json;

// %g keeps six significant digits and drops trailing zeros, so 120.0 reads "120" and 0.25 reads
// "0.25"; the longest result fits well within the buffer.
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace

std::string InputTarget::describe() const {
    switch (kind) {
        case Kind::ScreenPoint: return "[" + number(point.x) + ", " + number(point.y) + "]";
        // Going through Json adds the quotes and escapes special characters, so the message shows
        // the text as a script would write it.
        case Kind::ObjectPath: return Json(text).dump();
        case Kind::ObjectName: return "{\"name\": " + Json(text).dump() + "}";
        case Kind::ComponentIndex: return "{\"component\": " + Json(text).dump() + ", \"index\": " + std::to_string(index) + "}";
    }
    return "?";
}

// ---------------------------------------------------------------- parsing

namespace {
constexpr std::string_view kExpectedTarget =
    "expected a target: [x, y] in pixels, an object path, {\"name\": ...} or {\"component\": ..., \"index\": K}";

bool refuseTarget(const Json& j, std::string& error) {
    error = std::string(kExpectedTarget) + ", got " + j.dump();
    return false;
}

// The object's member under `key`, or null: one search of its keys, with no key made.
const Json* member(const Json::object_t& object, std::string_view key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &it->second;
}

// A missing member arrives as null and fails here too, so callers need no separate test for it.
// Infinity would pass the test against 0 and is caught by isfinite.
bool isSeconds(const Json* v) { return v && v->is_number() && v->get<double>() >= 0.0 && std::isfinite(v->get<double>()); }
}  // namespace

// A script has a target per step, so each is read with one look at its members and no text
// made unless it is refused.
bool parseInputTarget(const Json& j, InputTarget& out, std::string& error) {
    if (j.is_array()) {
        if (j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return refuseTarget(j, error);
        const float x = j[0].get<float>(), y = j[1].get<float>();
        // Checked after the narrowing to float, because a number such as 1e300 is finite as a
        // double but not as a float.
        if (!std::isfinite(x) || !std::isfinite(y)) return refuseTarget(j, error);
        out = InputTarget::screenPoint({x, y});
        return true;
    }
    if (j.is_string()) {
        const std::string& path = j.get_ref<const std::string&>();
        if (path.empty()) {
            error = std::string(kExpectedTarget) + ", got an empty path";
            return false;
        }
        out = InputTarget::path(path);
        return true;
    }
    if (j.is_object()) {
        const auto& object = j.get_ref<const Json::object_t&>();
        if (const Json* name = member(object, "name")) {
            // The size test refuses extra keys, so {"name": "A", "index": 1} is an error and its
            // index is not silently dropped.
            if (object.size() != 1 || !name->is_string() || name->get_ref<const std::string&>().empty()) {
                error = "expected {\"name\": \"ObjectName\"}, got " + j.dump();
                return false;
            }
            out = InputTarget::name(name->get_ref<const std::string&>());
            return true;
        }
        if (const Json* component = member(object, "component")) {
            for (const auto& [key, value] : object)
                if (key != "component" && key != "index") {
                    error = "unknown key \"" + key + "\" in a component target";
                    return false;
                }
            if (!component->is_string() || component->get_ref<const std::string&>().empty()) {
                error = "expected {\"component\": \"TypeName\", \"index\": K}, got " + j.dump();
                return false;
            }
            int index = 0;
            if (const Json* k = member(object, "index")) {
                // The range is tested as long long before the value is read as int, so a huge
                // number cannot wrap into a valid index.
                if (!k->is_number_integer() || k->get<long long>() < 0 || k->get<long long>() > 1000000) {
                    error = "expected an index of 0 or more, got " + k->dump();
                    return false;
                }
                index = k->get<int>();
            }
            out = InputTarget::component(component->get_ref<const std::string&>(), index);
            return true;
        }
    }
    return refuseTarget(j, error);
}

// Has three outcomes: true with out filled; false with isInput true and a reason in error; false
// with isInput false and error untouched, for a step of another kind. Use out only after true,
// since a tap with a bad "hold" fails when out is already assigned.
bool parseInputStep(const Json& j, InputStep& out, bool& isInput, std::string& error) {
    isInput = false;
    if (!j.is_object()) return false;
    const auto& object = j.get_ref<const Json::object_t&>();
    const Json* at = nullptr;
    const Json* tap = nullptr;
    const Json* drag = nullptr;
    const Json* hold = nullptr;
    const std::string* holdKey = nullptr;
    const std::string* unknown = nullptr;  // the first key, in the object's order, a step does not have
    for (const auto& [key, value] : object) {
        if (key == "at")
            at = &value;
        else if (key == "tap")
            tap = &value;
        else if (key == "drag")
            drag = &value;
        else if (key == "hold") {
            hold = &value;
            holdKey = &key;
        } else if (!unknown)
            unknown = &key;
    }
    isInput = tap || drag;
    if (!isInput) return false;
    if (tap && drag) {
        error = "a step has one action, got both \"tap\" and \"drag\"";
        return false;
    }
    if (!isSeconds(at)) {
        error = "expected \"at\": game seconds (0 or more)";
        return false;
    }
    const double when = at->get<double>();
    // "hold" belongs to a tap; in a drag it is as unknown as any other key, and the first
    // unknown key in the object's order is the one named.
    const std::string* wrong = unknown;
    // Json's object keeps its keys sorted, so comparing the key texts tells which comes first. In
    // a drag step with "hold" and "color" the message names "color"; with "hold" and "zoom" it
    // names "hold".
    if (hold && !tap && (!wrong || *holdKey < *wrong)) wrong = holdKey;
    if (wrong) {
        error = "unknown key \"" + *wrong + "\" in a " + (tap ? "tap" : "drag") + " step";
        return false;
    }
    if (tap) {
        InputTarget t;
        if (!parseInputTarget(*tap, t, error)) {
            error = "tap: " + error;
            return false;
        }
        out = InputStep::tap(when, std::move(t));
        if (hold) {
            if (!isSeconds(hold)) {
                error = "expected the tap's \"hold\" (seconds, 0 or more), got " + hold->dump();
                return false;
            }
            out.seconds = hold->get<double>();
        }
        return true;
    }
    const Json& d = *drag;
    // A drag that is not an object yields no members, so it gets the same message as one that
    // lacks "from" or "to".
    const Json::object_t* dragMembers = d.is_object() ? &d.get_ref<const Json::object_t&>() : nullptr;
    const Json* from = dragMembers ? member(*dragMembers, "from") : nullptr;
    const Json* to = dragMembers ? member(*dragMembers, "to") : nullptr;
    if (!from || !to) {
        error = "expected \"drag\": {\"from\": TARGET, \"to\": TARGET, \"seconds\": S}";
        return false;
    }
    for (const auto& [key, value] : *dragMembers)
        if (key != "from" && key != "to" && key != "seconds") {
            error = "unknown key \"" + key + "\" in a drag";
            return false;
        }
    InputTarget start, end;
    if (!parseInputTarget(*from, start, error)) {
        error = "drag from: " + error;
        return false;
    }
    if (!parseInputTarget(*to, end, error)) {
        error = "drag to: " + error;
        return false;
    }
    // Without "seconds" the drag has length 0: it begins in one frame, jumps to its end in the
    // next and lifts in the one after.
    double seconds = 0.0;
    if (const Json* s = member(*dragMembers, "seconds")) {
        if (!isSeconds(s)) {
            error = "expected the drag's \"seconds\" (0 or more), got " + s->dump();
            return false;
        }
        seconds = s->get<double>();
    }
    out = InputStep::drag(when, std::move(start), std::move(end), seconds);
    return true;
}

// ---------------------------------------------------------------- targets

GameObject* resolveTargetObject(World& world, const InputTarget& target, std::string& error) {
    switch (target.kind) {
        case InputTarget::Kind::ScreenPoint: error = "a screen point names no object"; return nullptr;
        case InputTarget::Kind::ObjectPath:
        case InputTarget::Kind::ObjectName: {
            GameObject* o = world.find(target.text);
            if (!o) error = "no active object \"" + target.text + "\" in the scene";
            return o;
        }
        case InputTarget::Kind::ComponentIndex: {
            // An unregistered type gets its own message, which tells a misspelled name apart from
            // a component that too few objects have.
            if (!Registry::instance().find(target.text)) {
                error = "no component type \"" + target.text + "\"";
                return nullptr;
            }
            int seen = 0;
            GameObject* found = nullptr;
            // Tests a parent before its children and stops at the first true. An inactive object
            // is skipped with its whole subtree. seen grows only on objects that have the
            // component and is compared before it grows, so index 2 picks the third match. It is a
            // std::function because it calls itself.
            const std::function<bool(GameObject&)> visit = [&](GameObject& o) {
                if (!o.activeInHierarchy()) return false;
                if (o.getComponent(target.text) && seen++ == target.index) {
                    found = &o;
                    return true;
                }
                for (const auto& c : o.children())
                    if (visit(*c)) return true;
                return false;
            };
            // One count runs through both lists, scene roots first: with two matches in the scene,
            // index 2 is the first match among the persistent objects.
            for (const auto* roots : {&world.sceneRoots(), &world.persistentRoots()})
                for (const auto& r : *roots)
                    if (visit(*r)) return found;
            // The search ran to its end without a hit, so seen is the full count of matches.
            error = "only " + std::to_string(seen) + " active objects have a " + target.text + " component, index " +
                    std::to_string(target.index) + " asked";
            return nullptr;
        }
    }
    return nullptr;
}

std::optional<Vec2> screenPositionOf(World& world, GameObject& object, std::string& error) {
    if (const RectTransform* rt = object.getComponent<RectTransform>(); rt && rt->rootCanvas()) {
        // The layout is brought up to date first, so the centre reflects changes made since the
        // last layout. A RectTransform without a root canvas does not get here and is placed as a
        // world object below.
        UiService::of(world).layoutIfChanged();
        return rt->screenCenter();
    }
    const Camera* cam = Camera::main(world);
    if (!cam) {
        error = "no main camera to see \"" + object.path() + "\" through";
        return std::nullopt;
    }
    Vec3 at = object.transform().position();
    if (const Collider2D* c = object.getComponent<Collider2D>()) {
        // The collider's centre, when the shape covers it (a ring-shaped polygon may not).
        const Vec3 centre = c->bounds().center;
        // The object's own position is kept only when the shape covers it and not the centre. If
        // the shape covers neither point, the centre is used. The depth stays the object's own in
        // both cases.
        if (c->overlapPoint(centre.xy()) || !c->overlapPoint(at.xy())) at = {centre.x, centre.y, at.z};
    }
    return cam->worldToScreenPoint(at).xy();
}

std::optional<Vec2> resolveScreenPosition(World& world, const InputTarget& target, std::string& error) {
    if (target.kind == InputTarget::Kind::ScreenPoint) return target.point;
    GameObject* o = resolveTargetObject(world, target, error);
    if (!o) return std::nullopt;
    return screenPositionOf(world, *o, error);
}

// ---------------------------------------------------------------- the player

ScriptedInput& ScriptedInput::of(World& world) { return world.service<ScriptedInput>(); }

void ScriptedInput::setSteps(std::vector<InputStep> steps) {
    m_steps = std::move(steps);
    // feed looks only at the step at m_next, so an unsorted script would let a late step hold back
    // earlier ones behind it.
    std::stable_sort(m_steps.begin(), m_steps.end(), [](const InputStep& a, const InputStep& b) { return a.at < b.at; });
    m_next = 0;
    m_failed = 0;
    m_active.clear();
    m_active.reserve(8);
}

void ScriptedInput::add(InputStep step) {
    // The search begins at m_next, so started steps keep their indices and a step whose time has
    // passed still runs at the next feed. With steps at 3, 5 and 5 waiting, a new one at 5 goes
    // last and one at 1 goes first.
    const auto at = std::upper_bound(m_steps.begin() + static_cast<std::ptrdiff_t>(m_next), m_steps.end(), step.at,
                                     [](double t, const InputStep& s) { return t < s.at; });
    m_steps.insert(at, std::move(step));
}

// Resolves the step's targets and puts a new finger down. The caller has already moved m_next past
// the step, so one that fails is counted, logged and not tried again.
void ScriptedInput::start(World& world, std::size_t index) {
    const InputStep& s = m_steps[index];
    std::string error;
    const std::optional<Vec2> from = resolveScreenPosition(world, s.target, error);
    // A tap ends where it began. A drag's end is resolved now as well, so the drag does not follow
    // an end object that moves later.
    std::optional<Vec2> to = from;
    if (from && s.action == InputStep::Action::Drag) to = resolveScreenPosition(world, s.to, error);
    if (!from || !to) {
        ++m_failed;
        // Names the target that failed: if from was found, only the drag's end can be missing.
        Log::error("Input script: the " + std::string(s.action == InputStep::Action::Tap ? "tap" : "drag") + " at " +
                   number(s.at) + " s on " + (from ? s.to : s.target).describe() + " was skipped: " + error);
        return;
    }
    const int finger = m_nextFinger++;
    Input::of(world).feedBegan(finger, *from);
    // Timing counts from the actual start, not from the step's "at", so a late step keeps its full
    // length: due at 1.0 but started at 1.02, a hold of 0.5 is over at 1.52.
    m_active.push_back({index, finger, *from, *to, Time::time(), s.seconds, s.action == InputStep::Action::Drag, false});
}

void ScriptedInput::onPhase(World& world, FramePhase phase) {
    if (phase != FramePhase::Input) return;
    const double now = Time::time();
    // Most frames no scripted finger is down and the next step is not due.
    if (m_active.empty() && (m_next >= m_steps.size() || m_steps[m_next].at > now + kTimeEpsilon)) return;
    feed(world, now);
}

// Fingers already down are handled before new steps start, so a touch is never moved or ended in
// the frame that began it. All steps due by now start in the same call, each with its own finger.
void ScriptedInput::feed(World& world, double now) {
    Input& input = Input::of(world);
    // Touches already down move on, or end one frame after their last position.
    for (std::size_t i = 0; i < m_active.size();) {
        Active& a = m_active[i];
        // A tap lifts in the first frame after it began once its hold is over.
        const bool tapLifts = !a.isDrag && now - a.startedAt >= a.seconds - kTimeEpsilon;
        if (tapLifts || a.reachedEnd) {
            input.feedEnded(a.fingerId, a.to);
            // Erasing shifts the next finger into slot i, so i stays put; the reference a must not
            // be used after this.
            m_active.erase(m_active.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!a.isDrag) {
            ++i;
            continue;
        }
        const double elapsed = now - a.startedAt;
        // The fraction of the way covered, capped at 1 so a long frame cannot overshoot. For a
        // drag from (0, 0) to (100, 0) over 0.5 s, 0.125 s gives k = 0.25 and the point (25, 0). A
        // length of 0 goes straight to 1, avoiding a division by zero.
        const double k = a.seconds > 0.0 ? std::min(1.0, elapsed / a.seconds) : 1.0;
        input.feedMoved(a.fingerId, a.from + (a.to - a.from) * static_cast<float>(k));
        // The lift waits for the next frame, so the game sees the finger at its end point before
        // it leaves.
        a.reachedEnd = k >= 1.0 - kTimeEpsilon;
        ++i;
    }
    while (m_next < m_steps.size() && m_steps[m_next].at <= now + kTimeEpsilon) start(world, m_next++);
}

}  // namespace motor
