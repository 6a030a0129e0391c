#pragma once
// Makes a stretched interface container exactly the usable screen (the safe area; upright, the
// letterboxed band) instead of the whole canvas, so what it holds, placed from its edges, keeps
// to that part of the screen: a map hung from the top edge starts at the usable top on any
// phone. The container is stretched over its parent, the whole canvas. Follows every change of
// the screen's size or safe area.
#include "Presentation/Camera/AreaUtil.h"
#include "engine/core/Component.h"

namespace Presentation::Camera {

class AjustarAlAreaUtil : public SigueLaPantalla {
public:
    static void registerType();

    void Aplicar() override;
};

}  // namespace Presentation::Camera
