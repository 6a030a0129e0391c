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

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace

std::string InputTarget::describe() const {
    switch (kind) {
        case Kind::ScreenPoint: return "[" + number(point.x) + ", " + number(point.y) + "]";
        case Kind::ObjectPath: return Json(text).dump();
        case Kind::ObjectName: return "{\"name\": " + Json(text).dump() + "}";
        case Kind::ComponentIndex: return "{\"component\": " + Json(text).dump() + ", \"index\": " + std::to_string(index) + "}";
    }
    return "?";
}

// ---------------------------------------------------------------- parsing

bool parseInputTarget(const Json& j, InputTarget& out, std::string& error) {
    const std::string expected =
        "expected a target: [x, y] in pixels, an object path, {\"name\": ...} or {\"component\": ..., \"index\": K}";
    if (j.is_array()) {
        if (j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
            error = expected + ", got " + j.dump();
            return false;
        }
        const float x = j[0].get<float>(), y = j[1].get<float>();
        if (!std::isfinite(x) || !std::isfinite(y)) {
            error = expected + ", got " + j.dump();
            return false;
        }
        out = InputTarget::screenPoint({x, y});
        return true;
    }
    if (j.is_string()) {
        if (j.get<std::string>().empty()) {
            error = expected + ", got an empty path";
            return false;
        }
        out = InputTarget::path(j.get<std::string>());
        return true;
    }
    if (j.is_object()) {
        if (j.contains("name")) {
            if (j.size() != 1 || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
                error = "expected {\"name\": \"ObjectName\"}, got " + j.dump();
                return false;
            }
            out = InputTarget::name(j["name"].get<std::string>());
            return true;
        }
        if (j.contains("component")) {
            for (const auto& [key, value] : j.items())
                if (key != "component" && key != "index") {
                    error = "unknown key \"" + key + "\" in a component target";
                    return false;
                }
            if (!j["component"].is_string() || j["component"].get<std::string>().empty()) {
                error = "expected {\"component\": \"TypeName\", \"index\": K}, got " + j.dump();
                return false;
            }
            int index = 0;
            if (j.contains("index")) {
                if (!j["index"].is_number_integer() || j["index"].get<long long>() < 0 || j["index"].get<long long>() > 1000000) {
                    error = "expected an index of 0 or more, got " + j["index"].dump();
                    return false;
                }
                index = j["index"].get<int>();
            }
            out = InputTarget::component(j["component"].get<std::string>(), index);
            return true;
        }
    }
    error = expected + ", got " + j.dump();
    return false;
}

bool parseInputStep(const Json& j, InputStep& out, bool& isInput, std::string& error) {
    isInput = j.is_object() && (j.contains("tap") || j.contains("drag"));
    if (!isInput) return false;
    if (j.contains("tap") && j.contains("drag")) {
        error = "a step has one action, got both \"tap\" and \"drag\"";
        return false;
    }
    if (!j.contains("at") || !j["at"].is_number() || !(j["at"].get<double>() >= 0.0) || !std::isfinite(j["at"].get<double>())) {
        error = "expected \"at\": game seconds (0 or more)";
        return false;
    }
    const double at = j["at"].get<double>();
    for (const auto& [key, value] : j.items())
        if (key != "at" && key != "tap" && key != "drag" && (key != "hold" || !j.contains("tap"))) {
            error = "unknown key \"" + key + "\" in a " + (j.contains("tap") ? "tap" : "drag") + " step";
            return false;
        }
    if (j.contains("tap")) {
        InputTarget t;
        if (!parseInputTarget(j["tap"], t, error)) {
            error = "tap: " + error;
            return false;
        }
        out = InputStep::tap(at, std::move(t));
        if (j.contains("hold")) {
            const Json& h = j["hold"];
            if (!h.is_number() || !(h.get<double>() >= 0.0) || !std::isfinite(h.get<double>())) {
                error = "expected the tap's \"hold\" (seconds, 0 or more), got " + h.dump();
                return false;
            }
            out.seconds = h.get<double>();
        }
        return true;
    }
    const Json& d = j["drag"];
    if (!d.is_object() || !d.contains("from") || !d.contains("to")) {
        error = "expected \"drag\": {\"from\": TARGET, \"to\": TARGET, \"seconds\": S}";
        return false;
    }
    for (const auto& [key, value] : d.items())
        if (key != "from" && key != "to" && key != "seconds") {
            error = "unknown key \"" + key + "\" in a drag";
            return false;
        }
    InputTarget from, to;
    if (!parseInputTarget(d["from"], from, error)) {
        error = "drag from: " + error;
        return false;
    }
    if (!parseInputTarget(d["to"], to, error)) {
        error = "drag to: " + error;
        return false;
    }
    double seconds = 0.0;
    if (d.contains("seconds")) {
        if (!d["seconds"].is_number() || !(d["seconds"].get<double>() >= 0.0) || !std::isfinite(d["seconds"].get<double>())) {
            error = "expected the drag's \"seconds\" (0 or more), got " + d["seconds"].dump();
            return false;
        }
        seconds = d["seconds"].get<double>();
    }
    out = InputStep::drag(at, std::move(from), std::move(to), seconds);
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
            if (!Registry::instance().find(target.text)) {
                error = "no component type \"" + target.text + "\"";
                return nullptr;
            }
            int seen = 0;
            GameObject* found = nullptr;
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
            for (const auto* roots : {&world.sceneRoots(), &world.persistentRoots()})
                for (const auto& r : *roots)
                    if (visit(*r)) return found;
            error = "only " + std::to_string(seen) + " active objects have a " + target.text + " component, index " +
                    std::to_string(target.index) + " asked";
            return nullptr;
        }
    }
    return nullptr;
}

std::optional<Vec2> screenPositionOf(World& world, GameObject& object, std::string& error) {
    if (const RectTransform* rt = object.getComponent<RectTransform>(); rt && rt->rootCanvas()) {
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
    std::stable_sort(m_steps.begin(), m_steps.end(), [](const InputStep& a, const InputStep& b) { return a.at < b.at; });
    m_next = 0;
    m_failed = 0;
    m_active.clear();
    m_active.reserve(8);
}

void ScriptedInput::add(InputStep step) {
    const auto at = std::upper_bound(m_steps.begin() + static_cast<std::ptrdiff_t>(m_next), m_steps.end(), step.at,
                                     [](double t, const InputStep& s) { return t < s.at; });
    m_steps.insert(at, std::move(step));
}

void ScriptedInput::start(World& world, std::size_t index) {
    const InputStep& s = m_steps[index];
    std::string error;
    const std::optional<Vec2> from = resolveScreenPosition(world, s.target, error);
    std::optional<Vec2> to = from;
    if (from && s.action == InputStep::Action::Drag) to = resolveScreenPosition(world, s.to, error);
    if (!from || !to) {
        ++m_failed;
        Log::error("Input script: the " + std::string(s.action == InputStep::Action::Tap ? "tap" : "drag") + " at " +
                   number(s.at) + " s on " + (from ? s.to : s.target).describe() + " was skipped: " + error);
        return;
    }
    const int finger = m_nextFinger++;
    Input::of(world).feedBegan(finger, *from);
    m_active.push_back({index, finger, *from, *to, Time::time(), s.seconds, s.action == InputStep::Action::Drag, false});
}

void ScriptedInput::onPhase(World& world, FramePhase phase) {
    if (phase != FramePhase::Input) return;
    const double now = Time::time();
    // Most frames no scripted finger is down and the next step is not due.
    if (m_active.empty() && (m_next >= m_steps.size() || m_steps[m_next].at > now + kTimeEpsilon)) return;
    feed(world, now);
}

void ScriptedInput::feed(World& world, double now) {
    Input& input = Input::of(world);
    // Touches already down move on, or end one frame after their last position.
    for (std::size_t i = 0; i < m_active.size();) {
        Active& a = m_active[i];
        // A tap lifts in the first frame after it began once its hold is over.
        const bool tapLifts = !a.isDrag && now - a.startedAt >= a.seconds - kTimeEpsilon;
        if (tapLifts || a.reachedEnd) {
            input.feedEnded(a.fingerId, a.to);
            m_active.erase(m_active.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!a.isDrag) {
            ++i;
            continue;
        }
        const double elapsed = now - a.startedAt;
        const double k = a.seconds > 0.0 ? std::min(1.0, elapsed / a.seconds) : 1.0;
        input.feedMoved(a.fingerId, a.from + (a.to - a.from) * static_cast<float>(k));
        a.reachedEnd = k >= 1.0 - kTimeEpsilon;
        ++i;
    }
    while (m_next < m_steps.size() && m_steps[m_next].at <= now + kTimeEpsilon) start(world, m_next++);
}

}  // namespace motor
