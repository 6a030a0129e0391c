// The 2D world, the interface and input over one frame:
//  - the ray test from the main camera through a screen point, 200 colliders (goal <= 5 us);
//  - a layout pass over 200 interface rectangles (goal <= 20 us);
//  - a whole steady-state frame of a scene with both, a finger dragging a slider, and every
//    collider's owner reading the touch: heap allocations per frame (goal 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/TouchHits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Physics2D.h"
#include "engine/world/Screen.h"
#include "engine/world/SpriteRenderer.h"

using namespace motor;

namespace {

// Reads the first touch and ray-tests it each frame, as the kitchen's tap component does.
struct TapReader : Component {
    int hits = 0;
    void update() override {
        const Touch* t = Input::of(world()).firstTouch();
        if (!t || t->phase != TouchPhase::Began) return;
        // As the game's tappable objects read a tap: the touch's one shared ray test a frame.
        if (TouchHits::of(world()).objectUnder(0) == &gameObject()) ++hits;
    }
};

SpriteRef benchSprite() {
    static SpriteRef s = std::make_shared<Sprite>("sprites/bench.svg", "bench.svg", Vec2{100, 100}, true, SpriteOptions{});
    return s;
}

// 200 colliders over a 1280 x 720 view (a kitchen is busier than this): boxes, circles and
// polygons with sprite renderers, half of them under a parent (a stove, a table), three
// stacked under the tapped point.
void buildKitchen(World& world, bool withReaders) {
    Screen::of(world).setSize(1280, 720);
    GameObject* camera = world.createObject("Main Camera");
    camera->transform().setLocalPosition({0, 0, -10});
    camera->addComponent<Camera>()->setOrthographicSize(3.6f);
    GameObject* stations[10];
    for (int s = 0; s < 10; ++s) {
        stations[s] = world.createObject("Station" + std::to_string(s));
        stations[s]->transform().setLocalPosition({-5.f + static_cast<float>(s), 0.f, 0.f});
    }
    for (int i = 0; i < 200; ++i) {
        GameObject* parent = i % 2 ? stations[i % 10] : nullptr;
        GameObject* o = world.createObject("Item" + std::to_string(i), parent);
        const float x = -6.f + static_cast<float>(i % 20) * 0.6f, y = -3.f + static_cast<float>(i / 20) * 0.6f;
        o->transform().setPosition({x, y, 0.f});
        auto* sr = o->addComponent<SpriteRenderer>();
        sr->setSprite(benchSprite());
        sr->setSortingOrder(i % 5);
        switch (i % 3) {
            case 0: o->addComponent<BoxCollider2D>()->setSize({0.5f, 0.5f}); break;
            case 1: o->addComponent<CircleCollider2D>()->setRadius(0.25f); break;
            default: o->addComponent<PolygonCollider2D>()->setPoints({{-0.25f, -0.25f}, {0.25f, -0.25f}, {0.f, 0.3f}}); break;
        }
        if (withReaders) o->addComponent<TapReader>();
    }
    for (int k = 0; k < 3; ++k) {  // the stack under the tapped point
        GameObject* o = world.createObject("Stack" + std::to_string(k));
        o->transform().setLocalPosition({0.1f, 0.1f, 0.f});
        o->addComponent<SpriteRenderer>()->setSortingOrder(7);
        o->addComponent<BoxCollider2D>();
    }
}

// 200 rectangles: 20 panels of 9 elements (images and labels) each, anchored in a grid.
Slider* buildInterface(World& world) {
    GameObject* canvas = world.createObject("HUD");
    canvas->addComponent<Canvas>()->setReferenceResolution({1280, 720});
    Slider* slider = nullptr;
    for (int p = 0; p < 20; ++p) {
        GameObject* panel = world.createObject("Panel" + std::to_string(p), canvas);
        auto* img = panel->addComponent<Image>();
        img->setRaycastTarget(false);
        RectTransform* rt = panel->getComponent<RectTransform>();
        rt->setAnchorMin({static_cast<float>(p % 5) * 0.2f, static_cast<float>(p / 5) * 0.25f});
        rt->setAnchorMax({static_cast<float>(p % 5) * 0.2f + 0.2f, static_cast<float>(p / 5) * 0.25f + 0.25f});
        rt->setSizeDelta({-8, -8});
        for (int e = 0; e < 9; ++e) {
            GameObject* el = world.createObject("E" + std::to_string(e), panel);
            if (e % 3 == 2) {
                el->addComponent<Text>()->setText("$ 1.500");
            } else {
                el->addComponent<Image>()->setRaycastTarget(e == 0);
            }
            RectTransform* ert = el->getComponent<RectTransform>();
            ert->setAnchorMin({static_cast<float>(e % 3) / 3.f, static_cast<float>(e / 3) / 3.f});
            ert->setAnchorMax({static_cast<float>(e % 3 + 1) / 3.f, static_cast<float>(e / 3 + 1) / 3.f});
            ert->setSizeDelta({-4, -4});
        }
        if (p == 0) slider = panel->addComponent<Slider>();
    }
    return slider;
}

struct BenchWorld {
    World world;
    BenchWorld() {
        registerEngineTypes();
        installEngineSystems(world);
    }
};

void BM_RayTestFromTheCamera_200Colliders(benchmark::State& state) {
    BenchWorld w;
    buildKitchen(w.world, false);
    w.world.step(1.0 / 60.0);
    const Vec2 point{640 + 10, 360 + 10};  // over the stack
    const long long before = benchalloc::count();
    for (auto _ : state) {
        const Ray ray = Camera::main(w.world)->screenPointToRay(point);
        benchmark::DoNotOptimize(Physics2D::of(w.world).raycast(ray.origin.xy(), ray.direction.xy()));
    }
    state.counters["colliders"] = static_cast<double>(Physics2D::of(w.world).colliders().size());
    state.counters["allocs/test"] = static_cast<double>(benchalloc::count() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RayTestFromTheCamera_200Colliders);

void BM_RayTestFromTheCamera_200Colliders_Under200RectInterface(benchmark::State& state) {
    BenchWorld w;
    buildKitchen(w.world, false);
    buildInterface(w.world);
    w.world.step(1.0 / 60.0);
    const Vec2 point{640 + 10, 360 + 10};
    const long long before = benchalloc::count();
    for (auto _ : state) {
        const Ray ray = Camera::main(w.world)->screenPointToRay(point);
        benchmark::DoNotOptimize(Physics2D::of(w.world).raycast(ray.origin.xy(), ray.direction.xy()));
    }
    state.counters["allocs/test"] = static_cast<double>(benchalloc::count() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RayTestFromTheCamera_200Colliders_Under200RectInterface);

void BM_LayoutPass_200Rects(benchmark::State& state) {
    BenchWorld w;
    buildInterface(w.world);
    UiService& ui = UiService::of(w.world);
    ui.layout();
    const long long before = benchalloc::count();
    for (auto _ : state) {
        ui.layout();
        benchmark::DoNotOptimize(ui.drawList().data());
    }
    state.counters["graphics"] = static_cast<double>(ui.drawList().size());
    state.counters["allocs/pass"] = static_cast<double>(benchalloc::count() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LayoutPass_200Rects);

void BM_SteadyFrame_DraggingASlider(benchmark::State& state) {
    BenchWorld w;
    buildKitchen(w.world, true);
    Slider* slider = buildInterface(w.world);
    float lastValue = 0.f;
    slider->onValueChanged.addListener([&](float v) { lastValue = v; });
    Input& input = Input::of(w.world);
    const Vec2 start = slider->gameObject().getComponent<RectTransform>()->screenCenter();
    input.feedBegan(1, start);
    for (int i = 0; i < 10; ++i) w.world.step(1.0 / 60.0);  // warm up: starts, first layouts
    float dx = 0.f;
    const long long before = benchalloc::count();
    for (auto _ : state) {
        dx = dx > 100.f ? -100.f : dx + 3.f;
        input.feedMoved(1, {start.x + dx, start.y});
        w.world.step(1.0 / 60.0);
    }
    state.counters["allocs/frame"] = static_cast<double>(benchalloc::count() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(lastValue);
}
BENCHMARK(BM_SteadyFrame_DraggingASlider);

void BM_SteadyFrame_TapsOnTheKitchen(benchmark::State& state) {
    BenchWorld w;
    buildKitchen(w.world, true);
    buildInterface(w.world);
    Input& input = Input::of(w.world);
    for (int i = 0; i < 10; ++i) w.world.step(1.0 / 60.0);
    int frame = 0;
    const long long before = benchalloc::count();
    for (auto _ : state) {
        // A tap every other frame: began, then ended.
        if (frame++ % 2 == 0)
            input.feedBegan(7, {650, 370});
        else
            input.feedEnded(7, {650, 370});
        w.world.step(1.0 / 60.0);
    }
    state.counters["allocs/frame"] = static_cast<double>(benchalloc::count() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SteadyFrame_TapsOnTheKitchen);

}  // namespace

BENCHMARK_MAIN();
