// zampira: the game in a window, or headless for tests and simulations.
#include <cstdio>
#include <filesystem>

#include "AppOptions.h"
#include "DemoScene.h"
#include "GameTypes.h"
#include "engine/Engine.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {
constexpr const char* kFirstScene = "Demo";

int runHeadless(const zampira::app::AppOptions& options) {
    motor::World world;
    motor::installEngineSystems(world);
    const std::string scene = options.scene.empty() ? kFirstScene : options.scene;
    if (!world.loadSceneNow(scene)) {
        std::fprintf(stderr, "zampira: the scene \"%s\" could not be loaded\n", scene.c_str());
        return 1;
    }
    motor::HeadlessOptions run;
    run.step = options.step;
    run.seconds = options.seconds;
    const auto frames = motor::HeadlessRunner(world).run(run);
    motor::Log::plain("Ran " + std::to_string(frames) + " frames, " + std::to_string(motor::Time::time()) +
                      " s of game time, in scene " + world.sceneName());
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = zampira::app::parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "zampira: %s\n%s", error.c_str(), zampira::app::usageText());
        return 2;
    }
    if (options->help) {
        std::fputs(zampira::app::usageText(), stdout);
        return 0;
    }
    if (!options->rest.empty()) {
        std::fprintf(stderr, "zampira: unknown option \"%s\"\n%s", options->rest.front().c_str(), zampira::app::usageText());
        return 2;
    }
    if (!options->dataDir.empty()) motor::DataFolder::setPath(options->dataDir);
    if (!options->contentDir.empty()) motor::ContentFolder::setPath(options->contentDir);
    if (options->seed) motor::Random::seed(*options->seed);
    motor::registerEngineTypes();
    zampira::app::registerDemoTypes();
    zampira::registerGameTypes();
    return runHeadless(*options);
}
