#pragma once
// On a portrait screen: dark bands above and below the letterboxed landscape view, and a short
// "Gira el teléfono" hint in the top band. Hidden on a landscape screen. Follows rotations.
#include <cstdint>

#include "Presentation/Camera/AreaUtil.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace Presentation::Camera {

class AvisoGirar : public SigueLaPantalla {
public:
    static void registerType();

    motor::Ref<motor::RectTransform> franjaArriba;
    motor::Ref<motor::RectTransform> franjaAbajo;
    motor::Ref<motor::GameObject> contenido;  // what shows in portrait: the bands and the hint

    void Aplicar() override;
};

}  // namespace Presentation::Camera
