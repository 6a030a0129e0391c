// Idle sprites: N objects with a sprite renderer and nothing that updates, stepped headless.
// The per-sprite figure is (frame with N - empty frame) / N (goal <= 2 ns a sprite).
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/world/Camera.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteRenderer.h"

using namespace motor;

namespace {
void BM_IdleSprites(benchmark::State& state) {
    registerEngineTypes();
    World world;
    installEngineSystems(world);
    world.createObject("Camera")->addComponent<Camera>();
    auto sprite = std::make_shared<Sprite>("sprites/bench.svg", "bench.svg", Vec2{100, 100}, true, SpriteOptions{});
    for (int i = 0; i < state.range(0); ++i) world.createObject("S")->addComponent<SpriteRenderer>()->setSprite(sprite);
    for (int i = 0; i < 10; ++i) world.step(1.0 / 60.0);
    const long long before = benchalloc::count();
    for (auto _ : state) world.step(1.0 / 60.0);
    state.counters["allocs/frame"] = static_cast<double>(benchalloc::count() - before) / static_cast<double>(state.iterations());
    state.counters["sprites"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_IdleSprites)->Arg(0)->Arg(2000);
}  // namespace

BENCHMARK_MAIN();
