/*
 * Opens the SDL audio backend on the dummy driver and checks which sounds get a voice, where they
 * play and what is logged. One long loop at a time is streamed as music, while other sounds take
 * mixer channels up to a limit. A voice id of 0 means nothing is playing. Each test sets the
 * driver variable before opening, because SDL reads it when audio starts and one test here names a
 * driver that does not exist.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace motor;
using namespace motor::sdl;

namespace {
// A failed load is recorded with EXPECT, since ASSERT cannot be used in a function that returns a
// value. The empty clip still comes back, so the check before dereferencing belongs to the caller.
AudioClipRef gameClip(const char* path) {
    std::string error;
    auto clip = AudioClipLibrary::instance().load(path, error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

TEST(SdlAudio, PlaysStopsAndFollowsGainOnASilentDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LogCapture log;
    std::string why;
    auto audio = SdlAudioBackend::open(why);
    ASSERT_TRUE(audio) << why;
    const auto music = gameClip("sounds/musica_cocina.wav");
    const auto tap = gameClip("sounds/tap.wav");
    ASSERT_TRUE(music && tap);
    const VoiceId loop = audio->play(*music, true, 0.5f);
    const VoiceId once = audio->play(*tap, false, 1.f);
    ASSERT_NE(loop, 0u);
    ASSERT_NE(once, 0u);
    EXPECT_NE(loop, once);
    EXPECT_TRUE(audio->isPlaying(loop));
    audio->setGain(loop, 0.1f);
    audio->stop(loop);
    EXPECT_FALSE(audio->isPlaying(loop));
    // Voice 0 and an id that was never given out are both answered with false, not an error.
    EXPECT_FALSE(audio->isPlaying(0));
    EXPECT_FALSE(audio->isPlaying(9999));
    EXPECT_TRUE(log.lines(LogSeverity::Error).empty());
}

TEST(SdlAudio, ManyOneShotsOpenMoreChannelsUpToALimit) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    auto audio = SdlAudioBackend::open(why);
    ASSERT_TRUE(audio) << why;
    const auto music = gameClip("sounds/musica_cocina.wav");
    int playing = 0;
    // None of these loop, so they take channels and not the stream. The clip is long, so earlier
    // voices are still sounding when later ones are asked for: 64 get an id and the other 36 get
    // 0.
    for (int i = 0; i < 100; ++i) playing += audio->play(*music, false, 1.f) != 0 ? 1 : 0;
    EXPECT_EQ(playing, 64);
    EXPECT_EQ(audio->channels(), 64u);
}

TEST(SdlAudio, ABrokenSoundIsOneErrorAndSilence) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LogCapture log;
    std::string why;
    auto audio = SdlAudioBackend::open(why);
    ASSERT_TRUE(audio) << why;
    // The clip's format is given by hand, so the missing file is met only when the sound is
    // played.
    const AudioClip broken("sounds/roto.wav", "/nonexistent/roto.wav", WavInfo{2, 44100, 16, 1.0});
    EXPECT_EQ(audio->play(broken, false, 1.f), 0u);
    EXPECT_EQ(audio->play(broken, true, 1.f), 0u);
    // Two failed plays leave one error line, so a broken sound asked for repeatedly does not flood
    // the log.
    ASSERT_EQ(log.lines(LogSeverity::Error).size(), 1u);
    EXPECT_NE(log.lines(LogSeverity::Error)[0].find("sounds/roto.wav"), std::string::npos);
    EXPECT_EQ(audio->play(*AudioClip::make("tono", 0.5), false, 1.f), 0u);  // nothing on disk to play
}

TEST(SdlAudio, NoDeviceKeepsTheSilentBackendWithOneWarning) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    World world;
    EXPECT_FALSE(installSdlAudio(world));
    // The world still has its headless backend after the failed install, so game code can go on
    // playing sounds without checking for a device.
    EXPECT_NE(AudioService::of(world).headless(), nullptr);
    const auto warnings = log.lines(LogSeverity::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("plays silently"), std::string::npos);
    EXPECT_TRUE(log.lines(LogSeverity::Error).empty());
}

// The music is streamed from its file (nothing is converted before the first frame); short
// sounds, and a second long loop while the stream is busy, play on mixer channels.
TEST(SdlAudio, LongLoopsStreamAndEverythingElseTakesAChannel) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LogCapture log;
    std::string why;
    auto audio = SdlAudioBackend::open(why);
    ASSERT_TRUE(audio) << why;
    const auto music = gameClip("sounds/musica_cocina.wav");
    const auto tap = gameClip("sounds/tap.wav");
    ASSERT_TRUE(music && tap);
    // The stream checks below depend on this: a clip under the threshold would take a channel
    // instead.
    ASSERT_GT(music->length(), SdlAudioBackend::kStreamAfterSeconds);

    const VoiceId song = audio->play(*music, true, 0.5f);
    ASSERT_NE(song, 0u);
    EXPECT_EQ(audio->streamedVoice(), song);
    EXPECT_TRUE(audio->isPlaying(song));
    // SDL_mixer counts music apart from channels, so these two calls show which of them carries
    // the song.
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_Playing(-1), 0);  // no channel holds it
    audio->setGain(song, 0.25f);
    // Passing -1 reads the music volume without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), SdlAudioBackend::volumeFor(0.25f));

    // With the song holding the stream, a long loop, a long one-shot and a looping tap each land
    // on a channel, which makes the three counted below.
    const VoiceId second = audio->play(*music, true, 1.f);
    const VoiceId once = audio->play(*music, false, 1.f);
    const VoiceId click = audio->play(*tap, true, 1.f);
    for (VoiceId v : {second, once, click}) {
        ASSERT_NE(v, 0u);
        EXPECT_NE(v, song);
        EXPECT_TRUE(audio->isPlaying(v));
    }
    EXPECT_EQ(Mix_Playing(-1), 3);
    EXPECT_EQ(audio->streamedVoice(), song);

    audio->stop(song);
    EXPECT_FALSE(audio->isPlaying(song));
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    // Stopping the stream leaves the channels alone.
    EXPECT_TRUE(audio->isPlaying(second));
    // The stream is free again for the next scene's music.
    const VoiceId next = audio->play(*music, true, 1.f);
    // The loop already on a channel does not move to the freed stream; the next long loop takes
    // it.
    EXPECT_EQ(audio->streamedVoice(), next);
    EXPECT_TRUE(audio->isPlaying(next));
    EXPECT_TRUE(log.lines(LogSeverity::Error).empty());
}

TEST(SdlAudio, GainBecomesMixerVolume) {
    // Gain is clamped to 0..1 and scaled by MIX_MAX_VOLUME, which is 128: 0.5 gives 64 and 3 gives
    // 128. NaN needs its own case because it fails every comparison and has no defined conversion
    // to int.
    const std::pair<float, int> cases[] = {{0.f, 0}, {1.f, MIX_MAX_VOLUME}, {0.5f, 64}, {3.f, MIX_MAX_VOLUME}, {-1.f, 0},
                                           {NAN, 0}};
    for (auto [gain, volume] : cases) EXPECT_EQ(SdlAudioBackend::volumeFor(gain), volume) << gain;
}
}  // namespace
