#pragma once
// The one way authored and outside JSON enters the engine and the game. Malformed text, a
// number outside double range (1e400) and nesting deeper than a fixed limit are refused with
// the JSON path where reading stopped and the reason; no exception leaves, and nothing that
// later walks the document can recurse deeper than the limit.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace motor {

// Content nests a handful of levels; 64 leaves ample room and keeps every walk shallow.
constexpr int kJsonDepthLimit = 64;

struct JsonReadLimits {
    int depth = kJsonDepthLimit;
    std::size_t bytes = std::size_t{64} << 20;  // a file larger than this is refused unread
};

// Parses `text` into `out`. On refusal returns false and sets `why` to "<json path>: <reason>",
// e.g. "/objects/0/position/1: number overflow parsing '1e400'"; `out` is then null.
bool parseJson(std::string_view text, nlohmann::json& out, std::string& why, const JsonReadLimits& limits = {});

// Reads and parses a whole file; `why` says whether it could not be read or was refused.
bool readJsonFile(const std::filesystem::path& file, nlohmann::json& out, std::string& why, const JsonReadLimits& limits = {});

}  // namespace motor
