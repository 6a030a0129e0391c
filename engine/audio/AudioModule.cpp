/*
 * Registers the audio types for authored data and makes sure a world has its audio service.
 */
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"

namespace motor {

void registerAudioTypes() {
    AudioMixer::registerType();
    AudioSource::registerType();
}

void installAudioSystems(World& world) { AudioService::of(world); }

}  // namespace motor
