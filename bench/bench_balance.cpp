// The balance simulator's cost per level against the binary's: the Caribbean fifth level (180 s
// of game time) played by the average cook in the simulator, and the same level played headless
// by `zampira` from the automatic cook's taps for as many game seconds as the simulated level
// lasted (process start, content load and all, as a designer would run it by hand). The
// simulator must cost no more than the binary.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchDataFolder.h"
#include "GameBenchMain.h"
#include "GameTypes.h"
#include "Presentation/Kitchen/ArranqueCocina.h"
#include "Presentation/Kitchen/CocineroAutomatico.h"
#include "balance/Simulacion.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace {
const balance::Partida kPartida{"Caribe", 5, balance::Cocinero::Promedio, 0, 7};

void BM_SimulatorLevel(benchmark::State& state) {
    BenchDataFolder carpeta("balance");
    int score = 0;
    for (auto _ : state) score = balance::jugar(kPartida).score;
    state.counters["score"] = score;
}
BENCHMARK(BM_SimulatorLevel)->Unit(benchmark::kMillisecond);

void BM_BinaryHeadlessLevel(benchmark::State& state) {
    BenchDataFolder carpeta("balance");
    // The cook's taps of the same play, for the binary to play back.
    const auto guion = carpeta.data / "taps.json";
    const std::string player = std::filesystem::path(ZAMPIRA_BINARY).parent_path().parent_path() / "tools" / "kitchen_player";
    const std::string grabar = player + " --seed 7 --pace quick --script " + guion.string() + " Caribe 5 > /dev/null";
    if (std::system(grabar.c_str()) != 0) {
        state.SkipWithError("kitchen_player could not record the taps");
        return;
    }
    const double segundos = balance::jugar(kPartida).endedAt;
    state.counters["gameSeconds"] = segundos;
    const std::string jugar = std::string(ZAMPIRA_BINARY) + " --headless --seed 7 --scene Caribe --level 5 --seconds " +
                              std::to_string(segundos) + " --data-dir " + carpeta.data.string() + " --input-script " +
                              guion.string() + " > /dev/null 2>&1";
    for (auto _ : state)
        if (std::system(jugar.c_str()) != 0) state.SkipWithError("the binary failed");
}
BENCHMARK(BM_BinaryHeadlessLevel)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    motor::Log::setEcho(false);
    return zampira_bench::runGameBenchmarks(argc, argv);
}
