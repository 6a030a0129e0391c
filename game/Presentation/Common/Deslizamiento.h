#pragma once
// The ease of every slide and move of the kitchen: the square of the elapsed fraction, so an
// item starts slowly and speeds up; callers put it exactly on the target at the end.
#include <algorithm>

#include "engine/core/Math.h"

namespace Presentation::Common {

inline motor::Vec3 PosicionDeslizada(motor::Vec3 inicio, motor::Vec3 fin, float t, float duracion) {
    const float f = t / duracion;
    return inicio + (fin - inicio) * std::min(f * f, 1.f);
}

}  // namespace Presentation::Common
