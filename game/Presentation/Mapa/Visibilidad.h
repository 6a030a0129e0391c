#pragma once
// Shows and hides scene objects from authored controls: the map's buttons that open and close
// a region's view and its level start menu bind these with the object as their argument.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Presentation {

class Visibilidad : public motor::Component {
public:
    static void registerType();

    void Mostrar(motor::Ref<motor::GameObject> objeto);
    void Ocultar(motor::Ref<motor::GameObject> objeto);
};

}  // namespace Presentation
