#pragma once
// A headless world with the engine's and the game's types registered, for tests that load
// assets, scenes and templates from JSON written in the test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameTypes.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"

namespace zampira_test {

class GameWorldTest : public ::testing::Test {
protected:
    motor::LogCapture capture;
    motor::World world;

    GameWorldTest() {
        motor::registerEngineTypes();
        zampira::registerGameTypes();
        motor::Log::clear();
    }
    ~GameWorldTest() override {
        if (!contentDir_.empty()) {
            motor::ContentFolder::setPath(previousContent_);
            std::error_code ec;
            std::filesystem::remove_all(contentDir_, ec);
        }
    }

    // A content folder of the test's own (unique per test), made the content root until the
    // test ends. Files are written below it by `writeContent`.
    const std::filesystem::path& contentDir() {
        if (contentDir_.empty()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            std::string name = std::string(info->test_suite_name()) + "-" + info->name();
            for (char& c : name)
                if (c == '/') c = '_';
            contentDir_ = std::filesystem::temp_directory_path() / ("zampira-content-" + std::to_string(::getpid()) + "-" + name);
            std::filesystem::remove_all(contentDir_);
            std::filesystem::create_directories(contentDir_);
            previousContent_ = motor::ContentFolder::path();
            motor::ContentFolder::setPath(contentDir_);
        }
        return contentDir_;
    }
    void writeContent(const std::string& relative, const std::string& text) {
        const auto file = contentDir() / relative;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_EQ(motor::writeFileAtomically(file, text), "");
    }
    // A small picture the SVG reader draws.
    void writePicture(const std::string& relative) {
        writeContent(relative,
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"10\" height=\"10\" "
                     "fill=\"#c33\"/></svg>\n");
    }

    // Loads asset documents given as (file label, JSON); false with the errors in `errors()`.
    bool loadAssets(std::vector<std::pair<std::string, nlohmann::json>> docs) {
        return world.assets().loadDocuments(docs, &world.templates());
    }
    const std::vector<std::string>& errors() { return world.assets().errors(); }

    template <class T>
    std::shared_ptr<T> asset(const std::string& id) {
        auto a = world.assets().get<T>(id);
        EXPECT_TRUE(a) << "no asset " << id;
        return a;
    }

    std::vector<std::string> errorLines() const { return capture.lines(motor::LogSeverity::Error); }

private:
    std::filesystem::path contentDir_;
    std::filesystem::path previousContent_;
};

// {"type": T, "id": ID, "fields": F}
inline nlohmann::json assetDoc(const std::string& type, const std::string& id, nlohmann::json fields = nlohmann::json::object()) {
    return {{"type", type}, {"id", id}, {"fields", std::move(fields)}};
}

}  // namespace zampira_test
