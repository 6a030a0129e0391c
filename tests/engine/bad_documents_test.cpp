// Every JSON reader refuses a bad document with the file, the JSON path and the reason, and
// nothing escapes: malformed text, numbers out of range, wrong types, nesting too deep.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/backend/InputScript.h"
#include "engine/core/Assets.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"
#include "support/TempContent.h"
#include "support/TestComponents.h"

using namespace motor;
using namespace enginetest;

namespace {

// Wraps `inner` in `depth` arrays: nested(2) gives [[1]].
std::string nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

struct TextCase {
    const char* what;
    std::string text;
    const char* refusal;  // the start of `why`, or nullptr when it reads
};

// The depth cases sit on both sides of the limit: 64 levels read and 65 do not, while 100000 would
// exhaust the stack of a reader that recursed without a limit. The run of 200 braces fails
// earlier, as bad syntax, because an object must start with a key. The huge integer is 2^64, one
// more than an unsigned 64-bit integer holds, so it can only be kept as a floating-point number.
const std::vector<TextCase>& badTexts() {
    static const std::vector<TextCase> cases = {
        {"cut short", R"({"objects": [ {"name": )", "/objects/0/name: malformed JSON"},
        {"number past double", R"({"objects": [{"name": "a", "position": [1e400, 0, 0]}]})",
         "/objects/0/position/0: malformed JSON: number overflow"},
        {"negative number past double", R"({"a": {"b": -1e999}})", "/a/b: malformed JSON: number overflow"},
        {"nested 65 deep", nested(65), "/0/0/0"},
        {"nested 100000 deep", nested(100000), "/0/0/0"},
        {"an object nested deep", std::string(200, '{'), "/: malformed JSON"},
        {"not JSON", "\x01\x02garbage", "/: malformed JSON"},
        {"empty", "", "/: malformed JSON"},
        {"nested 64 deep reads", nested(64), nullptr},
        {"a huge integer reads as a number", R"([18446744073709551616])", nullptr},
    };
    return cases;
}

}  // namespace

TEST(JsonRead, RefusesMalformedOutOfRangeAndDeepDocumentsWithThePath) {
    for (const auto& c : badTexts()) {
        SCOPED_TRACE(c.what);
        // Starts as a number so that the null check after a refusal proves parseJson cleared it.
        nlohmann::json doc = 5;
        std::string why;
        const bool ok = parseJson(c.text, doc, why);
        if (!c.refusal) {
            EXPECT_TRUE(ok) << why;
            continue;
        }
        EXPECT_FALSE(ok);
        EXPECT_TRUE(doc.is_null()) << "nothing half-read is handed on";
        // rfind with position 0 can match only at the start, so this is a prefix test; the
        // parser's own wording after it may vary.
        EXPECT_EQ(why.rfind(c.refusal, 0), 0u) << why;
        // Picks the cases by the word "deep" in their names, so renaming a case can change what is
        // checked. The object case is left out because its error is about syntax, not depth.
        if (std::string(c.what).find("deep") != std::string::npos && std::string(c.what) != "an object nested deep") {
            EXPECT_NE(why.find("nested deeper than 64 levels"), std::string::npos) << why;
        }
    }
}

TEST(JsonRead, RefusesAFileLargerThanItsLimitUnread) {
    TempContent content;
    // 2003 bytes of valid JSON, mostly blanks. The same file reads further down under the default
    // limits, so only its size can be the reason for the refusal.
    content.write("grande.json", "[" + std::string(2000, ' ') + "1]");
    nlohmann::json doc;
    std::string why;
    JsonReadLimits limits;
    limits.bytes = 1000;
    EXPECT_FALSE(readJsonFile(content.dir() / "grande.json", doc, why, limits));
    EXPECT_EQ(why, "/: larger than 1000 bytes");
    EXPECT_TRUE(readJsonFile(content.dir() / "grande.json", doc, why));
    EXPECT_FALSE(readJsonFile(content.dir() / "no-esta.json", doc, why));
    EXPECT_EQ(why.rfind("/: cannot read the file", 0), 0u) << why;
    // Something else in the file's place is refused at once: a folder, or a pipe nobody writes.
    std::filesystem::create_directories(content.dir() / "carpeta.json");
    EXPECT_FALSE(readJsonFile(content.dir() / "carpeta.json", doc, why));
    EXPECT_EQ(why, "/: cannot read the file (Is a directory)");
    // Opening a pipe for reading normally blocks until somebody opens it for writing, so a reader
    // that did not look at the kind of file first would hang the test here.
    ASSERT_EQ(::mkfifo((content.dir() / "tubo.json").c_str(), 0600), 0);
    EXPECT_FALSE(readJsonFile(content.dir() / "tubo.json", doc, why));
    EXPECT_EQ(why.rfind("/: cannot read the file", 0), 0u) << why;
}

// Members are destroyed in reverse order: the world goes first, then its content folder, and the
// log capture last.
struct BadDocuments : ::testing::Test {
    LogCapture log;
    TempContent content;
    World world;
    void SetUp() override { registerTestTypes(); }
};

TEST_F(BadDocuments, ScenesAreRefusedWithTheFilePathAndReason) {
    struct Case {
        const char* what;
        std::string text;
        const char* expected;  // the first error
    };
    // The cases fail at different stages. 1e400 does not fit a double, so the parser stops. 1e300
    // and 1e39 parse but exceed a float's maximum of about 3.4e38, and 2^64 - 1 parses as an
    // unsigned integer but is too large for the field; these are refused when the value is
    // converted.
    const std::vector<Case> cases = {
        {"number past double", R"({"objects": [{"name": "a", "position": [1e400, 0, 0]}]})",
         "scenes/Mala.json: /objects/0/position/0: malformed JSON: number overflow"},
        {"float field past float",
         R"({"objects": [{"name": "a", "components": [{"type": "Receiver", "fields": {"speed": 1e300}}]}]})",
         "scenes/Mala.json: /objects/0/components/0/fields/speed: expected a number a float can hold, got 1e+300"},
        {"position past float", R"({"objects": [{"name": "a", "position": [1e39, 0, 0]}]})",
         "scenes/Mala.json: /objects/0/position/0: expected a number a float can hold"},
        {"integer past its type",
         R"({"objects": [{"name": "a", "components": [{"type": "Receiver", "fields": {"count": 18446744073709551615}}]}]})",
         "scenes/Mala.json: /objects/0/components/0/fields/count: expected an integer in range"},
        {"deep value inside a field",
         R"({"objects": [{"name": "a", "components": [{"type": "Receiver", "fields": {"label": )" + nested(100) + "}}]}]}",
         "scenes/Mala.json: /objects/0/components/0/fields/label/0/0"},
        {"objects of the wrong type", R"({"objects": "todos"})", "scenes/Mala.json: /objects: "},
        {"a document that is a number", "42", "scenes/Mala.json: /: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same scene file, so the world has to read it afresh on every
        // load.
        content.write("scenes/Mala.json", c.text);
        EXPECT_FALSE(world.loadSceneNow("Mala"));
        ASSERT_FALSE(world.lastLoadErrors().empty());
        EXPECT_EQ(world.lastLoadErrors()[0].rfind(c.expected, 0), 0u) << world.lastLoadErrors()[0];
    }
}

TEST_F(BadDocuments, TemplatesAndAssetsAreRefusedWithTheirFile) {
    content.write("templates/Plato.json", R"({"name": "Plato", "position": [0, 1e400, 0]})");
    content.write("scenes/ConPlato.json", R"({"objects": [{"template": "Plato"}]})");
    EXPECT_FALSE(world.loadSceneNow("ConPlato"));
    const auto& errors = world.lastLoadErrors();
    // Looks through all the errors, since the scene using the template may add its own. What
    // matters is that one of them names the template's file, where the bad number is.
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [](const std::string& e) {
                               return e.rfind("templates/Plato.json: /position/1: malformed JSON: number overflow", 0) == 0;
                           }),
              errors.end())
        << ::testing::PrintToString(errors);

    content.write("assets/buenos.json", R"({"assets": []})");
    content.write("assets/hondo.json", nested(70));
    content.write("assets/enorme.json", R"({"assets": [{"type": "X", "id": "x", "fields": {"n": 1e400}}]})");
    AssetDatabase assets;
    EXPECT_FALSE(assets.loadFolder(content.dir() / "assets", nullptr));
    const auto& found = assets.errors();
    ASSERT_GE(found.size(), 2u);
    // Both bad files are reported, so the first failure does not end the folder's reading. The
    // fixed positions also require the errors to come in file name order, enorme before hondo.
    EXPECT_EQ(found[0].rfind("assets/enorme.json: /assets/0/fields/n: malformed JSON: number overflow", 0), 0u) << found[0];
    EXPECT_EQ(found[1].rfind("assets/hondo.json: /0/0/", 0), 0u) << found[1];
    EXPECT_NE(found[1].find("nested deeper than 64 levels"), std::string::npos) << found[1];
}

TEST_F(BadDocuments, InputScriptsAreRefusedWithAReason) {
    struct Case {
        const char* what;
        std::string text;
        const char* expected;  // found in the first error
    };
    std::string manySteps = "[";
    // The <= makes one step more than the limit; the comma goes before every step but the first.
    for (std::size_t i = 0; i <= kInputScriptMaxSteps; ++i) manySteps += (i ? ",{}" : "{}");
    manySteps += "]";
    // The oversized script is kInputScriptMaxBytes blanks plus two brackets, two bytes over the
    // limit. Inside the brackets there is nothing wrong with it as JSON.
    const std::vector<Case> cases = {
        {"a step nested 100000 deep", R"([{"at": 1, "tap": )" + nested(100000) + "}]", "nested deeper than 64 levels"},
        {"a time past double", R"([{"at": 1e400, "tap": "Boton"}])", "/0/at: malformed JSON: number overflow"},
        {"a time of the wrong type", R"([{"at": "pronto", "tap": "Boton"}])", "step 0: "},
        {"too many steps", manySteps, "more than the 200000 a script may have"},
        {"larger than a script may be", "[" + std::string(kInputScriptMaxBytes, ' ') + "]", "larger than"},
        {"cut short", R"([{"at": 1, "tap": )", "/0/tap: malformed JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        content.write("guion.json", c.text);
        InputScript script;
        std::vector<std::string> errors;
        EXPECT_FALSE(loadInputScript(content.dir() / "guion.json", InputScriptRules{}, script, errors));
        ASSERT_FALSE(errors.empty());
        // Unlike the scene errors, which begin with a path relative to the content folder, these
        // begin with the full path the caller passed.
        EXPECT_EQ(errors[0].rfind((content.dir() / "guion.json").string(), 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
    }
}

TEST_F(BadDocuments, PreferencesThatCannotBeReadLeaveTheDefaults) {
    const auto data = content.dir() / "datos";
    std::filesystem::create_directories(data);
    // The data folder is shared by the whole process, so it points at the temporary folder only
    // for this test and is put back at the end.
    DataFolder::setPath(data);
    struct Case {
        const char* what;
        std::string text;
        float volume;  // what "Volume" reads, 0.75 being the default
    };
    // The sound file shows that the preferences really are read; without it, a reader that always
    // gave the default would pass. In the case nested too deep, Volume itself is a good 0.5, yet
    // 0.75 is expected: a file that fails to parse is dropped whole.
    const std::vector<Case> cases = {
        {"a sound file", R"({"Volume": 0.25})", 0.25f},
        {"a number past double", R"({"Volume": 1e400})", 0.75f},
        {"a number past float", R"({"Volume": 1e300})", 0.75f},
        {"the wrong type", R"({"Volume": "alto"})", 0.75f},
        {"nested too deep", R"({"Volume": 0.5, "x": )" + nested(100) + "}", 0.75f},
        {"not an object", "[0.5]", 0.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(writeFileAtomically(data / "prefs.json", c.text), "");
        // Prefs are kept between calls, so without a reload the values from the case before could
        // answer.
        Prefs::reload();
        EXPECT_FLOAT_EQ(Prefs::getFloat("Volume", 0.75f), c.volume);
    }
    DataFolder::reset();
    // Comes after the reset so that the values read again are those of the usual folder, not the
    // last bad file's.
    Prefs::reload();
}
