#pragma once
// "Volver": back to the scene the player came from. Every scene change through SceneChanger
// remembers the scene it leaves; a screen reached from several places (the shop, from the
// start screen or the map) goes back there. Opened directly (`--scene`), or when that scene
// is gone, it goes to `escenaPorDefecto`.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Presentation {

class SceneChanger;

// The scene that the last scene change left, empty before the first one.
const std::string& EscenaDeOrigen();
void RecordarEscenaDeOrigen(std::string escena);

class VolverAOrigen : public motor::Component {
public:
    static void registerType();

    motor::Ref<SceneChanger> sceneChanger;
    std::string escenaPorDefecto = "Inicio";

    void Volver();
    // Where Volver goes now.
    std::string Destino() const;
};

}  // namespace Presentation
