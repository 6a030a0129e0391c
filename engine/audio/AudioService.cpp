#include "engine/audio/AudioService.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace motor {

AudioService& AudioService::of(World& world) {
    if (AudioService* s = world.findService<AudioService>()) return *s;
    AudioService& s = world.service<AudioService>();
    world.addSystem(FramePhase::AfterUpdate, &s);
    return s;
}

void AudioService::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    for (AudioSource* s : m_sources) {
        s->stop();
        s->forgetVoices();
    }
    m_backend = std::move(backend);
    m_headless = dynamic_cast<HeadlessAudioBackend*>(m_backend.get());
}

void AudioService::add(AudioSource& source) {
    if (std::find(m_sources.begin(), m_sources.end(), &source) == m_sources.end()) m_sources.push_back(&source);
}

void AudioService::remove(AudioSource& source) {
    m_sources.erase(std::remove(m_sources.begin(), m_sources.end(), &source), m_sources.end());
    m_sounding.erase(std::remove(m_sounding.begin(), m_sounding.end(), &source), m_sounding.end());
}

void AudioService::sounding(AudioSource& source) {
    if (std::find(m_sounding.begin(), m_sounding.end(), &source) != m_sounding.end()) return;
    // Made again from the enabled ones (a source starts sounding a few times a level): the
    // frame looks at them in the order it always has.
    m_sounding.clear();
    for (AudioSource* s : m_sources)
        if (s == &source || s->maySound()) m_sounding.push_back(s);
}

void AudioService::onPhase(World&, FramePhase phase) {
    if (phase != FramePhase::AfterUpdate) return;
    bool silent = false;
    const double now = Time::time();
    for (AudioSource* s : m_sounding) {
        if (s->steadyAt(now)) continue;  // a steady source sounds: nothing to do, nothing to forget
        if (s->maySound()) s->refresh(*m_backend);
        silent = silent || !s->maySound();
    }
    if (silent) std::erase_if(m_sounding, [](const AudioSource* s) { return !s->maySound(); });
    if (m_backend.get() != m_headless) m_backend->update();
}

}  // namespace motor
