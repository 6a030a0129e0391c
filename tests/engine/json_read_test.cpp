// parseJson reads every document exactly as the general JSON reader does: the same texts are
// accepted, into the same values of the same number types, and the same are refused. Content
// goes through a quicker path; these cases are the ones where a quick reader goes wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

namespace {

// A document as text: dump keeps 1, -1 and 1.0 apart, and shows a byte that is not UTF-8
// as a replacement character instead of throwing.
std::string asText(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// How many containers deep the document nests (walked without recursion: a test text may nest
// far deeper than the limit).
int depthOf(const nlohmann::json& root) {
    int deepest = 0;
    std::vector<std::pair<const nlohmann::json*, int>> todo{{&root, 0}};
    while (!todo.empty()) {
        const auto [j, depth] = todo.back();
        todo.pop_back();
        if (!j->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const auto& child : *j) todo.emplace_back(&child, depth + 1);
    }
    return deepest;
}

// The general reader's verdict with parseJson's one extra rule, its depth limit: the document,
// or "(refused)".
std::string generalReading(const std::string& text) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    return j.is_discarded() || depthOf(j) > motor::kJsonDepthLimit ? std::string("(refused)") : asText(j);
}

std::string ourReading(const std::string& text) {
    nlohmann::json j;
    std::string why;
    return motor::parseJson(text, j, why) ? asText(j) : std::string("(refused)");
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string objectsNested(int depth) {
    std::string text;
    for (int i = 0; i < depth - 1; ++i) text += R"({"a": )";
    text += "{}";
    for (int i = 0; i < depth - 1; ++i) text += "}";
    return text;
}

TEST(JsonRead, ReadsEveryDocumentAsTheGeneralReaderDoes) {
    const std::vector<std::string> texts = {
        // values and the number types
        "0",
        "-0",
        "7",
        "-7",
        "0.0",
        "-0.0",
        "1.5",
        "1e3",
        "1E+3",
        "2.5e-3",
        "123456789012345678",
        "-123456789012345678",
        "1234567890123456789",
        "-1234567890123456789",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775808",
        "-9223372036854775809",
        "0.1",
        "3.141592653589793238462643383279",
        "1e-400",
        "4.9e-324",
        "1.7976931348623157e308",
        "true",
        "false",
        "null",
        R"("")",
        "[]",
        "{}",
        " [ ] ",
        "\t{\r\n}\n",
        // numbers the grammar refuses
        "01",
        "-",
        "+1",
        "1.",
        ".5",
        "1e",
        "1e+",
        "--1",
        "0x10",
        "1.5.2",
        "Infinity",
        "NaN",
        "-01",
        // strings: escapes, accents, every width of UTF-8, and what is not UTF-8
        R"("a\"b\\c\/d\be\ff\ng\rh\ti")",
        R"("\u00e1\u00F1")",
        R"("\ud83c\udf36")",
        R"("\ud83c")",
        R"("\x")",
        "\"¡Ají picante!\"",
        "\"€\"",
        "\"\xF0\x9F\x8C\xB6\"",
        "\"\xC0\x80\"",
        "\"\xC1\xBF\"",
        "\"\xE0\x80\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xF5\x80\x80\x80\"",
        "\"\xC3\"",
        "\"\xE2\x82\"",
        "\"\x80\"",
        "\"\x7F\"",
        "\"a\x01b\"",
        "\"tab\tinside\"",
        std::string("\"nul\0inside\"", 12),
        "\"sin cerrar",
        // containers
        R"({"a": 1, "b": [true, null, {"c": "d"}]})",
        R"({"a": 1, "a": 2})",
        R"({"b": 1, "a": 2})",
        R"([1, [2, [3, []]]])",
        R"({"a": 1,})",
        "[1,]",
        "[,1]",
        R"({"a" 1})",
        R"({a: 1})",
        R"({"a": 1} x)",
        "[1] [2]",
        "[1 2]",
        R"({"a": })",
        "\xEF\xBB\xBF{}",
        "\v[]",
        "[1]\f",
        "",
        "   ",
        "[",
        "{",
        "]",
        "tru",
        "nulls",
        // the depth limit, in arrays and in objects
        std::string(64, '[') + std::string(64, ']'),
        std::string(65, '[') + std::string(65, ']'),
        objectsNested(64),
        objectsNested(65),
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(::testing::PrintToString(text));
        EXPECT_EQ(ourReading(text), generalReading(text));
    }
}

// Every shipped document, every test fixture and every fuzz seed (of any target: scenes,
// templates, scripts, saves, pictures, sounds).
TEST(JsonRead, ReadsEveryShippedDocumentFixtureAndFuzzSeedAsTheGeneralReaderDoes) {
    const std::filesystem::path fixtures = ZAMPIRA_TEST_FIXTURES;
    const std::vector<std::pair<std::filesystem::path, bool>> folders = {
        {ZAMPIRA_DEFAULT_CONTENT_DIR, true}, {fixtures, true}, {fixtures / ".." / ".." / "fuzz" / "corpus", false}};
    for (const auto& [folder, jsonOnly] : folders) {
        std::size_t files = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || (jsonOnly && entry.path().extension() != ".json")) continue;
            ++files;
            SCOPED_TRACE(entry.path().string());
            const std::string text = fileText(entry.path());
            EXPECT_TRUE(ourReading(text) == generalReading(text)) << "read differently";
        }
        EXPECT_GT(files, 10u) << folder;
    }
}

}  // namespace
