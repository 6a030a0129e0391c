/*
 * Answers the web page's questions about the running game with JSON text. The exported C functions
 * at the end forward to the live probe through g_probe, or give a fixed reply when there is none.
 * frameBegins and frameDone must bracket each frame, since they gather the counts and times
 * state() reports. All four questions write into the shared m_answer and return a pointer into it,
 * so the text must be copied before the next question.
 */
#include "web/PageProbe.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Infraestructure/Database/DatabaseError.h"
#include "Infraestructure/Database/level/LevelEntityRepository.h"
#include "Presentation/Kitchen/CocineroAutomatico.h"
#include "engine/core/AppEvents.h"
#include "engine/core/ReportFields.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/world/Screen.h"

namespace zampira::web {
namespace {
PageProbe* g_probe = nullptr;  // the one running game of the page
}  // namespace

PageProbe::PageProbe(motor::World& world) : m_world(world) { g_probe = this; }

PageProbe::~PageProbe() {
    // If a second probe was built before this one goes, g_probe already points at the newer one
    // and must stay.
    if (g_probe == this) g_probe = nullptr;
}

void PageProbe::frameBegins() { m_frameBegan = emscripten_get_now(); }

void PageProbe::frameDone() {
    const double now = emscripten_get_now();
    // Only the first call sees 0, so the time kept is the end of the first frame; until then it
    // stays -1.
    if (m_frames++ == 0) m_firstFrameAt = now;
    m_workMs += now - m_frameBegan;
}

const char* PageProbe::state() {
    const motor::Screen& screen = motor::Screen::of(m_world);
    nlohmann::json figures = nlohmann::json::object();
    m_world.service<motor::ReportFields>().contribute(figures);
    const motor::AppEvents& app = m_world.service<motor::AppEvents>();
    const nlohmann::json j = {
        {"scene", m_world.sceneName()}, {"frames", m_frames},           {"firstFrameAt", m_firstFrameAt},
        {"workMs", m_workMs},           {"time", motor::Time::time()},  {"timeScale", motor::Time::timeScale()},
        {"focus", app.hasFocus},        {"paused", app.paused},         {"width", screen.width()},
        {"height", screen.height()},    {"figures", std::move(figures)}};
    m_answer = j.dump();
    return m_answer.c_str();
}

// A null path becomes an empty one, because a std::string can't be made from null. On a screen 720
// high, a point with y 100 is answered as 620.
const char* PageProbe::where(const char* path) {
    std::string error;
    const auto p = motor::resolveScreenPosition(m_world, motor::InputTarget::path(path ? path : ""), error);
    const motor::Screen& screen = motor::Screen::of(m_world);
    // Screen points count from the lower-left corner; the page's from the upper-left.
    const nlohmann::json j =
        p ? nlohmann::json{{"x", p->x}, {"y", static_cast<float>(screen.height()) - p->y}} : nlohmann::json{{"error", error}};
    m_answer = j.dump();
    return m_answer.c_str();
}

const char* PageProbe::cook() {
    // Built on the first question and again when the scene's name changes; a new cook's taps are
    // counted from zero.
    if (!m_cook || m_cookScene != m_world.sceneName()) {
        m_cook = std::make_unique<Presentation::Kitchen::CocineroAutomatico>(m_world,
                                                                             Presentation::Kitchen::RitmoDeCocinero::Rapido());
        m_cookScene = m_world.sceneName();
        m_tapsSeen = 0;
    }
    m_cook->observar();
    // The cook's taps would be scripted ones; the page makes them as touches instead.
    motor::ScriptedInput::of(m_world).setSteps({});
    const nlohmann::json& taps = m_cook->guion();
    nlohmann::json fresh = nlohmann::json::array();
    // With 3 taps seen and 5 in the list, entries 3 and 4 go out and the mark moves to 5. This
    // counts on the list only growing.
    for (std::size_t i = m_tapsSeen; i < taps.size(); ++i) fresh.push_back(taps[i]);
    m_tapsSeen = taps.size();
    m_answer = fresh.dump();
    return m_answer.c_str();
}

const char* PageProbe::stars(const char* levelId) {
    nlohmann::json j;
    try {
        const auto level = Infraestructure::Database::LevelEntityRepository().GetRegionLevel(levelId ? levelId : "");
        // No level gives null, which the page can tell from a level with 0 stars.
        j = {{"stars", level ? nlohmann::json(level->Stars) : nlohmann::json(nullptr)}};
    } catch (const Infraestructure::Database::DatabaseError& e) {
        j = {{"error", e.what()}};
    }
    m_answer = j.dump();
    return m_answer.c_str();
}

}  // namespace zampira::web

extern "C" {
EMSCRIPTEN_KEEPALIVE const char* zampira_probe_state() { return zampira::web::g_probe ? zampira::web::g_probe->state() : "{}"; }
EMSCRIPTEN_KEEPALIVE const char* zampira_probe_where(const char* path) {
    return zampira::web::g_probe ? zampira::web::g_probe->where(path) : "{\"error\":\"the game has not started\"}";
}
EMSCRIPTEN_KEEPALIVE const char* zampira_probe_stars(const char* levelId) {
    return zampira::web::g_probe ? zampira::web::g_probe->stars(levelId) : "{\"error\":\"the game has not started\"}";
}
EMSCRIPTEN_KEEPALIVE const char* zampira_probe_cook() { return zampira::web::g_probe ? zampira::web::g_probe->cook() : "[]"; }
}
