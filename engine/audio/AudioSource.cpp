/*
 * Turns play requests into backend voices and keeps their gain current. Enabling adds the source
 * to the world's AudioService; starting a voice also puts it on the service's per-frame list,
 * where refresh() forgets ended voices and resends a changed gain. Voice id 0 means no voice.
 * m_sentGain is the base gain shared by the clip and the one-shots, and each one-shot multiplies
 * it by its own scale.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace motor {

void AudioSource::registerType() {
    Registry::instance()
        .component<AudioSource>("AudioSource")
        .field("clip", &AudioSource::m_clip)
        .field("loop", &AudioSource::m_loop)
        .field("volume", &AudioSource::m_volume, Range{0, 1})
        .field("playOnAwake", &AudioSource::m_playOnAwake)
        .field("output", &AudioSource::m_output)
        .operation("Play", &AudioSource::play)
        .operation("Stop", &AudioSource::stop);
}

AudioBackend* AudioSource::backend() const { return &AudioService::of(world()).backend(); }

void AudioSource::startedVoice() { AudioService::of(world()).sounding(*this); }

// NaN fails the comparisons inside std::clamp and would pass through it, so it becomes 0 first.
void AudioSource::setVolume(float volume) { m_volume = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f); }

float AudioSource::effectiveGain() const { return std::clamp(m_volume, 0.f, 1.f) * m_output.gain(); }

// The last gain is kept with the volume, mixer, group index and mixer revision it came from; while
// all four match, it is returned as it is.
float AudioSource::currentGain() {
    const AudioMixer* mixer = m_output.mixer().get();
    const auto madeOf = [&] { return GainMadeOf{m_volume, mixer, m_output.index(), mixer ? mixer->revision() : 0}; };
    if (madeOf() == m_gainMadeOf) return m_gain;
    m_gain = effectiveGain();
    m_gainMadeOf = madeOf();  // after the gain: the mixer may have built its groups for it
    return m_gain;
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        Log::warning("AudioSource on '" + name() + "' is disabled or hidden: it cannot play");
        return;
    }
    if (!m_clip) return;
    AudioBackend* b = backend();
    if (m_voice) b->stop(m_voice);
    // Cleared before syncGain(), which would otherwise send a gain to the voice just stopped.
    m_voice = 0;
    // Brings m_sentGain up to date for the new voice and moves live one-shots to the same base.
    syncGain(*b);
    m_voice = b->play(*m_clip, m_loop, m_sentGain);
    m_voiceSurelyUntil = b->playsSurelyUntil(m_voice);
    if (m_voice) startedVoice();
}

void AudioSource::playOneShot(const AudioClipRef& clip, float volumeScale) {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::warning("AudioSource on '" + name() + "' is disabled or hidden: it cannot play");
        return;
    }
    AudioBackend* b = backend();
    // Negative or NaN becomes 0 and there is no upper limit: base gain 0.5 with scale 1.5 plays at
    // 0.75.
    const float scale = std::isnan(volumeScale) ? 0.f : std::max(volumeScale, 0.f);
    // A free slot, else the oldest one-shot gives way.
    std::size_t slot = m_nextOneShot;
    for (std::size_t i = 0; i < kMaxOneShots; ++i)
        if (!m_oneShots[i].voice) {
            slot = i;
            break;
        }
    if (m_oneShots[slot].voice) b->stop(m_oneShots[slot].voice);
    m_oneShots[slot] = {};
    syncGain(*b);
    const VoiceId voice = b->play(*clip, false, m_sentGain * scale);
    m_oneShots[slot] = {voice, scale, b->playsSurelyUntil(voice)};
    // Makes steadyAt() false, so the service keeps calling refresh() until no one-shot voice is
    // left.
    m_oneShotsMayPlay = true;
    m_nextOneShot = (slot + 1) % kMaxOneShots;
    startedVoice();
}

void AudioSource::stop() {
    // backend() would create the world's service if it had none, so a source without voices leaves
    // before asking.
    if (!m_voice && std::none_of(m_oneShots.begin(), m_oneShots.end(), [](const OneShot& o) { return o.voice != 0; })) return;
    AudioBackend* b = backend();
    if (m_voice) b->stop(m_voice);
    m_voice = 0;
    for (auto& o : m_oneShots) {
        if (o.voice) b->stop(o.voice);
        o = {};
    }
}

bool AudioSource::isPlaying() const {
    if (!m_voice && std::none_of(m_oneShots.begin(), m_oneShots.end(), [](const OneShot& o) { return o.voice != 0; }))
        return false;
    const AudioBackend* b = backend();
    if (m_voice && b->isPlaying(m_voice)) return true;
    return std::any_of(m_oneShots.begin(), m_oneShots.end(), [b](const OneShot& o) { return o.voice && b->isPlaying(o.voice); });
}

void AudioSource::onEnable() {
    // Must come before play(): sounding() rebuilds its list from the added sources, so one not yet
    // added would be left out of the frame's refresh.
    AudioService::of(world()).add(*this);
    if (m_playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
    if (AudioService* s = world().findService<AudioService>()) s->remove(*this);
}

void AudioSource::refresh(AudioBackend& b) {
    // The music loops for ever on most backends: it is asked about only once it may have ended.
    const double now = Time::time();
    if (m_voice && !(now < m_voiceSurelyUntil) && !b.isPlaying(m_voice)) m_voice = 0;
    bool any = m_voice != 0;
    if (m_oneShotsMayPlay) {
        bool shots = false;
        for (auto& o : m_oneShots) {
            if (o.voice && !(now < o.surelyUntil) && !b.isPlaying(o.voice)) o = {};
            shots = shots || o.voice != 0;
        }
        m_oneShotsMayPlay = shots;
        any = any || shots;
    }
    if (any) syncGain(b);
}

void AudioSource::syncGain(AudioBackend& b) {
    // The mixer's levels (a volume slider) and the source's volume are followed while it plays.
    const float gain = currentGain();
    if (gain == m_sentGain) return;
    m_sentGain = gain;
    if (m_voice) b.setGain(m_voice, gain);
    for (auto& o : m_oneShots)
        if (o.voice) b.setGain(o.voice, gain * o.scale);
}

// Sends no stop, because setBackend() calls stop() first and the old ids belong to the old
// backend. No real gain equals -1, so the next syncGain() sets it afresh.
void AudioSource::forgetVoices() {
    m_voice = 0;
    m_oneShots.fill({});
    m_sentGain = -1.f;
}

}  // namespace motor
