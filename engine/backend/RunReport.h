#pragma once
// What a run leaves behind for tools and tests: the report written at exit and the scene
// dumps (at exit and at a script's "dump" steps).
//   report: {"scene", "gameSeconds", "frames", "errors": [...], "warnings": [...]} and the
//   fields the game adds through the ReportFields service (engine/core/ReportFields.h)
//   dump:   {"scene", "time", "objects": [...]}  (World::dump)
#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace motor {

class World;

// The report of a run so far; errors and warnings are every engine log line of that severity.
nlohmann::json runReport(const World& world, std::uint64_t frames);

// Writes JSON (indented, UTF-8) through a temporary file and a rename. Empty on success,
// otherwise the reason.
std::string writeJsonFile(const std::filesystem::path& file, const nlohmann::json& doc);

// The live scene tree to a file; false, with an engine error naming the file, when it fails.
bool writeSceneDump(const World& world, const std::filesystem::path& file);

}  // namespace motor
