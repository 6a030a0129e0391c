#pragma once
// What the engine asks of the sound device. A source starts a clip as a "voice" and later
// stops it, changes its gain or asks whether it still plays. The window backend implements
// this over its mixer library; headless runs use HeadlessAudioBackend, which plays nothing and
// records every call.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace motor {

class AudioClip;

using VoiceId = std::uint32_t;  // 0: no voice

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts a clip from its beginning. `gain` is linear (1 = as recorded; the mixer's levels
    // are already applied; above 1 is a boost the device may clip). 0 when it cannot play.
    virtual VoiceId play(const AudioClip& clip, bool loop, float gain) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setGain(VoiceId voice, float gain) = 0;
    // False once a voice has ended, was stopped or never existed.
    virtual bool isPlaying(VoiceId voice) const = 0;
    // Game time before which a voice that is not stopped surely still plays, so its source
    // need not ask isPlaying every frame (infinity for a loop that only a stop ends). The
    // default, minus infinity, has it asked every frame: a device may end a voice any time.
    virtual double playsSurelyUntil(VoiceId) const { return -kForever; }
    static constexpr double kForever = std::numeric_limits<double>::infinity();
    // Once a frame, after every source has been looked at.
    virtual void update() {}
};

// No device: a voice plays for its clip's length in game time (for ever when looping), and
// every call is kept in calls() for tests and run reports. Final: its update does nothing, so
// the audio frame does not call it.
class HeadlessAudioBackend final : public AudioBackend {
public:
    enum class CallKind { Play, Stop, SetGain };
    struct Call {
        CallKind kind;
        VoiceId voice;
        std::string clip;  // the clip's content path
        bool loop;
        float gain;
        double time;  // game time of the call
    };

    VoiceId play(const AudioClip& clip, bool loop, float gain) override;
    void stop(VoiceId voice) override;
    void setGain(VoiceId voice, float gain) override;
    bool isPlaying(VoiceId voice) const override;
    // A voice plays for its clip's length in game time: nothing but a stop ends it sooner.
    double playsSurelyUntil(VoiceId voice) const override;

    const std::vector<Call>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    // How many Play calls named this clip path.
    std::size_t playCount(const std::string& clipPath) const;
    // The gain a voice plays at now (0 for an unknown voice).
    float gainOf(VoiceId voice) const;

private:
    struct Voice {
        std::string clip;
        double start = 0.0;
        double length = 0.0;
        bool loop = false;
        bool stopped = false;
        float gain = 1.f;
    };
    const Voice* find(VoiceId voice) const;
    std::vector<Voice> m_voices;  // VoiceId - 1
    std::vector<Call> m_calls;
};

}  // namespace motor
