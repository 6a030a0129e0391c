/*
 * Plays the engine's clips through SDL_mixer and hands out a voice number for each sound it
 * starts. A play request is offered first to the single music stream, and otherwise goes as a
 * fully decoded chunk to a free mixer channel. Both paths take numbers from one counter, so
 * stopping, changing gain and asking what is playing check the stream's voice first and then
 * search the channel table. Loaded sounds stay cached by file name until the backend is destroyed.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace motor::sdl {
namespace {
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 64;
}  // namespace

int SdlAudioBackend::volumeFor(float gain) {
    // Written as a negated test so that NaN, like zero and negative gains, gives silence. Above
    // that the result is rounded and clamped: 0.5 gives 64, while 1.5 comes to 192 and is held at
    // 128.
    if (!(gain > 0.f)) return 0;
    return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("no sound device (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        why = std::string("no sound device could be opened (") + Mix_GetError() + ")";
        // The sound system stays up, without a device, until the program ends: quitting it
        // here waits for its device-watching thread to wake (up to a tenth of a second), and
        // that wait would come before the first frame.
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
    // The table is sized by what the mixer really allocated, so a channel number is always a valid
    // index into it. An entry of 0 means no voice.
    b->m_voiceOnChannel.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    return b;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Order matters: playback halts first, then the sounds are freed while the mixer is still
    // open. Members are destroyed only after this body, so without the explicit clears the chunks
    // and music would be freed after the mixer had closed.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    m_music.clear();
    m_chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::chunk(const AudioClip& clip) {
    const std::string file = clip.file().string();
    // A failed load leaves its null entry in the map, so the file is not tried again and the error
    // is logged once.
    auto [it, fresh] = m_chunks.try_emplace(file);
    if (fresh) {
        if (file.empty()) return nullptr;  // a clip made in memory has nothing to play
        it->second.reset(Mix_LoadWAV(file.c_str()));
        if (!it->second) Log::error("sound \"" + clip.path() + "\": could not be played (" + Mix_GetError() + "); silence");
    }
    return it->second.get();
}

VoiceId SdlAudioBackend::stream(const AudioClip& clip, bool loop, float gain) {
    if (!loop || !(clip.length() > kStreamAfterSeconds) || clip.file().empty()) return 0;
    // A stream that has ended leaves its voice number behind, so the mixer is asked as well before
    // the stream counts as taken.
    if (m_streamVoice != 0 && Mix_PlayingMusic()) return 0;  // the stream is taken
    const std::string file = clip.file().string();
    auto [it, fresh] = m_music.try_emplace(file);
    if (fresh) it->second.reset(Mix_LoadMUS(file.c_str()));
    // A file the stream cannot open is decoded whole instead (and says why if that fails too).
    if (!it->second || Mix_PlayMusic(it->second.get(), -1) != 0) return 0;
    Mix_VolumeMusic(volumeFor(gain));
    m_streamVoice = m_nextVoice++;
    // Zero means "no voice", so the counter skips it when it wraps.
    if (m_nextVoice == 0) m_nextVoice = 1;
    ++m_plays;
    return m_streamVoice;
}

VoiceId SdlAudioBackend::play(const AudioClip& clip, bool loop, float gain) {
    if (const VoiceId streamed = stream(clip, loop, gain)) return streamed;
    Mix_Chunk* c = chunk(clip);
    if (!c) return 0;
    // Channel -1 asks for any free one. A loop count of -1 repeats without end, and 0 plays once.
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 && m_voiceOnChannel.size() < static_cast<std::size_t>(kMostChannels)) {
        // Every channel busy: open more, up to a limit, rather than drop a sound.
        const int more = std::min<int>(kMostChannels, static_cast<int>(m_voiceOnChannel.size()) * 2);
        m_voiceOnChannel.resize(static_cast<std::size_t>(Mix_AllocateChannels(more)), 0);
        channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    }
    if (channel < 0) return 0;
    Mix_Volume(channel, volumeFor(gain));
    const VoiceId voice = m_nextVoice++;
    if (m_nextVoice == 0) m_nextVoice = 1;
    // Overwriting the entry retires the voice that had this channel before, so a caller still
    // holding the old number cannot stop or change the new sound.
    m_voiceOnChannel[static_cast<std::size_t>(channel)] = voice;
    ++m_plays;
    return voice;
}

int SdlAudioBackend::channelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    for (std::size_t i = 0; i < m_voiceOnChannel.size(); ++i)
        if (m_voiceOnChannel[i] == voice) return static_cast<int>(i);
    return -1;
}

void SdlAudioBackend::stop(VoiceId voice) {
    if (voice != 0 && voice == m_streamVoice) {
        Mix_HaltMusic();
        m_streamVoice = 0;
        return;
    }
    const int channel = channelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    m_voiceOnChannel[static_cast<std::size_t>(channel)] = 0;
}

void SdlAudioBackend::setGain(VoiceId voice, float gain) {
    if (voice != 0 && voice == m_streamVoice) {
        Mix_VolumeMusic(volumeFor(gain));
        return;
    }
    if (const int channel = channelOf(voice); channel >= 0) Mix_Volume(channel, volumeFor(gain));
}

bool SdlAudioBackend::isPlaying(VoiceId voice) const {
    if (voice != 0 && voice == m_streamVoice) return Mix_PlayingMusic() != 0;
    const int channel = channelOf(voice);
    // A finished sound keeps its table entry until the channel is reused, so finding the voice is
    // not enough and the mixer has the last word.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

bool installSdlAudio(World& world) {
    std::string why;
    auto backend = SdlAudioBackend::open(why);
    if (!backend) {
        Log::warning(why + ": the game plays silently");
        return false;
    }
    AudioService::of(world).setBackend(std::move(backend));
    return true;
}

}  // namespace motor::sdl

namespace motor::sdl {

std::string audioKind(World& world) {
    return dynamic_cast<SdlAudioBackend*>(&AudioService::of(world).backend()) ? "SDL_mixer" : "silent";
}

std::uint64_t soundsPlayed(World& world) {
    AudioService& audio = AudioService::of(world);
    if (const auto* sdl = dynamic_cast<SdlAudioBackend*>(&audio.backend())) return sdl->plays();
    // With no mixer backend the count comes from the silent backend's recorded calls, of which
    // only those that start a sound are counted.
    std::uint64_t n = 0;
    if (const HeadlessAudioBackend* silent = audio.headless())
        for (const auto& call : silent->calls()) n += call.kind == HeadlessAudioBackend::CallKind::Play ? 1 : 0;
    return n;
}

}  // namespace motor::sdl
