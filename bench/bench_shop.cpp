// The upgrade shop of the game's own content, headless.
// - A steady shop frame (stars lit, nothing pressed): the world's step and the draw list the
//   window would draw. Reports ns per frame and heap allocations per frame (must be 0).
// - A purchase, tap to saved: the frame in which the tap on "Confirmar" is released (the
//   level raised and saved, the money saved, the display refreshed), against the save
//   database's own two commits alone. Both report ns per purchase.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "BenchDataFolder.h"
#include "GameTypes.h"
#include "Infraestructure/Database/DBConnection.h"
#include "Infraestructure/Database/kitchenUtensil/UpgradeEntityRepository.h"
#include "Infraestructure/Database/player/PlayerEntityRepository.h"
#include "Presentation/Tienda/MejorarItems.h"
#include "engine/Engine.h"
#include "engine/backend/SceneDraw.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/world/Screen.h"

namespace {

using Infraestructure::Database::PlayerEntityRepository;
using Infraestructure::Database::UpgradeEntityRepository;
constexpr double kFrame = 1.0 / 60.0;

// The game's content and a save of the bench's own.
class Shop {
public:
    Shop() {
        motor::Log::setEcho(false);
        Infraestructure::Database::DBConnection::CloseConnection();
        motor::registerEngineTypes();
        zampira::registerGameTypes();
        world = std::make_unique<motor::World>();
        motor::installEngineSystems(*world);
        motor::Screen::of(*world).setSize(1280, 720);
        ok = world->assets().loadFolder(motor::ContentFolder::path() / "assets", &world->templates());
    }
    ~Shop() { world.reset(); }
    bool open(int money) {
        UpgradeEntityRepository upgrades;
        upgrades.InitializeUpgrades();
        for (const char* id : {"CookingTimeSarten", "CookingTimeOlla", "WaitTime"}) upgrades.SaveUpgrade({id, 2});
        PlayerEntityRepository().SavePlayer({1, 12, money});
        if (!ok || !world->loadSceneNow("Tienda")) return false;
        frames(120);  // the transition opened, every stored star lit
        return true;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->step(kFrame);
    }
    void tap(const char* path) {
        motor::ScriptedInput::of(*world).add(motor::InputStep::tap(motor::Time::time(), motor::InputTarget::path(path)));
    }

    BenchDataFolder folder{"shop"};  // made before the world, removed after it
    std::unique_ptr<motor::World> world;
    bool ok = false;
};

void BM_SteadyShopFrame(benchmark::State& state) {
    Shop shop;
    if (!shop.open(1234567)) {
        state.SkipWithError("the shop did not load");
        return;
    }
    motor::SceneDrawer drawer;
    motor::DrawList list;
    for (int i = 0; i < 10; ++i) {  // warm: the draw list's storage grown once
        shop.world->step(kFrame);
        drawer.build(*shop.world, list);
    }
    const long long before = benchalloc::count();
    for (auto _ : state) {
        shop.world->step(kFrame);
        drawer.build(*shop.world, list);
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(benchalloc::count() - before) / static_cast<double>(state.iterations());
    state.counters["draws"] = static_cast<double>(list.size());
}
BENCHMARK(BM_SteadyShopFrame)->Unit(benchmark::kMicrosecond);

// One purchase per iteration, in a fresh shop each time (the pan row bought from level 2 to 3):
// the timed part is only the frame in which the tap on Confirmar is released.
void BM_PurchaseTapToSaved(benchmark::State& state) {
    Shop shop;
    long long saved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!shop.open(5000000)) {
            state.SkipWithError("the shop did not load");
            return;
        }
        shop.tap("Tienda/Filas/Sartén rápida/Mejorar");
        shop.frames(3);
        shop.tap("Tienda/Confirmacion/Confirmar");
        shop.frames(1);  // the press
        state.ResumeTiming();
        shop.world->step(kFrame);  // the release: bought, saved, shown
        state.PauseTiming();
        if (UpgradeEntityRepository().GetUpgrade("CookingTimeSarten")->Level == 3 &&
            PlayerEntityRepository().GetPlayer(1)->Money == 5000000 - 1800000)
            ++saved;
        state.ResumeTiming();
    }
    state.counters["saved_in_that_frame"] = static_cast<double>(saved) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PurchaseTapToSaved)->Unit(benchmark::kMicrosecond)->Iterations(60);

// The save database's part of a purchase alone: the upgrade's and the money's commits.
void BM_PurchaseCommitsAlone(benchmark::State& state) {
    Shop shop;
    UpgradeEntityRepository upgrades;
    PlayerEntityRepository players;
    upgrades.InitializeUpgrades();
    players.SavePlayer({1, 0, 100});
    int level = 0;
    for (auto _ : state) {
        upgrades.SaveUpgrade({"CookingTimeSarten", ++level % 4});
        players.SavePlayerMoney(level, 1);
    }
}
BENCHMARK(BM_PurchaseCommitsAlone)->Unit(benchmark::kMicrosecond)->Iterations(60);

}  // namespace

BENCHMARK_MAIN();
