// The cooking state machine as the stoves run it: one Cocinar per dish per frame, here for a
// thousand dishes. Reports ns per call and the heap allocations per frame (must be 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "Domain/Ingrediente/IngredienteEntity.h"
#include "engine/core/Time.h"

namespace {
std::atomic<long long> g_allocations{0};
}

// Counts every heap allocation of the program, so the frame loop can show it makes none.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replacement new above takes its memory from malloc, so free is the matching release;
// the compiler cannot see that pairing through the replaced operators.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr int kDishes = 1000;

// A stove's view of its dishes: shared records, some waiting for a side ingredient, some
// cooking, some cooked, some burnt, as a busy kitchen has them.
std::vector<std::shared_ptr<Domain::IngredienteEntity>> kitchen() {
    std::vector<std::shared_ptr<Domain::IngredienteEntity>> dishes;
    dishes.reserve(kDishes);
    for (int i = 0; i < kDishes; ++i) {
        const std::size_t requeridos = (i % 10 == 0) ? 1 : 0;  // one in ten still lacks its side
        auto d = std::make_shared<Domain::IngredienteEntity>("Arroz", 3.f, 6.f, nullptr, requeridos);
        // Thresholds far away keep the mix steady across millions of frames.
        d->tiempoCoccionMULT = (i % 3 == 0) ? 0.f : 1e9f;
        d->tiempoQuemaMULT = (i % 17 == 0) ? 0.f : 2e9f;
        dishes.push_back(std::move(d));
    }
    return dishes;
}

void BM_CocinarThousandDishesPerFrame(benchmark::State& state) {
    auto dishes = kitchen();
    motor::Time::reset();
    long long allocationsInFrames = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load(std::memory_order_relaxed);
        motor::Time::advance(1.0 / 60.0);
        for (auto& d : dishes) benchmark::DoNotOptimize(d->Cocinar());
        allocationsInFrames += g_allocations.load(std::memory_order_relaxed) - before;
    }
    state.SetItemsProcessed(state.iterations() * kDishes);
    // Seconds per call, printed with its unit prefix (for example 1.2n = 1.2 ns).
    state.counters["time_per_Cocinar"] =
        benchmark::Counter(kDishes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocationsInFrames) / static_cast<double>(state.iterations());
    motor::Time::reset();
}
BENCHMARK(BM_CocinarThousandDishesPerFrame);

}  // namespace

BENCHMARK_MAIN();
