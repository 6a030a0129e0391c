#include "engine/backend/InputRecorder.h"

#include <algorithm>

#include "engine/backend/RunReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiService.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "engine/world/Screen.h"

namespace motor {
namespace {
// What a touch at the point reaches: the topmost interface element, else the world object
// whose collider the camera's ray meets (the interface covering it wins, as for taps).
GameObject* touchedAt(World& world, Vec2 screen) {
    if (const Graphic* g = UiService::of(world).raycast(screen)) return &g->gameObject();
    const Camera* camera = Camera::main(world);
    if (!camera) return nullptr;
    const Ray ray = camera->screenPointToRay(screen);
    const RaycastHit2D hit = Physics2D::of(world).raycast(ray.origin.xy(), ray.direction.xy());
    return hit ? hit.gameObject() : nullptr;
}

nlohmann::json point(Vec2 p) { return nlohmann::json::array({p.x, p.y}); }
}  // namespace

InputRecorder::InputRecorder(World& world, ScriptSettings settings) : m_world(world), m_settings(std::move(settings)) {
    m_down.reserve(Input::kMaxTouches);
    world.addSystem(FramePhase::Input, this);
}

InputRecorder::~InputRecorder() { m_world.removeSystem(this); }

nlohmann::json InputRecorder::targetAt(World& world, Vec2 screen) {
    GameObject* o = touchedAt(world, screen);
    if (!o) return point(screen);
    const std::string path = o->path();
    std::string error;
    // The replay finds the object by its path and taps its centre: keep the path only when
    // both lead back to this very object.
    if (world.find(path) != o) return point(screen);
    const std::optional<Vec2> centre = screenPositionOf(world, *o, error);
    if (!centre || touchedAt(world, *centre) != o) return point(screen);
    return path;
}

void InputRecorder::onPhase(World& world, FramePhase phase) {
    if (phase != FramePhase::Input) return;
    const Input& input = Input::of(world);
    const double now = Time::time();
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& t = input.touch(i);
        auto it = std::find_if(m_down.begin(), m_down.end(), [&](const Down& d) { return d.fingerId == t.fingerId; });
        if (t.phase == TouchPhase::Began) {
            if (it == m_down.end()) m_down.push_back({t.fingerId, now, t.position, t.position, 0.f, targetAt(world, t.position)});
            continue;
        }
        if (it == m_down.end()) continue;  // began before the recording
        it->last = t.position;
        it->travelled = std::max(it->travelled, (t.position - it->start).length());
        if (t.phase == TouchPhase::Ended) finish(*it, now);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) m_down.erase(it);
    }
}

void InputRecorder::finish(const Down& d, double endedAt) {
    const double held = std::max(0.0, endedAt - d.beganAt);
    if (d.travelled < kDragThreshold) {
        nlohmann::json step = {{"at", d.beganAt}, {"tap", d.target}};
        // A replayed tap lifts one step after it began unless told to stay down longer.
        if (held > m_settings.step.value_or(0.0) + kTimeEpsilon) step["hold"] = held;
        m_steps.push_back(std::move(step));
        return;
    }
    // A replayed drag lifts one step after it reaches its end.
    const double seconds = std::max(0.0, held - m_settings.step.value_or(0.0));
    m_steps.push_back({{"at", d.beganAt}, {"drag", {{"from", point(d.start)}, {"to", point(d.last)}, {"seconds", seconds}}}});
}

nlohmann::json InputRecorder::script() const {
    nlohmann::json steps = m_steps;
    // Taps are written when they lift: put them back in the order they began.
    std::stable_sort(steps.begin(), steps.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        return a["at"].get<double>() < b["at"].get<double>();
    });
    ScriptSettings made = m_settings;
    const Screen& screen = Screen::of(m_world);
    made.screen = {screen.width(), screen.height()};
    return {{"madeWith", settingsJson(made)}, {"steps", std::move(steps)}};
}

std::string InputRecorder::write(const std::filesystem::path& file) const { return writeJsonFile(file, script()); }

}  // namespace motor
