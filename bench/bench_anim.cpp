// One frame of 100 animation players (position, rotation, scale, alpha-free transform tracks
// on the object and a child, with triggers switching states now and then), and one frame of
// particle effects. Both count heap allocations per frame.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleWorld.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {
using namespace motor;
using nlohmann::json;

// One keyframe as a JSON object. A braced pair of numbers such as {1, 0.5} arrives here as a
// two-element array.
json key(double t, json v) { return {{"time", t}, {"value", std::move(v)}}; }

json assets() {
    // Position and scale end on the values they start with, so the loop closes without a jump; for
    // a length of 2.0 their keys fall at 0, 1 and 2. The paths "Aguja" and "Brillo" must match the
    // names of the children the benchmark creates.
    const auto clip = [](const char* id, double length, double turn) {
        return json{
            {"type", "AnimationClip"},
            {"id", id},
            {"fields",
             {{"length", length},
              {"loop", true},
              {"tracks", json::array({
                             {{"path", ""},
                              {"property", "localPosition"},
                              {"keys", {key(0, {0, 0}), key(length / 2, {1, 0.5}), key(length, {0, 0})}}},
                             {{"path", ""},
                              {"property", "localScale"},
                              {"keys", {key(0, {1, 1}), key(length / 2, {1.2, 0.8}), key(length, {1, 1})}}},
                             {{"path", "Aguja"}, {"property", "localRotation"}, {"keys", {key(0, 0), key(length, turn)}}},
                             {{"path", "Brillo"}, {"property", "active"}, {"keys", {key(0, false), key(length / 2, true)}}},
                         })}}}};
    };
    // The same trigger leads from each state to the other, so the benchmark can fire it without
    // knowing which state a player is in. The lists are spelled json::array because nested braces
    // alone can be read as an object.
    return {{"assets",
             json::array({clip("lento", 2.0, 360),
                          clip("rapido", 0.5, -180),
                          {{"type", "AnimatorController"},
                           {"id", "bench"},
                           {"fields",
                            {{"states", json::array({{{"name", "Lento"}, {"clip", "lento"}},
                                                     {{"name", "Rapido"}, {"clip", "rapido"}, {"speed", 1.5}}})},
                             {"transitions", json::array({{{"from", "Lento"}, {"trigger", "Cambiar"}, {"to", "Rapido"}},
                                                          {{"from", "Rapido"}, {"trigger", "Cambiar"}, {"to", "Lento"}}})}}}}})}};
}

// Google Benchmark may call this several times with growing iteration counts, so each call builds
// its own world and players and warms them up outside the timed loop.
void BM_Evaluate_100AnimationPlayers(benchmark::State& state) {
    Log::setEcho(false);
    registerAnimTypes();
    World world;
    installAnimSystems(world);
    // Without the controller there is nothing to measure, so the run is reported as an error and
    // left before the timed loop.
    if (!world.assets().loadDocuments({{"assets/anim/bench.json", assets()}})) {
        state.SkipWithError(world.assets().errors().front().c_str());
        return;
    }
    auto controller = world.assets().get<AnimatorController>("bench");
    std::vector<Animator*> players;
    for (int i = 0; i < 100; ++i) {
        GameObject* o = world.createObject("Reloj" + std::to_string(i));
        world.createObject("Aguja", o);
        world.createObject("Brillo", o);
        auto* a = o->addComponent<Animator>();
        a->setController(controller);
        // Speeds run from 0.50 for player 0 to 1.49 for player 99, so the players don't all move
        // in step.
        a->setSpeed(0.5f + 0.01f * static_cast<float>(i));
        players.push_back(a);
    }
    AnimationSystem& system = AnimationSystem::of(world);
    // These 120 frames are two seconds of animation. They come before the count is read, so what
    // the first evaluations allocate is left out.
    for (int i = 0; i < 120; ++i) system.evaluate(1.0 / 60.0);  // warm up
    const long long before = benchalloc::count();
    std::int64_t frames = 0;
    // Three consecutive players are triggered per frame, wrapping at 100: frame 0 takes 0, 1 and
    // 2, and frame 33 takes 99, 0 and 1. Over 100 frames each player is triggered three times.
    for (auto _ : state) {
        // A few players change state each frame, as triggers come in during play.
        for (int k = 0; k < 3; ++k) players[static_cast<std::size_t>((frames * 3 + k) % 100)]->setTrigger("Cambiar");
        system.evaluate(1.0 / 60.0);
        ++frames;
    }
    // The counter covers the whole program, so allocations made by setTrigger count as well as
    // those of evaluate. The guard avoids dividing by zero if no frame ran.
    state.counters["allocs_per_frame"] =
        static_cast<double>(benchalloc::count() - before) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_Evaluate_100AnimationPlayers)->Unit(benchmark::kMicrosecond);

void BM_Simulate_20ParticleEffects(benchmark::State& state) {
    Log::setEcho(false);
    registerAnimTypes();
    World world;
    installAnimSystems(world);
    for (int i = 0; i < 20; ++i) {
        auto* fx = world.createObject("Humo" + std::to_string(i))->addComponent<ParticleSystem>();
        // Taken as particles per second and a life in seconds, the rate and lifetime below keep
        // about 60 alive, just under this limit.
        fx->maxParticles = 64;
        fx->burst = 0;
        fx->rate = 60.f;
        fx->loop = true;
        fx->lifetime = 1.f;
        fx->gravity = -1.f;
        fx->play();
    }
    ParticleWorld& particles = ParticleWorld::of(world);
    // Two seconds of simulation, twice the lifetime set above, pass before counting, so the
    // measured frames start with particles already coming and going.
    for (int i = 0; i < 120; ++i) particles.simulate(1.0 / 60.0);
    const long long before = benchalloc::count();
    std::int64_t frames = 0;
    for (auto _ : state) {
        particles.simulate(1.0 / 60.0);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(benchalloc::count() - before) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_Simulate_20ParticleEffects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
