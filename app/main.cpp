// zampira: the game in a window, or headless for tests and simulations.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "AppOptions.h"
#include "DemoScene.h"
#include "GameTypes.h"
#include "Infraestructure/Content/ContentLoading.h"
#include "Infraestructure/Database/SaveStatus.h"
#include "Presentation/Common/AvisoDelGuardado.h"
#include "Presentation/Kitchen/ArranqueCocina.h"
#include "Presentation/Kitchen/ManoIzquierda.h"
#include "RefusedContent.h"
#include "ReplaySettings.h"
#include "SaveOpening.h"
#include "ValidateCommand.h"
#include "engine/Engine.h"
#include "engine/backend/InputRecorder.h"
#include "engine/backend/InputScript.h"
#include "engine/backend/ScriptedRun.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/compat/Browser.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/StopSignal.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/world/Screen.h"
#ifdef ZAMPIRA_HAS_SDL

#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlRunner.h"
#endif
#if defined(__EMSCRIPTEN__)
#include "web/PageProbe.h"
#endif

namespace {
constexpr const char* kFirstScene = "Inicio";  // the start screen; --scene opens any scene directly
constexpr int kExitBadInput = 2;
constexpr int kExitNoDisplay = 3;
constexpr int kExitSaveFailed = 4;  // the run played, but what it earned could not be saved
const auto kLaunched = std::chrono::steady_clock::now();

using zampira::app::AppOptions;

// A run that SIGINT or SIGTERM stopped says so in its report and ends as the shell expects
// of a signalled program (128 + the signal), after writing everything a finished run writes.
// A save that failed keeps its own exit code: that is what the player loses.
int stoppedOutcome(motor::ScriptedRun& run, int outcome) {
    const int signal = motor::stopSignal();
    if (signal == 0) return outcome;
    run.figures()["stoppedBy"] = motor::stopSignalName(signal);
    motor::Log::plain(std::string("Detenido por ") + motor::stopSignalName(signal) + " al final del cuadro");
    return outcome != 0 ? outcome : 128 + signal;
}

// The save's trouble goes into the report; a save that could not be written fails the run.
int saveOutcome(motor::ScriptedRun& run) {
    using Infraestructure::Database::SaveStatus;
    const auto& notice = SaveStatus::current();
    if (notice.condition != Infraestructure::Database::SaveCondition::Sound)
        run.figures()["saveNotice"] = {{"message", notice.message}, {"detail", notice.detail}};
    if (!SaveStatus::failed()) return 0;
    run.figures()["saveError"] = notice.detail;
    return kExitSaveFailed;
}

motor::RunOutputs outputsOf(const AppOptions& o) { return {o.dumpScene, o.report, o.screenshot, o.screenshotAt}; }

// Reads and checks the whole input script before anything runs.
bool readScript(const AppOptions& o, bool screenshots, motor::InputScript& script) {
    if (o.inputScript.empty()) return true;
    std::vector<std::string> errors;
    if (motor::loadInputScript(o.inputScript, motor::InputScriptRules{screenshots}, script, errors)) return true;
    motor::Log::flushConsole();  // the log's lines so far come before these
    for (const auto& e : errors) std::fprintf(stderr, "zampira: %s\n", e.c_str());
    std::fprintf(stderr, "zampira: the input script was refused; nothing was run\n");
    return false;
}

// --record: what the player does, written at exit as a script that replays the run.
std::unique_ptr<motor::InputRecorder> startRecording(motor::World& world, const AppOptions& o) {
    if (o.record.empty()) return nullptr;
    return std::make_unique<motor::InputRecorder>(world, zampira::app::runSettings(o, kFirstScene));
}

bool finishRecording(const motor::InputRecorder* recorder, const AppOptions& o) {
    if (!recorder) return true;
    const std::string why = recorder->write(o.record);
    if (why.empty()) return true;
    motor::Log::error("recording \"" + o.record + "\": " + why);
    return false;
}

void noteOtherSettings(const motor::InputScript& script, const AppOptions& o, motor::World& world) {
    const motor::Screen& screen = motor::Screen::of(world);
    zampira::app::noteOtherSettings(script, zampira::app::runSettings(o, kFirstScene), screen.width(), screen.height());
}

// --safe-area: insets that follow the window when it is resized or turned.
void applySafeArea(motor::World& world, const AppOptions& o) {
    if (!o.safeArea) return;
    const auto& [l, t, r, b] = *o.safeArea;
    motor::Screen::of(world).setSafeAreaInsets(static_cast<float>(l), static_cast<float>(t), static_cast<float>(r),
                                               static_cast<float>(b));
}

std::string whatIsOpened(const std::string& scene) {
    return Presentation::Kitchen::EscenaDeCocina(scene) ? "la cocina " + scene : "la escena " + scene;
}

// Why a scene did not open, on screen: a scene that is not there is missing, not broken.
void showWhyNotOpened(motor::World& world, const std::string& scene) {
    const bool missing = !motor::World::isValidSceneName(scene) ||
                         !std::filesystem::is_regular_file(motor::ContentFolder::path() / "scenes" / (scene + ".json"));
    if (missing)
        zampira::app::showMissingScene(world, whatIsOpened(scene));
    else
        zampira::app::showRefusedContent(world, whatIsOpened(scene), world.lastLoadErrors());
}

// A kitchen opens as the level start menu would open it: level parameters first, then the
// scene. Broken content refuses to start and says why on screen (and in the log): no crash.
// A later change of scene that is refused (a kitchen whose dish template is broken) says why
// the same way, instead of leaving the player under the transition of the scene that asked.
// `refusedLater` is set when that happens, so the run ends as a refused one.
bool loadFirstScene(motor::World& world, const AppOptions& o, bool& refusedLater) {
    applySafeArea(world, o);
    const std::string asked = o.scene.empty() ? kFirstScene : o.scene;
    const auto kitchen = Presentation::Kitchen::EscenaDeCocina(asked);
    const std::string scene = kitchen ? *kitchen : asked;
    const std::string what = whatIsOpened(scene);
    world.onRefusedScene([&world, &refusedLater](const std::string& refused) {
        refusedLater = true;
        motor::Log::flushConsole();  // the loader's lines on why come first
        std::fprintf(stderr, "zampira: no se pudo cargar la escena \"%s\"\n", refused.c_str());
        showWhyNotOpened(world, refused);
    });
    // Both read the save as they open; other scenes may never use it, so they open it themselves.
    zampira::app::SaveOpening save(kitchen || scene == kFirstScene);
    // The assets name every region's dishes; a template is read and checked when a scene that
    // reaches it loads (a broken one refuses that scene, with the same errors) or when it is
    // first instantiated. `zampira validate` still checks them all.
    world.templates().setCheckOnFirstUse(true);
    if (!Infraestructure::LoadGameAssets(world)) {
        motor::Log::flushConsole();
        std::fprintf(stderr, "zampira: el contenido fue rechazado («zampira validate» muestra todos los problemas)\n");
        zampira::app::showRefusedContent(world, what, world.assets().errors());
        return false;
    }
    save.wait();
    if (kitchen) Presentation::Kitchen::PrepararNivel(scene, o.level.value_or(1));
    if (world.loadSceneNow(scene)) return true;
    motor::Log::flushConsole();
    std::fprintf(stderr, "zampira: no se pudo cargar la escena \"%s\"\n", scene.c_str());
    showWhyNotOpened(world, scene);
    return false;
}

// A headless run's world is left for the process's exit to take back: the world's destructor
// only frees memory (it runs no hooks), and the exit returns all of it at once. Kept
// reachable, so a leak check does not count it.
motor::World& worldLeftToTheExit() {
    static motor::World* const world = new motor::World;
    return *world;
}

int runHeadless(const AppOptions& options) {
    motor::InputScript script;
    if (!readScript(options, false, script)) return kExitBadInput;
    motor::World& world = worldLeftToTheExit();
    motor::installEngineSystems(world);
    noteOtherSettings(script, options, world);
    const auto recorder = startRecording(world, options);
    motor::ScriptedRun run(world, std::move(script), outputsOf(options));
    Presentation::Common::InstalarAvisoDelGuardado(world);
    bool refusedLater = false;
    const bool loaded = loadFirstScene(world, options, refusedLater);
    std::uint64_t frames = 0;
    if (loaded) {
        run.start();
        motor::HeadlessOptions h;
        h.step = options.step;
        h.seconds = options.seconds;
        frames = motor::HeadlessRunner(world).run(h, [&run] { run.afterFrame(); });
        motor::Log::plain("Se jugaron " + std::to_string(frames) + " cuadros, " + std::to_string(motor::Time::time()) +
                          " s de tiempo de juego, en la escena " + world.sceneName());
    }
    const bool recorded = finishRecording(recorder.get(), options);
    const int saved = saveOutcome(run);
    const int stopped = stoppedOutcome(run, saved);
    const bool written = run.finish(frames);
    if (!loaded || refusedLater || !written || !recorded) return 1;
    return stopped;
}

#ifdef ZAMPIRA_HAS_SDL
// A window run's world, window and scripted run. In a web page the browser runs the frames
// after main has returned, so there the session outlives runWindow.
struct WindowSession {
    motor::World world;
    std::unique_ptr<motor::sdl::SdlRunner> runner;
    std::unique_ptr<motor::InputRecorder> recorder;
    std::optional<motor::ScriptedRun> run;
    bool refusedLater = false;  // a later scene was refused (loadFirstScene)
};

int runWindow(const AppOptions& options) {
    motor::InputScript script;
    if (!readScript(options, true, script)) return kExitBadInput;
    auto session = std::make_unique<WindowSession>();
    motor::World& world = session->world;
    motor::installEngineSystems(world);
    motor::sdl::WindowOptions w;
    w.width = options.width;
    w.height = options.height;
    w.software = options.software;
    w.fullscreen = options.fullscreen;
    std::string why;
    auto& runner = session->runner;
    runner = motor::sdl::SdlRunner::open(world, w, why);
    if (!runner) {
        motor::Log::flushConsole();
        std::fprintf(stderr, "zampira: %s; to play without a window run: zampira --headless --seconds 10\n", why.c_str());
        return kExitNoDisplay;
    }

    motor::sdl::installSdlAudio(world);
    noteOtherSettings(script, options, world);
    const auto& recorder = session->recorder = startRecording(world, options);
    motor::ScriptedRun& run = session->run.emplace(
        world, std::move(script), outputsOf(options),
        [&runner](const std::filesystem::path& f) { return runner->saveScreenshot(f); },
        [&runner](int width, int height) { return runner->resizeWindow(width, height); });
    Presentation::Common::InstalarAvisoDelGuardado(world);
    bool& refusedLater = session->refusedLater;
    const bool loaded = loadFirstScene(world, options, refusedLater);
    std::uint64_t frames = 0;
    {  // refused content is shown in the window, not a closed window
        run.start();
        motor::sdl::WindowRunOptions r;
        r.seconds = options.seconds;
        r.step = options.step;
        r.maxFramesPerSecond = options.maxFrameRate;
#if defined(__EMSCRIPTEN__)
        WindowSession* page = session.release();  // lives as long as the page
        static zampira::web::PageProbe probe(page->world);
        page->runner->setStep(r.step);
        motor::browser::runFrames([page] {
            probe.frameBegins();
            page->runner->frame([page] { page->run->afterDraw(); }, [page] { return page->run->afterStep(); });
            probe.frameDone();
        });
        return loaded ? 0 : 1;
#endif
        frames = runner->run(
            r, [&run] { run.afterDraw(); }, [&run] { return run.afterStep(); });
        if (run.wantsExitScreenshot()) runner->redraw([&run] { run.exitScreenshot(); });
        run.figures()["renderer"] = runner->window().rendererName();
        run.figures()["audio"] = motor::sdl::audioKind(world);
        run.figures()["soundsPlayed"] = motor::sdl::soundsPlayed(world);
        run.figures()["framesDrawn"] = runner->framesDrawn();
        run.figures()["firstFrameMilliseconds"] =
            std::chrono::duration<double, std::milli>(runner->firstFrameTime() - kLaunched).count();
    }
    const bool recorded = finishRecording(recorder.get(), options);
    const int saved = saveOutcome(run);
    const int stopped = stoppedOutcome(run, saved);
    const bool written = run.finish(frames);
    if (!loaded || refusedLater || !written || !recorded) return 1;
    return stopped;
}
#endif
}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "validate") return zampira::app::runValidateCommand(argc - 2, argv + 2);
    std::string error;
#ifdef ZAMPIRA_HEADLESS_ONLY
    // This program has no window: every run is headless, checked as `zampira --headless` is.
    std::vector<char*> headlessArgs(argv, argv + argc);
    headlessArgs.insert(headlessArgs.begin() + 1, const_cast<char*>("--headless"));
    argc = static_cast<int>(headlessArgs.size());
    argv = headlessArgs.data();
#endif
    const auto options = zampira::app::parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "zampira: %s\n%s", error.c_str(), zampira::app::usageText());
        return kExitBadInput;
    }
    if (options->help) {
        std::fputs(zampira::app::usageText(), stdout);
        return 0;
    }
    if (!options->rest.empty()) {
        std::fprintf(stderr, "zampira: unknown option \"%s\"\n%s", options->rest.front().c_str(), zampira::app::usageText());
        return kExitBadInput;
    }
    // From here Ctrl+C or SIGTERM ends the run at the end of a frame, through the way out below.
    motor::installStopSignals();
    if (!options->dataDir.empty()) motor::DataFolder::setPath(options->dataDir);
    // A first run has no data folder yet: make it before anything logs to it or saves there.
    motor::DataFolder::ensureExists();
    if (!options->contentDir.empty()) motor::ContentFolder::setPath(options->contentDir);
    if (options->seed) motor::Random::seed(*options->seed);
    motor::registerEngineTypes();
    zampira::app::registerDemoTypes();
    zampira::registerGameTypes();
    motor::Registry::instance().seal();  // every type is in: read-only from here on
    // --left-handed: the mirrored kitchen for this run, whatever the stored setting says.
    if (options->leftHanded) Presentation::Kitchen::ManoIzquierda::SoloEstaVez(true);
    if (options->level && !Presentation::Kitchen::EscenaDeCocina(options->scene)) {
        std::fprintf(stderr,
                     "zampira: --level goes with a kitchen scene (Caribe, Amazonas, Pacifico, Eje_cafetero, "
                     "Centro_oriente, Orinoquia)\n");
        return kExitBadInput;
    }
    if (options->headless) return runHeadless(*options);
#ifdef ZAMPIRA_HAS_SDL
    return runWindow(*options);
#else
    std::fprintf(stderr, "zampira: this build has no window; to play without a window run: zampira --headless --seconds 10\n");
    return kExitNoDisplay;
#endif
}
