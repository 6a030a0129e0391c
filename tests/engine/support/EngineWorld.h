/*
 * Sets up a world a test can fill and run by hand: write files into the content folder, load a
 * scene from JSON, then advance in fixed frames and look at the result. The sprite library is one
 * shared instance that outlives each test, so it is emptied both before and after. Log lines are
 * captured for the whole life of the fixture.
 */
#pragma once
// A headless world with every engine module installed and a content folder of its own
// (unique per test), where tests write small sprite files and load small scenes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "engine/world/Geometry.h"
#include "engine/world/Screen.h"
#include "engine/world/Sprite.h"
#include "engine/support/TestFolder.h"

namespace motor {
// Readable failures for the value types.
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
// The printers have to stay in the namespace of the types they print, because GoogleTest finds
// them by argument lookup.
inline void PrintTo(const Vec3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "[" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "]";
}
}  // namespace motor

namespace enginetest {

// The tolerance applies to x and y separately, not to the distance between the points.
inline void expectNear(motor::Vec2 a, motor::Vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

class EngineWorld : public ::testing::Test {
protected:
    motor::LogCapture log;
    motor::World world;
    std::filesystem::path content;

    void SetUp() override {
        motor::registerEngineTypes();
        motor::installEngineSystems(world);
        content = motor_test::testFolder("zampira-");
        // Clears what an interrupted run may have left under the same name, so a test sees only
        // the files it writes itself.
        std::filesystem::remove_all(content);
        std::filesystem::create_directories(content);
        motor::ContentFolder::setPath(content);
        // Tests reuse the same relative paths for different pictures, so a sprite kept from an
        // earlier test could be taken for the new one.
        motor::SpriteLibrary::instance().clear();
    }
    void TearDown() override {
        motor::SpriteLibrary::instance().clear();
        std::error_code ec;
        std::filesystem::remove_all(content, ec);
    }

    void writeFile(const std::string& rel, const std::string& text) {
        const auto file = content / rel;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Only the declared picture size follows w and h; the rectangle inside stays 10 by 10.
    void writeSvg(const std::string& rel, int w, int h) {
        writeFile(rel, "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
                           "\" height=\"" + std::to_string(h) + "\"><rect width=\"10\" height=\"10\"/></svg>\n");
    }
    bool load(const nlohmann::json& scene) { return world.loadSceneFromJson(scene, "scenes/Test.json", "Test"); }
    // Malformed JSON throws in parse, so it fails the test at once and never shows up as a false
    // result from load.
    bool loadText(const char* sceneJson) { return load(nlohmann::json::parse(sceneJson)); }
    // Joins the errors of the latest load, one per line, for use in assertion messages; empty when
    // there were none.
    std::string loadErrors() const {
        std::string all;
        for (const auto& e : world.lastLoadErrors()) all += e + "\n";
        return all;
    }
    // Every frame lasts exactly 1/60 s, independent of the real clock: step(30) advances the world
    // by half a second.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(1.0 / 60.0);
    }
    motor::Screen& screen() { return motor::Screen::of(world); }
};

}  // namespace enginetest
