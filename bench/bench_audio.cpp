// The first play of each kind of sound on SDL_mixer (the dummy device, so no sound card is
// needed): the kitchen music, streamed from its file, and the same file decoded whole to the
// mixer's rate and channels as every sound was before (its cost used to come before the first
// frame). Each iteration opens a fresh mixer, untimed, so nothing is cached.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/backend/sdl/SdlAudio.h"

using namespace motor;
using namespace motor::sdl;

namespace {
void firstPlay(benchmark::State& state, bool loop) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    const AudioClipRef music = AudioClipLibrary::instance().load("sounds/musica_cocina.wav", error);
    if (!music) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::string why;
        auto audio = SdlAudioBackend::open(why);
        if (!audio) {
            state.SkipWithError(why.c_str());
            return;
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(audio->play(*music, loop, 1.f));
        state.PauseTiming();
        audio.reset();
        state.ResumeTiming();
    }
}

void BM_MusicStartsStreamed(benchmark::State& state) { firstPlay(state, true); }
BENCHMARK(BM_MusicStartsStreamed)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_MusicDecodedWhole(benchmark::State& state) { firstPlay(state, false); }
BENCHMARK(BM_MusicDecodedWhole)->Unit(benchmark::kMillisecond)->Iterations(20);
}  // namespace

BENCHMARK_MAIN();
