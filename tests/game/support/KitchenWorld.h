#pragma once
// A headless kitchen for the station tests: the engine's and the game's types, every engine
// system installed, a data folder and a content folder of the test's own, a 1280x720 screen
// and a main camera at 100 pixels per world unit. Taps go through the real path: a scripted
// touch fed to the Input service, the camera ray and the 2D ray test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Infraestructure/Database/DBConnection.h"
#include "Presentation/Manager/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/world/Screen.h"
#include "game/support/ContentTestSupport.h"

namespace zampira_test {

class KitchenWorld : public GameWorldTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        motor::installEngineSystems(world);
        motor::Screen::of(world).setSize(1280, 720);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dataDir_ = std::filesystem::temp_directory_path() / ("zampira-data-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        Infraestructure::Database::DBConnection::CloseConnection();
        motor::DataFolder::setPath(dataDir_);
        Presentation::GameManager::IsPaused = false;
        contentDir();
    }
    void TearDown() override {
        Presentation::GameManager::IsPaused = false;
        Infraestructure::Database::DBConnection::CloseConnection();
        motor::DataFolder::reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    // The camera every kitchen test sees through: (0, 0) is the screen's centre.
    static nlohmann::json camera() {
        return {{"name", "Main Camera"},
                {"position", {0, 0, -10}},
                {"components", {{{"type", "Camera"}, {"fields", {{"orthographicSize", 3.6}}}}}}};
    }
    bool loadScene(nlohmann::json objects) {
        objects.insert(objects.begin(), camera());
        return world.loadSceneFromJson({{"objects", objects}}, "scenes/Cocina.json", "Cocina");
    }
    std::string loadErrors() const {
        std::string all;
        for (const auto& e : world.lastLoadErrors()) all += e + "\n";
        return all;
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(kFrame);
    }
    // Runs frames until the game time reaches `seconds` (within a tolerance far below a frame).
    void runUntil(double seconds) {
        while (motor::Time::time() < seconds - 1e-6) step();
    }
    void runFor(double seconds) { runUntil(motor::Time::time() + seconds); }

    // A tap on the object at that path: it begins in the next frame and ends in the one after.
    void tap(const std::string& path) { tapAt(motor::Time::time(), path); }
    void tapAt(double at, const std::string& path) {
        motor::ScriptedInput::of(world).add(motor::InputStep::tap(at, motor::InputTarget::path(path)));
    }
    // Taps now and lets the tap's frames run.
    void tapAndStep(const std::string& path, int frames = 2) {
        tap(path);
        step(frames);
    }

    bool logged(const std::string& text, motor::LogSeverity severity) const { return motor::Log::contains(text, severity); }
    int countLines(const std::string& text) const {
        int n = 0;
        for (const auto& e : motor::Log::entries()) n += e.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

private:
    std::filesystem::path dataDir_;
};

}  // namespace zampira_test
