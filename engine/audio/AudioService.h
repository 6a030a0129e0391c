#pragma once
// The audio of one world: the backend every source plays through (headless until the window
// backend installs its own) and the enabled sources; those that may sound are looked at once a
// frame after animation.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/World.h"

namespace motor {

class AudioSource;

class AudioService : public System {
public:
    // The world's service, installed in the AfterUpdate phase on first use.
    static AudioService& of(World& world);

    AudioBackend& backend() { return *m_backend; }
    // The recording backend while no other is installed; null after setBackend.
    HeadlessAudioBackend* headless() { return m_headless; }
    // Swaps the device in: what played on the old one stops.
    void setBackend(std::unique_ptr<AudioBackend> backend);

    void add(AudioSource& source);
    void remove(AudioSource& source);
    const std::vector<AudioSource*>& sources() const { return m_sources; }
    // A source started a voice: it is looked at each frame until all its voices are over.
    void sounding(AudioSource& source);

    void onPhase(World& world, FramePhase phase) override;

private:
    std::unique_ptr<AudioBackend> m_backend = std::make_unique<HeadlessAudioBackend>();
    HeadlessAudioBackend* m_headless = static_cast<HeadlessAudioBackend*>(m_backend.get());
    std::vector<AudioSource*> m_sources;
    // The sources that may sound, in the order of m_sources (the frame looks only at these).
    std::vector<AudioSource*> m_sounding;
};

}  // namespace motor
