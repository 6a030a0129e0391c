#pragma once
// The "Ajustes" panel: a template any scene can hold under its interface canvas (the start
// screen, the kitchens' pause panel). Its root stays active so the settings' own components
// (the volume) act when the scene starts; `Abrir` and `Cerrar` show and hide the panel itself.
// A setting that cannot be saved says so on the panel's notice line.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace Presentation::Common {

class PanelAjustes : public motor::Component {
public:
    static void registerType();

    motor::Ref<motor::GameObject> panel;  // what Abrir shows: the dimmed backdrop and the panel
    motor::Ref<motor::Text> aviso;        // optional notice line

    void Abrir();
    void Cerrar();
    bool Abierto() const;
    void MostrarAviso(std::string mensaje);
};

}  // namespace Presentation::Common
