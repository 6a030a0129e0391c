#pragma once
// The one background music player: the first one created keeps its object across scene loads
// and loops its music; a later copy (a scene that holds its own player, loaded again) removes
// its object on creation, so the music already playing never restarts.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class MusicPlayer : public motor::Component {
public:
    static void registerType();

    static motor::Ref<MusicPlayer> Instance;

    void awake() override;
};
