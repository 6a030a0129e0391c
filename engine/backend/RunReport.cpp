#include "engine/backend/RunReport.h"

#include "engine/core/Log.h"
#include "engine/core/LogMarkup.h"
#include "engine/core/Platform.h"
#include "engine/core/ReportFields.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace motor {

nlohmann::json runReport(const World& world, std::uint64_t frames) {
    nlohmann::json errors = nlohmann::json::array(), warnings = nlohmann::json::array();
    for (const LogEntry& e : Log::entries()) {
        // People read the report: its lines carry the text without the log's colour markup.
        if (e.severity == LogSeverity::Error) errors.push_back(plainText(e.text));
        if (e.severity == LogSeverity::Warning) warnings.push_back(plainText(e.text));
    }
    nlohmann::json report = {{"scene", world.sceneName()},
                             {"gameSeconds", Time::time()},
                             {"frames", frames},
                             {"errors", std::move(errors)},
                             {"warnings", std::move(warnings)}};
    // The game's own figures (the kitchen's score, stars...).
    if (const ReportFields* fields = world.findService<ReportFields>()) fields->contribute(report);
    return report;
}

std::string writeJsonFile(const std::filesystem::path& file, const nlohmann::json& doc) {
    std::string text;
    try {
        // Replace, not throw, on text that is not UTF-8 (a name read from a broken file).
        text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    } catch (const std::exception& e) {
        return e.what();
    }
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    return writeFileAtomically(file, text);
}

bool writeSceneDump(const World& world, const std::filesystem::path& file) {
    const std::string why = writeJsonFile(file, world.dump());
    if (why.empty()) return true;
    Log::error("scene dump \"" + file.string() + "\": " + why);
    return false;
}

}  // namespace motor
