// One frame of a busy scene, and loading a large scene file.
#include <benchmark/benchmark.h>

#include <cmath>

#include "AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {
using namespace motor;

// Gives each frame a transform change per object. At 90 degrees a second, a step of 1/60 s adds
// 1.5 degrees; the fmod keeps the rotation passed on within one turn while angle itself keeps
// growing.
struct Spinner : Component {
    float angle = 0.f;
    float speed = 90.f;
    void update() override {
        angle += speed * Time::deltaTime();
        transform().setLocalRotation(std::fmod(angle, 360.f));
    }
};

struct Waiter : Component {
    int ticks = 0;
    // The co_await hands control back on each pass; without it the endless loop would never return
    // to the frame.
    Sequence Frames() {
        for (;;) {
            ++ticks;
            co_await nextFrame();
        }
    }
    // At 60 steps a second, a wait of 0.25 s spans 15 steps, so most steps leave this sequence
    // waiting.
    Sequence Seconds() {
        for (;;) {
            ++ticks;
            co_await waitSeconds(0.25);
        }
    }
};

// The scene loader finds "Spinner" and its "speed" by these names, so they must match the ones
// bigScene writes.
void registerBenchTypes() {
    Registry::instance().component<Spinner>("Spinner").field("speed", &Spinner::speed);
    Registry::instance().component<Waiter>("Waiter");
}

void BM_FrameStep_1000Objects_100Sequences(benchmark::State& state) {
    registerBenchTypes();
    World world;
    for (int i = 0; i < 1000; ++i) world.createObject("o" + std::to_string(i))->addComponent<Spinner>();
    auto* w = world.createObject("waiters")->addComponent<Waiter>();
    // Odd numbers wait by frame and even ones by time, 50 of each, all on one component and
    // sharing its ticks.
    for (int i = 0; i < 100; ++i) w->startSequence(i % 2 ? w->Frames() : w->Seconds());
    for (int i = 0; i < 120; ++i) world.step(1.0 / 60.0);  // warm up: every list at its size
    const long long before = benchalloc::count();
    std::int64_t frames = 0;
    for (auto _ : state) {
        world.step(1.0 / 60.0);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(benchalloc::count() - before) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_FrameStep_1000Objects_100Sequences)->Unit(benchmark::kMicrosecond);

// Each entry also has a child, so 500 entries describe 1000 objects. The speed of 45 differs from
// the default 90, which gives the loader a field to set.
nlohmann::json bigScene(int objects) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < objects; ++i) {
        list.push_back({{"name", "obj" + std::to_string(i)},
                        {"position", {i * 0.1, 0, 0}},
                        {"components", nlohmann::json::array({{{"type", "Spinner"}, {"fields", {{"speed", 45.0}}}}})},
                        {"children", nlohmann::json::array({{{"name", "child"}}})}});
    }
    return {{"objects", list}};
}

void BM_LoadScene_500Objects(benchmark::State& state) {
    registerBenchTypes();
    Log::setEcho(false);
    const std::string text = bigScene(500).dump();
    // The text and the world are made once, outside the loop, so only parsing and loading are
    // timed.
    World world;
    for (auto _ : state) {
        // Parsing the text is part of loading a file.
        const auto doc = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(world.loadSceneFromJson(doc, "scenes/Big.json", "Big"));
    }
}
BENCHMARK(BM_LoadScene_500Objects)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
