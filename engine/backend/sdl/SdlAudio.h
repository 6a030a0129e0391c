#pragma once
// Sound through SDL_mixer behind the engine's audio interface: each clip decoded once, each
// voice a mixer channel (more channels are opened as needed), gains as channel volumes. With
// no sound device the world keeps the silent (recording) backend, after one warning line.
//
// Music (a looping clip longer than kStreamAfterSeconds) is streamed from its file instead:
// decoding the whole file to the mixer's rate and channels at start cost tens of
// milliseconds before the first frame, and the stream converts only what the device is about
// to play. One clip streams at a time; another long loop while one plays is decoded whole.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/backend/sdl/SdlHandles.h"

namespace motor {
class World;
}

namespace motor::sdl {

class SdlAudioBackend : public AudioBackend {
public:
    // Null, with `why`, when no device opens.
    static std::unique_ptr<SdlAudioBackend> open(std::string& why);
    ~SdlAudioBackend() override;

    VoiceId play(const AudioClip& clip, bool loop, float gain) override;
    void stop(VoiceId voice) override;
    void setGain(VoiceId voice, float gain) override;
    bool isPlaying(VoiceId voice) const override;

    std::size_t channels() const { return m_voiceOnChannel.size(); }
    static constexpr double kStreamAfterSeconds = 4.0;
    // The voice playing as the music stream (0: none).
    VoiceId streamedVoice() const { return m_streamVoice; }
    // Voices started so far (for run reports).
    std::uint64_t plays() const { return m_plays; }
    static int volumeFor(float gain);  // SDL_mixer's 0..128

private:
    SdlAudioBackend() = default;
    Mix_Chunk* chunk(const AudioClip& clip);
    // The clip as a stream, when it is music and the stream is free; 0 otherwise.
    VoiceId stream(const AudioClip& clip, bool loop, float gain);
    int channelOf(VoiceId voice) const;

    std::unordered_map<std::string, ChunkPtr> m_chunks;  // by file; null: could not be read
    std::unordered_map<std::string, MusicPtr> m_music;   // by file; null: could not be opened
    VoiceId m_streamVoice = 0;
    std::vector<VoiceId> m_voiceOnChannel;  // the voice each channel plays last
    VoiceId m_nextVoice = 1;
    std::uint64_t m_plays = 0;
};

// Puts SDL_mixer behind the world's audio; keeps the silent backend, with one warning,
// when no device opens. True when sound is real.
bool installSdlAudio(World& world);
// What the world's audio is ("SDL_mixer" or "silent") and how many sounds it started.
std::string audioKind(World& world);
std::uint64_t soundsPlayed(World& world);

}  // namespace motor::sdl
