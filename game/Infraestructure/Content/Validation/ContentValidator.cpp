#include "Infraestructure/Content/Validation/ContentValidator.h"

#include <algorithm>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "Infraestructure/Content/Validation/AuthoringChecks.h"
#include "Infraestructure/Content/Validation/FirstLevelStoves.h"
#include "Infraestructure/Content/Validation/KitchenScenes.h"
#include "Infraestructure/Content/Validation/MapScenes.h"
#include "Infraestructure/Content/Validation/SvgArtCheck.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/World.h"
#include "engine/world/SvgCheck.h"

namespace Infraestructure::Validation {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using Document = std::pair<std::string, json>;  // (file label, contents)

// The content root for the length of one check; the previous one comes back after.
class ContentRootScope {
public:
    explicit ContentRootScope(const fs::path& root) : m_previous(motor::ContentFolder::path()) {
        motor::ContentFolder::setPath(root);
    }
    ~ContentRootScope() { motor::ContentFolder::setPath(m_previous); }
    ContentRootScope(const ContentRootScope&) = delete;
    ContentRootScope& operator=(const ContentRootScope&) = delete;

private:
    fs::path m_previous;
};

// Problems in first-seen order, each once (a broken template shows up from every file that uses it).
class ProblemList {
public:
    void add(const std::string& line) {
        if (m_seen.insert(line).second) m_lines.push_back(line);
    }
    void add(const std::vector<std::string>& lines) {
        for (const auto& l : lines) add(l);
    }
    std::vector<std::string> take() { return std::move(m_lines); }

private:
    std::set<std::string> m_seen;
    std::vector<std::string> m_lines;
};

std::vector<fs::path> filesBelow(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string labelOf(const fs::path& file, const fs::path& contentDir) { return fs::relative(file, contentDir).generic_string(); }

bool readJson(const fs::path& file, const std::string& label, json& out, ProblemList& problems) {
    if (std::string why; !motor::readJsonFile(file, out, why)) {
        problems.add(label + ": " + why);
        return false;
    }
    return true;
}

// The file an error line names ("assets/platos.json: /fields/x: ..." gives "assets/platos.json").
std::string fileOfError(const std::string& line) { return line.substr(0, line.find(": ")); }

void collectIds(const json& doc, std::set<std::string>& ids) {
    const auto one = [&](const json& a) {
        if (a.is_object() && a.contains("id") && a["id"].is_string()) ids.insert(a["id"].get<std::string>());
    };
    if (doc.is_object() && doc.contains("assets") && doc["assets"].is_array())
        for (const auto& a : doc["assets"]) one(a);
    else
        one(doc);
}

// A reference to an asset of a refused file is a consequence of that file's own problem,
// already reported; repeating it from every scene would bury the cause.
bool refersToRefusedAsset(const std::string& line, const std::set<std::string>& refusedIds) {
    static const std::string marker = "no asset with id \"";
    const std::size_t at = line.find(marker);
    if (at == std::string::npos) return false;
    const std::size_t start = at + marker.size();
    const std::size_t end = line.find('"', start);
    return end != std::string::npos && refusedIds.count(line.substr(start, end - start));
}

// Loads the assets as the game does (all or nothing) and reports the problems of that load.
// Then, so that templates and scenes are checked against the assets that are sound, the
// files with problems are left out until the rest loads; the ids of the left-out files are
// returned.
std::set<std::string> checkAssets(motor::World& world, const fs::path& contentDir, ContentReport& report, ProblemList& problems) {
    std::set<std::string> refusedIds;
    const fs::path folder = contentDir / "assets";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return refusedIds;  // as in the game: no folder, no assets
    std::vector<Document> docs;
    for (const auto& file : filesBelow(folder, ".json")) {
        ++report.assetFiles;
        json doc;
        if (readJson(file, labelOf(file, contentDir), doc, problems))
            docs.emplace_back(labelOf(file, contentDir), std::move(doc));
    }
    bool loaded = world.assets().loadDocuments(docs, &world.templates());
    problems.add(world.assets().errors());
    while (!loaded && !docs.empty()) {
        std::set<std::string> refusedFiles;
        for (const auto& e : world.assets().errors()) refusedFiles.insert(fileOfError(e));
        const auto before = docs.size();
        std::erase_if(docs, [&](const Document& d) {
            if (!refusedFiles.count(d.first)) return false;
            collectIds(d.second, refusedIds);
            return true;
        });
        if (docs.size() == before) break;  // the problems name no asset file: nothing more to leave out
        loaded = world.assets().loadDocuments(docs, &world.templates());
    }
    problems.add(CheckFirstLevelsUseBothStoves(docs, world.assets()));
    // Templates are checked again, against the assets that stayed.
    world.templates().clear();
    return refusedIds;
}

void checkTemplates(motor::World& world, const fs::path& contentDir, const std::set<std::string>& refusedIds,
                    ContentReport& report, ProblemList& problems) {
    const fs::path folder = contentDir / "templates";
    for (const auto& file : filesBelow(folder, ".json")) {
        ++report.templates;
        std::string id = fs::relative(file, folder).generic_string();
        id.resize(id.size() - std::string(".json").size());
        if (!motor::TemplateLibrary::isValidId(id)) {
            problems.add(labelOf(file, contentDir) + ": /: \"" + id +
                         "\" cannot be used as a template id (letters, digits, _ - and blanks, in folders)");
            continue;
        }
        std::vector<std::string> errors;
        world.templates().get(id, errors);
        for (const auto& e : errors)
            if (!refersToRefusedAsset(e, refusedIds)) problems.add(e);
    }
}

void checkScenes(motor::World& world, const fs::path& contentDir, const std::set<std::string>& refusedIds, ContentReport& report,
                 ProblemList& problems) {
    const fs::path folder = contentDir / "scenes";
    for (const auto& file : filesBelow(folder, ".json")) {
        ++report.scenes;
        const std::string label = labelOf(file, contentDir);
        const std::string name = file.stem().string();
        if (file.parent_path() != folder) {
            problems.add(label + ": /: scenes load by plain name from scenes/ itself; this one can never be loaded");
            continue;
        }
        if (!motor::World::isValidSceneName(name)) {
            problems.add(label + ": /: \"" + name + "\" cannot be used as a scene name (letters, digits, _ - and blanks)");
            continue;
        }
        json doc;
        if (!readJson(file, label, doc, problems)) continue;
        std::vector<std::string> errors;
        const std::string sceneFile = "scenes/" + file.filename().string();
        const auto roots = motor::SceneBuilder(world).buildScene(doc, sceneFile, errors);
        // Settings that are each fine alone but wrong together (a row's prices and stars).
        if (errors.empty()) RunAuthoringChecks(doc, roots, sceneFile, errors);
        if (errors.empty()) problems.add(CheckKitchenScene(world, doc, sceneFile, name));
        for (const auto& e : errors)
            if (!refersToRefusedAsset(e, refusedIds)) problems.add(e);
        problems.add(CheckChangingMaps(doc, label));
    }
}

void checkPictures(const fs::path& contentDir, ContentReport& report, ProblemList& problems) {
    for (const auto& file : filesBelow(contentDir / "sprites", ".svg")) {
        ++report.pictures;
        const std::string label = labelOf(file, contentDir);
        std::string text;
        if (const motor::SvgCheck sound = motor::checkSvgFile(file, label, &text); !sound) {
            problems.add(sound.reason);  // a file past the size limit is refused before it is read
            continue;
        }
        problems.add(CheckSvgText(text, label));
    }
}

}  // namespace

ContentReport ValidateContent(const fs::path& contentDir) {
    ContentReport report;
    ProblemList problems;
    std::error_code ec;
    if (!fs::is_directory(contentDir, ec)) {
        report.problems.push_back(contentDir.string() + ": /: no such content folder");
        return report;
    }
    const ContentRootScope root(contentDir);
    motor::World world;
    const std::set<std::string> refusedIds = checkAssets(world, contentDir, report, problems);
    checkTemplates(world, contentDir, refusedIds, report, problems);
    checkScenes(world, contentDir, refusedIds, report, problems);
    checkPictures(contentDir, report, problems);
    report.problems = problems.take();
    return report;
}

}  // namespace Infraestructure::Validation
