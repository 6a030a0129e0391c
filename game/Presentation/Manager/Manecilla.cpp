/*
 * Turns the clock hand by the share of the level's time that has passed, setting the angle afresh
 * each frame from the summed time.
 */
#include "Presentation/Manager/Manecilla.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Presentation {

void Manecilla::registerType() {
    motor::Registry::instance()
        .component<Manecilla>("Manecilla")
        .field("tiempoInicial", &Manecilla::tiempoInicial, motor::Range{0, 86400, "seconds"})
        .field("tiempoTranscurrido", &Manecilla::tiempoTranscurrido);
}

void Manecilla::start() { tiempoTranscurrido = 0.f; }

void Manecilla::update() {
    tiempoTranscurrido += motor::Time::deltaTime();
    // Without a limit the division has no meaning; the time above is still counted.
    if (tiempoInicial <= 0) return;
    const float vuelta = std::clamp(tiempoTranscurrido / static_cast<float>(tiempoInicial), 0.f, 1.f);
    // 30 s of a 120 s limit gives 0.25, so -90 degrees.
    transform().setLocalRotation(-vuelta * 360.f);
}

}  // namespace Presentation
