#pragma once
// What the glass side asks of a glass's animation player (on the glass's root): its playback
// speed, a trigger by name, and the length in seconds of its current state on layer 0 as the
// player sees it (a slower player reports a longer state).
//
// Until the engine's animation players are in, a glass carries `AnimadorSimple`: one pouring
// state of `duracionClip` seconds, entered by any trigger one frame after it is fired.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Presentation::Common {

class AnimadorSimple : public motor::Component {
public:
    float duracionClip = 1.f;  // seconds at speed 1
    float speed = 1.f;

    void SetTrigger(const std::string& nombre);
    // 0 while the default (empty) state is current.
    float currentStateLength() const;
    const std::string& ultimoTrigger() const { return trigger_; }

private:
    std::string trigger_;
    std::uint64_t frameDelTrigger_ = 0;
    bool disparado_ = false;
};

class AnimacionVaso {
public:
    explicit AnimacionVaso(motor::GameObject& vaso) : animador_(vaso.getComponent<AnimadorSimple>()) {}
    bool existe() const { return animador_ != nullptr; }
    void velocidad(float v) {
        if (animador_) animador_->speed = v;
    }
    void disparar(std::string_view trigger) {
        if (animador_) animador_->SetTrigger(std::string(trigger));
    }
    // A glass without an animation player has nothing to wait for.
    float duracionEstadoActual() const { return animador_ ? animador_->currentStateLength() : 0.f; }

private:
    AnimadorSimple* animador_;
};

}  // namespace Presentation::Common
