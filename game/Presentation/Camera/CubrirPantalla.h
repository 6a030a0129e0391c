#pragma once
// An interface background that keeps its drawn shape and covers the usable screen (the safe
// area; upright, the letterboxed band), centred on it: what does not fit hangs over the edges
// instead of the picture being stretched (a 4:3 tablet would draw the sun as an egg). Its
// children scale with it, so a glow placed on the picture's sun stays on the sun. The element
// is a rectangle of the picture's size anchored at its parent's centre, its parent the whole
// canvas. Follows every change of the screen's size or safe area.
#include "Presentation/Camera/AreaUtil.h"
#include "engine/core/Component.h"

namespace Presentation::Camera {

class CubrirPantalla : public SigueLaPantalla {
public:
    static void registerType();

    void Aplicar() override;
};

}  // namespace Presentation::Camera
