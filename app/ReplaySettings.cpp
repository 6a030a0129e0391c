/*
 * Describes the current run as script settings and compares them with those stored in a recorded
 * script, logging a warning if they differ.
 */
#include "ReplaySettings.h"

#include <algorithm>

#include "Presentation/Kitchen/ArranqueCocina.h"
#include "engine/core/Log.h"

namespace zampira::app {

motor::ScriptSettings runSettings(const AppOptions& o, const char* firstScene) {
    motor::ScriptSettings s;
    s.seed = o.seed;
    s.step = o.step;
    const std::string asked = o.scene.empty() ? firstScene : o.scene;
    const auto kitchen = Presentation::Kitchen::EscenaDeCocina(asked);
    s.scene = kitchen ? *kitchen : asked;
    // Outside a kitchen the level stays unset; in one it is always filled in, so a run without
    // --level counts as level 1.
    if (kitchen) s.level = o.level.value_or(1);
    return s;
}

void noteOtherSettings(const motor::InputScript& script, motor::ScriptSettings now, int screenWidth, int screenHeight) {
    if (!script.madeWith) return;
    // Taps on objects play the same at any size; only steps on screen points depend on it.
    const bool points = std::any_of(script.input.begin(), script.input.end(), [](const motor::InputStep& s) {
        return s.target.kind == motor::InputTarget::Kind::ScreenPoint ||
               (s.action == motor::InputStep::Action::Drag && s.to.kind == motor::InputTarget::Kind::ScreenPoint);
    });
    // `now` is a copy, so this doesn't touch the caller's settings. Without screen points the size
    // is left out.
    if (points) now.screen = std::array<int, 2>{screenWidth, screenHeight};
    if (const std::string line = motor::settingsDifference(*script.madeWith, now); !line.empty()) motor::Log::warning(line);
}

}  // namespace zampira::app
