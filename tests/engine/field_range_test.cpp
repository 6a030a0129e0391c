#include <gtest/gtest.h>

#include <string>

#include "support/EngineWorld.h"

namespace {

// A number outside what a component can work with refuses the scene with the file, the JSON
// path and the range, as any other bad field does: the game never starts a scene with a
// camera of size 0 or a text of -12 points, and `zampira validate` lists the same lines.
using FieldRanges = enginetest::EngineWorld;

TEST_F(FieldRanges, AValueOutsideItsRangeRefusesTheScene) {
    struct Case {
        const char* component;
        const char* fields;    // JSON object body
        const char* expected;  // the error after "scenes/Mala.json: /objects/0/components/0/fields/"
    };
    const Case cases[] = {
        {"Camera", R"("orthographicSize": 0)", "orthographicSize: expected 0.01 to 100000, got 0"},
        {"Camera", R"("orthographicSize": -3.6)", "orthographicSize: expected 0.01 to 100000, got -3.6"},
        {"Camera", R"("fieldOfView": 180)", "fieldOfView: expected 1 to 179 degrees, got 180"},
        {"Text", R"("fontSize": -12)", "fontSize: expected 1 to 512 points, got -12"},
        {"Text", R"("fontSize": 100000)", "fontSize: expected 1 to 512 points, got 100000"},
        {"BoxCollider2D", R"("size": [1, -2])", "size/1: expected 0 to 100000, got -2"},
        {"CircleCollider2D", R"("radius": -1)", "radius: expected 0 to 100000, got -1"},
        {"ParticleSystem", R"("maxParticles": 400000)", "maxParticles: expected 0 to 10000 particles, got 400000"},
        {"ParticleSystem", R"("maxParticles": -1)", "maxParticles: expected 0 to 10000 particles, got -1"},
        {"ParticleSystem", R"("rate": -5)", "rate: expected 0 to 10000 particles a second, got -5"},
        {"ParticleSystem", R"("lifetime": 1e30)", "lifetime: expected 0 to 600 seconds, got 1e+30"},
        {"ParticleSystem", R"("startSize": -0.1)", "startSize: expected 0 to 1000, got -0.1"},
        {"AudioSource", R"("volume": 1.5)", "volume: expected 0 to 1, got 1.5"},
        {"Image", R"("fillAmount": -0.5)", "fillAmount: expected 0 to 1, got -0.5"},
        {"Canvas", R"("matchWidthOrHeight": 2)", "matchWidthOrHeight: expected 0 to 1, got 2"},
        {"Animator", R"("speed": -1)", "speed: expected 0 to 100, got -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.component) + " " + c.fields);
        writeFile("scenes/Mala.json", std::string(R"({"objects": [{"name": "a", "components": [{"type": ")") + c.component +
                                          R"(", "fields": {)" + c.fields + "}}]}]}");
        EXPECT_FALSE(world.loadSceneNow("Mala"));
        ASSERT_FALSE(world.lastLoadErrors().empty());
        EXPECT_EQ(world.lastLoadErrors()[0], std::string("scenes/Mala.json: /objects/0/components/0/fields/") + c.expected);
    }
}

TEST_F(FieldRanges, ValuesAtTheEdgesOfTheirRangeLoad) {
    writeFile("scenes/Buena.json", R"({"objects": [{"name": "a", "components": [
        {"type": "Camera", "fields": {"orthographicSize": 0.01}},
        {"type": "BoxCollider2D", "fields": {"size": [0, 100000]}},
        {"type": "ParticleSystem", "fields": {"maxParticles": 10000, "rate": 0, "lifetime": 600}},
        {"type": "AudioSource", "fields": {"volume": 1}}]}]})");
    EXPECT_TRUE(world.loadSceneNow("Buena")) << ::testing::PrintToString(world.lastLoadErrors());
}

}  // namespace
