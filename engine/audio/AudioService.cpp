#include "engine/audio/AudioService.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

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
}

void AudioService::onPhase(World&, FramePhase phase) {
    if (phase != FramePhase::AfterUpdate) return;
    for (AudioSource* s : m_sources)
        if (s->maySound()) s->refresh(*m_backend);
    m_backend->update();
}

}  // namespace motor
