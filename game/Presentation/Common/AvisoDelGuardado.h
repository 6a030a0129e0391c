#pragma once
// The notice about the player's save, shown over whatever scene is on screen: that a damaged
// save was recovered from its backup, that a new one started, or that progress is not being
// saved and why. It lives on an object kept across scene loads, so no scene file has to carry
// it; the game adds it once at start-up (InstalarAvisoDelGuardado).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace motor {
class Text;
class World;
}  // namespace motor

namespace Presentation::Common {

class AvisoDelGuardado : public motor::Component {
public:
    static void registerType();
    // A recovery notice stays this long; "not being saved" stays for the whole run.
    static constexpr double kSegundosVisible = 12.0;

    void update() override;

private:
    void Mostrar();

    int revisionMostrada_ = 0;
    double ocultarEn_ = -1.0;
};

// Adds the notice's object (its own canvas, drawn above every scene) and keeps it for the run.
void InstalarAvisoDelGuardado(motor::World& world);

}  // namespace Presentation::Common
