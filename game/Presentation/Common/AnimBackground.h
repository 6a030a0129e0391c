#pragma once
// Plays one animation of a background, chosen by name, so that one cycle lasts a wanted time
// whatever the authored clip's length. A wanted length of zero or less cannot be played (it
// would ask for an endless speed): one warning, and the animation player stays as it was.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AnimBackground : public motor::Component {
public:
    static void registerType();

    std::string nombreAnimacion = "FondoCaribe";
    float duracionDeseada = 1.5f;

    void start() override;
    void ReproducirAnimacionConDuracion(float nuevaDuracion);

private:
    const motor::AnimationClip* ObtenerClipPorNombre(const std::string& nombre) const;
    motor::Ref<motor::Animator> animator;
};
