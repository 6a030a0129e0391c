#pragma once
// A short line on the map's own screen ("Termina ... para abrir ..."): shown for a few seconds
// of game time, a newer line replaces the one on screen and starts its time again.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace motor {
class Text;
}

namespace Presentation {

class AvisoMapa : public motor::Component {
public:
    static void registerType();

    motor::Ref<motor::Text> texto;
    motor::Ref<motor::GameObject> caja;  // what is shown and hidden (the line and its box)
    float segundos = 3.f;

    void Mostrar(std::string linea);
    bool Visible() const { return caja && caja->activeSelf(); }

private:
    motor::Sequence OcultarLuego();
    motor::SequenceHandle espera_{};
};

}  // namespace Presentation
