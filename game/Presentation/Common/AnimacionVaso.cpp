/*
 * Imitates a player with one timed state: a trigger fired in frame 10 counts from frame 11, and a
 * 1 second clip at speed 0.5 then reports 2 seconds.
 */
#include "Presentation/Common/AnimacionVaso.h"

#include "engine/core/Time.h"

namespace Presentation::Common {

void AnimadorSimple::SetTrigger(const std::string& nombre) {
    trigger_ = nombre;
    disparado_ = true;
    frameDelTrigger_ = motor::Time::frameCount();
}

float AnimadorSimple::currentStateLength() const {
    const bool entro = disparado_ && motor::Time::frameCount() > frameDelTrigger_;
    if (!entro || speed <= 0.f) return 0.f;
    return duracionClip / speed;
}

}  // namespace Presentation::Common
