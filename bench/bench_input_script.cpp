// Reading an input script as a scripted run starts: a level's 166 taps of the automatic cook
// (object paths, as it records them), checked step by step, from a file in a temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/InputScript.h"
#include "engine/core/Platform.h"

namespace {
// The kinds of tap the cook makes, in turn: buttons, a stove's dish, the table's plates.
const char* const kTargets[] = {"Botones/Plato_arepa_de_huevo",
                                "Botones/Jugo_tamarindo",
                                "Botones/Estufa_huevo",
                                "Mesa/Vaso0",
                                "Estufa1/Pos0/arepa_de_huevo(Clone)/Toque",
                                "Mesa/Plato0/arepa_de_huevo_servido(Clone)"};

std::filesystem::path writeScript(const std::filesystem::path& folder, int taps) {
    std::string text = "[\n";
    for (int i = 0; i < taps; ++i) {
        text += " {\n  \"at\": " + std::to_string(6.017 + i) + ",\n  \"tap\": \"" + kTargets[i % std::size(kTargets)] + "\"\n }";
        text += i + 1 < taps ? ",\n" : "\n";
    }
    text += "]\n";
    const auto file = folder / "taps.json";
    (void)motor::writeFileAtomically(file, text);
    return file;
}

void BM_LoadInputScript(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("zampira-bench-input-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = writeScript(folder, 166);
    for (auto _ : state) {
        motor::InputScript script;
        std::vector<std::string> errors;
        benchmark::DoNotOptimize(motor::loadInputScript(file, motor::InputScriptRules{false}, script, errors));
        if (script.input.size() != 166) state.SkipWithError("the script did not read whole");
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_LoadInputScript)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
