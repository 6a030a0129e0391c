/*
 * Loads a one-asset document into a database and compares the whole error list, to show that an
 * asset's own validate() runs after its fields were read and is skipped when they were not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace {

// An asset whose own check always finds its count too small.
struct CountedAsset : motor::Asset {
    int count = 0;
    // The name given to add() ends up in the error's path: "count" is reported as "assets/a.json:
    // /fields/count: ...".
    void validate(motor::AssetProblems& problems) const override {
        if (count < 10) problems.add("count", "expected 10 or more, got " + std::to_string(count));
    }
};

struct AssetChecks : ::testing::Test {
    motor::LogCapture log;
    motor::AssetDatabase db;
    void SetUp() override {
        // The type and its field have to be registered before load() hands over a document naming
        // them.
        motor::Registry::instance().asset<CountedAsset>("CountedAsset").field("count", &CountedAsset::count);
    }
    std::vector<std::string> load(nlohmann::json fields) {
        db.loadDocuments({{"assets/a.json", {{"type", "CountedAsset"}, {"id", "a"}, {"fields", std::move(fields)}}}});
        return db.errors();
    }
};

}  // namespace

TEST_F(AssetChecks, AnAssetThatReadCleanlyIsCheckedByItself) {
    EXPECT_EQ(load({{"count", 3}}), std::vector<std::string>{"assets/a.json: /fields/count: expected 10 or more, got 3"});
}

TEST_F(AssetChecks, AnAssetWhoseFieldsDidNotReadIsNotCheckedAgain) {
    // Its own check would only restate the reading error.
    EXPECT_EQ(load({{"count", "tres"}}),
              std::vector<std::string>{"assets/a.json: /fields/count: expected an integer, got a string \"tres\""});
    EXPECT_EQ(load(nlohmann::json::array()),
              std::vector<std::string>{"assets/a.json: /fields: expected an object of field values"});
}
