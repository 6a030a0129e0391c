#pragma once
// The main() of a benchmark that builds game scenes: the engine's and the game's types are
// registered once before Google Benchmark runs the programme's cases.
#include <benchmark/benchmark.h>

#include "GameTypes.h"
#include "engine/Engine.h"

namespace zampira_bench {

inline int runGameBenchmarks(int argc, char** argv) {
    motor::registerEngineTypes();
    zampira::registerGameTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace zampira_bench
