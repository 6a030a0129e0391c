/*
 * Keeps a single player through the static Instance, which awake either claims or leaves to its
 * holder.
 */
#include "Presentation/Common/MusicPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

motor::Ref<MusicPlayer> MusicPlayer::Instance;

void MusicPlayer::registerType() { motor::Registry::instance().component<MusicPlayer>("MusicPlayer"); }

void MusicPlayer::awake() {
    // The copy returns before the code that claims Instance and starts playback.
    if (Instance && Instance.get() != this) {
        world().destroy(&gameObject());
        return;
    }
    Instance = motor::Ref<MusicPlayer>(this);
    world().keepAlive(&gameObject());
    // A source that is already playing is left untouched, its loop flag included.
    if (auto* fuente = gameObject().getComponent<motor::AudioSource>(); fuente && !fuente->isPlaying()) {
        fuente->setLoop(true);
        fuente->play();
    }
}
