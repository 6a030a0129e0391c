/*
 * Fits an animation clip to a wanted duration by changing the player's speed. The start method
 * looks up the animator and then plays with the authored duration; later calls to
 * ReproducirAnimacionConDuracion can choose another. Both checks come before the animator is
 * touched, so a refused request changes nothing.
 */
#include "Presentation/Common/AnimBackground.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"

void AnimBackground::registerType() {
    motor::Registry::instance()
        .component<AnimBackground>("AnimBackground")
        .field("nombreAnimacion", &AnimBackground::nombreAnimacion)
        .field("duracionDeseada", &AnimBackground::duracionDeseada, motor::Range{0.01, 86400, "seconds"})
        .operation("ReproducirAnimacionConDuracion", &AnimBackground::ReproducirAnimacionConDuracion);
}

void AnimBackground::start() {
    animator = motor::Ref<motor::Animator>(gameObject().getComponent<motor::Animator>());
    ReproducirAnimacionConDuracion(duracionDeseada);
}

const motor::AnimationClip* AnimBackground::ObtenerClipPorNombre(const std::string& nombre) const {
    if (!animator) return nullptr;
    for (const auto& clip : animator->clips())
        if (clip && clip->name() == nombre) return clip.get();
    return nullptr;
}

void AnimBackground::ReproducirAnimacionConDuracion(float nuevaDuracion) {
    const motor::AnimationClip* clip = ObtenerClipPorNombre(nombreAnimacion);
    // No animator also ends here, since the lookup then returns null; past this point the animator
    // is known to exist.
    if (!clip) {
        motor::Log::warning("No se encontró el clip con nombre: " + nombreAnimacion);
        return;
    }
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(nuevaDuracion > 0.f)) {
        motor::Log::warning("AnimBackground: la duración deseada debe ser mayor que 0 (se pidió " +
                            std::to_string(nuevaDuracion) + "); la animación sigue como estaba");
        return;
    }
    // A 3 second clip wanted in 1.5 seconds plays at speed 2.
    animator->setSpeed(clip->length() / nuevaDuracion);
    animator->play(nombreAnimacion);
}
