// kitchen_player: plays kitchen levels headless with the automatic cook and reports how it went.
//
//   kitchen_player [--content-dir DIR] [--seed N] [--pace quick|relaxed] [--script FILE] SCENE LEVEL
//   kitchen_player --all [--content-dir DIR] [--seed N]      every region, level and pace
//
// One line of JSON per level played: scene, level, pace, score, stars, customers served and
// not, and when the level ended. --script writes the taps the cook made as an input script
// (for `zampira --input-script` with the same --seed). The save data goes to a temporary folder.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameTypes.h"
#include "Infraestructure/Content/ContentLoading.h"
#include "Infraestructure/Database/DBConnection.h"
#include "Presentation/Kitchen/ArranqueCocina.h"
#include "Presentation/Kitchen/CocineroAutomatico.h"
#include "Presentation/Manager/GameManager.h"
#include "Presentation/Manager/ScoreController.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/Registry.h"

namespace {
using Presentation::Kitchen::CocineroAutomatico;
using Presentation::Kitchen::RitmoDeCocinero;

// One play to make. An empty script means no input script is written, which is how the --all plays
// leave it.
struct Run {
    std::string scene;
    int level = 1;
    std::string pace = "quick";
    unsigned long long seed = 7;
    std::string script;
};

// Plays one level in its own World and returns the JSON record for it. A refused content load or
// scene returns early, with the error in place of the results.
nlohmann::json play(const Run& run) {
    // Reseeded for each play, so a level's result under --all does not depend on the random
    // numbers drawn by the plays before it.
    motor::Random::seed(run.seed);
    // The loop below compares this clock with the level's limit, so it has to start over for each
    // play.
    motor::Time::reset();
    motor::Time::setTimeScale(1.f);
    Presentation::GameManager::IsPaused = false;
    motor::World world;
    motor::installEngineSystems(world);
    nlohmann::json out = {{"scene", run.scene}, {"level", run.level}, {"pace", run.pace}};
    if (!Infraestructure::LoadGameAssets(world)) {
        out["error"] = "content refused";
        return out;
    }
    Presentation::Kitchen::PrepararNivel(run.scene, run.level);
    if (!world.loadSceneNow(run.scene)) {
        out["error"] = "scene refused";
        return out;
    }
    // Only the exact text "relaxed" picks the slower cook; other texts get the quick one.
    CocineroAutomatico cook(world, run.pace == "relaxed" ? RitmoDeCocinero::Tranquilo() : RitmoDeCocinero::Rapido());
    // Game time moves in fixed sixtieths of a second and never waits for the real clock, so the
    // machine's speed does not change the result.
    const double step = 1.0 / 60.0;
    auto* gm = world.find("GameManager")->getComponent<Presentation::GameManager>();
    auto* score = world.find("Score")->getComponent<Presentation::ScoreController>();
    // Five spare seconds let the level end by itself first: a 120 second level is cut off at 125.
    // A level that is not ready gets one second, and NivelActual() is not touched.
    const double limit = gm->NivelListo() ? gm->NivelActual()->tiempoLimiteEnSegundos + 5.0 : 1.0;
    while (motor::Time::time() < limit && !gm->NivelTerminado()) {
        world.step(step);
        // The cook looks at the world as the step left it, so what it does can take effect in the
        // next step at the earliest.
        cook.observar();
    }
    out["score"] = score->GetScore();
    out["stars"] = gm->EstrellasGanadas();
    out["served"] = score->ClientesServidos();
    out["unserved"] = score->ClientesNoServidos();
    // Rounded to tenths: 93.27 becomes 932.7, then 933, then 93.3.
    out["endedAt"] = std::round(motor::Time::time() * 10.0) / 10.0;
    out["taps"] = cook.toques();
    if (!run.script.empty()) {
        std::FILE* f = std::fopen(run.script.c_str(), "w");
        if (f) {
            std::fputs(cook.guion().dump(1).c_str(), f);
            std::fclose(f);
        } else {
            // The results already in the record stay, but the error makes main count this play as
            // failed.
            out["error"] = "cannot write " + run.script;
        }
    }
    Infraestructure::Database::DBConnection::CloseConnection();
    return out;
}

int usage() {
    std::fputs(
        "usage: kitchen_player [--content-dir DIR] [--seed N] [--pace quick|relaxed] [--script FILE] SCENE LEVEL\n"
        "       kitchen_player --all [--content-dir DIR] [--seed N]\n",
        stderr);
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    Run run;
    bool all = false;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // An option that needs a value but comes last matches none of its branches and, starting
        // with a dash, ends in usage().
        const bool hasValue = i + 1 < argc;
        if (a == "--all")
            all = true;
        else if (a == "--content-dir" && hasValue)
            motor::ContentFolder::setPath(argv[++i]);
        else if (a == "--seed" && hasValue)
            run.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--pace" && hasValue)
            run.pace = argv[++i];
        else if (a == "--script" && hasValue)
            run.script = argv[++i];
        else if (!a.empty() && a[0] == '-')
            return usage();
        else
            positional.emplace_back(a);
    }
    // The process id keeps the save data of players running at the same time apart.
    const auto data = std::filesystem::temp_directory_path() / ("kitchen_player-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    motor::DataFolder::setPath(data);
    motor::Log::setEcho(false);
    motor::registerEngineTypes();
    zampira::registerGameTypes();
    motor::Registry::instance().seal();  // every type is in: read-only from here on
    std::vector<Run> runs;
    if (all) {
        // Ten plays per scene: five levels, each quick and then relaxed, all with the same seed.
        for (const auto& scene : Presentation::Kitchen::EscenasDeCocina())
            for (int level = 1; level <= 5; ++level)
                for (const char* pace : {"quick", "relaxed"}) runs.push_back({scene, level, pace, run.seed, ""});
    } else {
        if (positional.size() != 2) return usage();
        const auto scene = Presentation::Kitchen::EscenaDeCocina(positional[0]);
        if (!scene) return usage();
        run.scene = *scene;
        run.level = std::atoi(positional[1].c_str());
        runs.push_back(run);
    }
    int failures = 0;
    for (const auto& r : runs) {
        const auto result = play(r);
        failures += result.contains("error");
        std::printf("%s\n", result.dump().c_str());
        // Flushed per play, so finished lines are already out if a later level crashes.
        std::fflush(stdout);
        motor::Log::clear();
    }
    std::error_code ec;
    // With the error code, a failed removal neither throws nor changes the exit status.
    std::filesystem::remove_all(data, ec);
    // The count is reduced to 0 or 1 because an exit status keeps only eight bits: 256 failures
    // would read as success.
    return failures ? 1 : 0;
}
