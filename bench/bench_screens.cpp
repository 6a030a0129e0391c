// The screens' presentation utilities, headless on the game's own content.
// - The start screen's steady frame: the slideshow of dishes cross-fading, the sun's glow
//   playing, the interface laid out and the draw list built. Allocations per frame (must be 0).
// - A kitchen frame with the refusal bar showing and the room's wall stretched over the view.
//   Allocations per frame (must be 0).
// - The map's steady frame: the seas' waves swelling and the postcard's slideshow of the
//   regions, over the country map. Allocations per frame (must be 0).
// - A region's view on a 4:3 screen with a finger dragging its landscape to and fro (the
//   camera pan and the landscape following it). Allocations per frame (must be 0).
// - A resize or a turn of the phone: the frame in which the screen changes size refits the
//   camera, the wall and the interface; its cost next to a plain kitchen frame, and whether the
//   view was fitted by the end of that one frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "BenchDataFolder.h"
#include "GameTypes.h"
#include "Presentation/Common/ShowHideBar.h"
#include "Presentation/Kitchen/ArranqueCocina.h"
#include "Presentation/Manager/GameManager.h"
#include "engine/Engine.h"
#include "engine/backend/SceneDraw.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Screens {
public:
    Screens() {
        motor::Log::setEcho(false);
        motor::registerEngineTypes();
        zampira::registerGameTypes();
        world = std::make_unique<motor::World>();
        motor::installEngineSystems(*world);
        motor::Screen::of(*world).setSize(1280, 720);
        ok = world->assets().loadFolder(motor::ContentFolder::path() / "assets", &world->templates());
    }
    bool open(const char* scene) {
        if (!ok) return false;
        if (const auto kitchen = Presentation::Kitchen::EscenaDeCocina(scene)) Presentation::Kitchen::PrepararNivel(*kitchen, 1);
        if (!world->loadSceneNow(scene)) return false;
        for (int i = 0; i < 120; ++i) step();  // the transition opened, every picture drawn once
        return true;
    }
    void step() {
        world->step(kFrame);
        drawer.build(*world, list);
    }

    BenchDataFolder folder{"screens"};
    std::unique_ptr<motor::World> world;
    motor::SceneDrawer drawer;
    motor::DrawList list;
    bool ok = false;
};

void steadyFrames(benchmark::State& state, Screens& s) {
    const long long before = benchalloc::count();
    for (auto _ : state) s.step();
    state.counters["allocations_per_frame"] =
        static_cast<double>(benchalloc::count() - before) / static_cast<double>(state.iterations());
    state.counters["draws"] = static_cast<double>(s.list.size());
}

void BM_StartScreenFrame(benchmark::State& state) {
    Screens s;
    if (!s.open("Inicio")) return state.SkipWithError("the start screen did not load");
    steadyFrames(state, s);
}
BENCHMARK(BM_StartScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_MapFrame(benchmark::State& state) {
    Screens s;
    if (!s.open("Mapa")) return state.SkipWithError("the map did not load");
    steadyFrames(state, s);
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMicrosecond);

void BM_RegionViewDrag(benchmark::State& state) {
    Screens s;
    motor::Screen::of(*s.world).setSize(1280, 960);
    if (!s.open("Mapa")) return state.SkipWithError("the map did not load");
    s.world->find("Pantalla/Pais/Mapa/Region_Caribe")->getComponent<motor::Button>()->click();
    for (int i = 0; i < 10; ++i) s.step();
    motor::Input& input = motor::Input::of(*s.world);
    input.feedBegan(0, {900, 400});
    s.step();
    int k = 0;
    const long long before = benchalloc::count();
    for (auto _ : state) {
        // 30 frames left, 30 right: the landscape goes to its edge and back.
        const float x = 900.f - 10.f * static_cast<float>(k < 30 ? k : 60 - k);
        k = (k + 1) % 60;
        input.feedMoved(0, {x, 400});
        s.step();
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(benchalloc::count() - before) / static_cast<double>(state.iterations());
    input.feedEnded(0, {900, 400});
}
BENCHMARK(BM_RegionViewDrag)->Unit(benchmark::kMicrosecond);

void BM_KitchenFrameWithRefusalBar(benchmark::State& state) {
    Screens s;
    if (!s.open("Caribe")) return state.SkipWithError("the kitchen did not load");
    auto* bar = s.world->find("HUD/BarraRechazo")->getComponent<ShowHideBar>();
    bar->visibleDuration = 1e9f;  // it stays up for the whole measurement
    bar->ShowAndAutoHide();
    for (int i = 0; i < 30; ++i) s.step();
    steadyFrames(state, s);
}
BENCHMARK(BM_KitchenFrameWithRefusalBar)->Unit(benchmark::kMicrosecond);

void BM_KitchenRefitOnTurn(benchmark::State& state) {
    Screens s;
    if (!s.open("Caribe")) return state.SkipWithError("the kitchen did not load");
    motor::Screen& screen = motor::Screen::of(*s.world);
    const motor::Camera* camera = motor::Camera::main(*s.world);
    long long fitted = 0;
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        screen.setSize(wide ? 2400 : 1280, wide ? 1080 : 960);
        s.step();
        // 2400x1080 fits the height (3.6); 1280x960 the width (12.8 units over 960 px: 4.8).
        const float want = wide ? 3.6f : 4.8f;
        fitted += camera && camera->orthographicSize() > want - 1e-3f && camera->orthographicSize() < want + 1e-3f;
    }
    state.counters["fitted_in_one_frame"] = static_cast<double>(fitted) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_KitchenRefitOnTurn)->Unit(benchmark::kMicrosecond);

void BM_KitchenFrame(benchmark::State& state) {
    Screens s;
    if (!s.open("Caribe")) return state.SkipWithError("the kitchen did not load");
    steadyFrames(state, s);  // the customers' own allocations, to set the bar's figure against
}
BENCHMARK(BM_KitchenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
