#pragma once
// Keeps an interface canvas's corner-placed elements inside the usable screen (the safe area;
// on a portrait screen, the letterboxed landscape band): each direct child anchored to one
// point (a corner, an edge's middle, the centre) moves by the insets on its side, and the
// canvas scales by whichever of width or height is tighter for the reference shape. Follows
// every change of the screen's size or safe area.
#include <cstdint>
#include <utility>
#include <vector>

#include "Presentation/Camera/AreaUtil.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace Presentation::Camera {

class AreaSegura : public SigueLaPantalla {
public:
    static void registerType();

    bool ajustarEscala = true;

    void Aplicar() override;

private:
    std::vector<std::pair<motor::Ref<motor::RectTransform>, motor::Vec2>> m_elementos;  // and where they were authored
    bool m_tomados = false;
};

}  // namespace Presentation::Camera
