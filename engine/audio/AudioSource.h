#pragma once
// Plays sounds from a scene object: one clip of its own (play, loop, stop) and any number of
// overlapping one-shots, through a mixer group. Hiding the object or disabling the source
// stops its sounds.
//
//   {"type": "AudioSource", "fields": {"clip": "sounds/musica_cocina.wav", "loop": true,
//     "playOnAwake": true, "volume": 0.8, "output": "mezcla/Musica"}}
#include <array>
#include <cstdint>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace motor {

class AudioSource : public Component {
public:
    static void registerType();
    // One-shots heard at once from one source; a newer one past this replaces the oldest.
    static constexpr std::size_t kMaxOneShots = 8;

    const AudioClipRef& clip() const { return m_clip; }
    void setClip(AudioClipRef clip) { m_clip = std::move(clip); }
    // Starts the source's clip from its beginning (again, when it was playing).
    void play();
    // Plays a clip once over whatever the source plays; the loop flag does not apply.
    void playOneShot(const AudioClipRef& clip, float volumeScale = 1.f);
    // Stops the source's clip and its one-shots.
    void stop();
    // True while the source's clip or one of its one-shots is heard.
    bool isPlaying() const;

    // Takes effect at the next play.
    bool loop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }
    float volume() const { return m_volume; }
    void setVolume(float volume);
    bool playOnAwake() const { return m_playOnAwake; }
    void setPlayOnAwake(bool on) { m_playOnAwake = on; }
    const AudioMixerGroupRef& outputAudioMixerGroup() const { return m_output; }
    void setOutputAudioMixerGroup(AudioMixerGroupRef group) { m_output = std::move(group); }

    // The source's volume times its mixer group's levels: the gain its clip plays at.
    float effectiveGain() const;

    void onEnable() override;
    void onDisable() override;

    // Once a frame, from the audio service: forgets ended voices and follows level changes.
    void refresh(AudioBackend& backend);
    // Could a voice of this source still be sounding? (Most sources are silent most frames.)
    bool maySound() const { return m_voice != 0 || m_oneShotsMayPlay; }
    // Only its own voice plays, surely still at game time `now`, at the gain it was given, and
    // nothing that gain is made of changed: a refresh would do nothing (the music, most frames).
    bool steadyAt(double now) const { return !m_oneShotsMayPlay && m_voice && now < m_voiceSurelyUntil && gainAsSent(); }
    // The backend was replaced: its voices are gone.
    void forgetVoices();

private:
    AudioBackend* backend() const;
    void startedVoice();
    void syncGain(AudioBackend& backend);
    // effectiveGain(), worked out again only when the volume, the group or its mixer's levels changed.
    float currentGain();

    AudioClipRef m_clip;
    bool m_loop = false;
    float m_volume = 1.f;
    bool m_playOnAwake = false;
    AudioMixerGroupRef m_output;

    VoiceId m_voice = 0;
    // Until this game time the voice surely plays (the backend says so): not asked before.
    double m_voiceSurelyUntil = 0.0;
    struct OneShot {
        VoiceId voice = 0;
        float scale = 1.f;
        double surelyUntil = 0.0;
    };
    std::array<OneShot, kMaxOneShots> m_oneShots{};
    std::size_t m_nextOneShot = 0;
    bool m_oneShotsMayPlay = false;  // a one-shot was started since the frame found them all over
    float m_sentGain = -1.f;         // the base gain the live voices were last given
    struct GainMadeOf {
        float volume = -1.f;
        const AudioMixer* mixer = nullptr;
        int group = -1;
        std::uint64_t revision = 0;
        bool operator==(const GainMadeOf&) const = default;
    };
    GainMadeOf m_gainMadeOf;
    float m_gain = 0.f;
    // The voices were given the gain worked out last, and nothing it is made of changed since.
    bool gainAsSent() const {
        const AudioMixer* mixer = m_output.mixer().get();
        return m_gain == m_sentGain &&
               GainMadeOf{m_volume, mixer, m_output.index(), mixer ? mixer->revision() : 0} == m_gainMadeOf;
    }
};

}  // namespace motor
