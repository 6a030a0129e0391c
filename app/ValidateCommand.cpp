/*
 * Checks a content folder without starting a game: it reads the arguments, registers the types,
 * runs the validator and turns its report into output and an exit code.
 */
#include "ValidateCommand.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "DemoScene.h"
#include "GameTypes.h"
#include "Infraestructure/Content/Validation/ContentValidator.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Registry.h"

namespace zampira::app {

int runValidateCommand(int argc, char** argv) {
    std::string folder;
    for (int i = 0; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            std::puts("usage: zampira validate [content-dir]   (default: the game's content folder)");
            return 0;
        }
        // Refuses a second folder as well as any word with a leading dash. The index starts at 0
        // because the caller has already dropped the program name and "validate".
        if (!folder.empty() || a.starts_with("-")) {
            std::fprintf(stderr, "zampira validate: unexpected argument \"%s\"\nusage: zampira validate [content-dir]\n",
                         argv[i]);
            return 2;
        }
        folder = a;
    }
    const std::filesystem::path contentDir = folder.empty() ? motor::ContentFolder::path() : std::filesystem::path(folder);
    // The same registrations in the same order as main makes before a run, so content is checked
    // with the same set of types.
    motor::registerEngineTypes();
    registerDemoTypes();
    zampira::registerGameTypes();
    motor::Registry::instance().seal();  // every type is in: read-only from here on
    // The loaders' own lines would repeat the problems listed below.
    motor::Log::setEcho(false);
    const auto report = Infraestructure::Validation::ValidateContent(contentDir);
    // Problems go to stdout, one a line, and the summary to stderr, so the list can be piped or
    // counted by itself.
    for (const auto& p : report.problems) std::printf("%s\n", p.c_str());
    std::fprintf(stderr, "zampira validate: %s: %zu asset files, %zu templates, %zu scenes, %zu pictures: %s\n",
                 contentDir.string().c_str(), report.assetFiles, report.templates, report.scenes, report.pictures,
                 report.clean() ? "clean" : (std::to_string(report.problems.size()) + " problems").c_str());
    return report.clean() ? 0 : 1;
}

}  // namespace zampira::app
