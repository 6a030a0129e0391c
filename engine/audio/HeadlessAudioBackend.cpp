/*
 * Records what it is asked to play instead of making sound. Each play() appends a voice, and play,
 * stop and gain calls are logged with their game time for later queries. No method here removes a
 * voice, so an id keeps naming the same one. Whether a voice still plays is worked out from the
 * clock when asked, with no per-frame update.
 */
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace motor {

VoiceId HeadlessAudioBackend::play(const AudioClip& clip, bool loop, float gain) {
    m_voices.push_back({clip.path(), Time::time(), clip.length(), loop, false, gain});
    // The size after the push is the id: the first voice gets 1 and sits at index 0, leaving 0 for
    // no voice.
    const auto id = static_cast<VoiceId>(m_voices.size());
    m_calls.push_back({CallKind::Play, id, clip.path(), loop, gain, Time::time()});
    return id;
}

const HeadlessAudioBackend::Voice* HeadlessAudioBackend::find(VoiceId voice) const {
    return voice == 0 || voice > m_voices.size() ? nullptr : &m_voices[voice - 1];
}

void HeadlessAudioBackend::stop(VoiceId voice) {
    if (voice == 0 || voice > m_voices.size()) return;
    Voice& v = m_voices[voice - 1];
    m_calls.push_back({CallKind::Stop, voice, v.clip, v.loop, v.gain, Time::time()});
    v.stopped = true;
}

void HeadlessAudioBackend::setGain(VoiceId voice, float gain) {
    if (voice == 0 || voice > m_voices.size()) return;
    Voice& v = m_voices[voice - 1];
    m_calls.push_back({CallKind::SetGain, voice, v.clip, v.loop, gain, Time::time()});
    v.gain = gain;
}

bool HeadlessAudioBackend::isPlaying(VoiceId voice) const {
    // Game time, so a paused game (time scale 0) holds a sound where it is.
    return Time::time() < playsSurelyUntil(voice);
}

double HeadlessAudioBackend::playsSurelyUntil(VoiceId voice) const {
    const Voice* v = find(voice);
    // Unknown and stopped voices end far in the past, which makes isPlaying() false for them.
    if (!v || v->stopped) return -kForever;
    // A 2 second clip started at 10 ends just before 12.
    return v->loop ? kForever : v->start + v->length - kTimeEpsilon;
}

std::size_t HeadlessAudioBackend::playCount(const std::string& clipPath) const {
    std::size_t n = 0;
    for (const auto& c : m_calls)
        if (c.kind == CallKind::Play && c.clip == clipPath) ++n;
    return n;
}

float HeadlessAudioBackend::gainOf(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? v->gain : 0.f;
}

}  // namespace motor
