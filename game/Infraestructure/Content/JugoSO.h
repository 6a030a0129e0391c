#pragma once
// A juice: what customers may order besides a dish, poured into a glass at the table.
#include <memory>
#include <string>

#include "Infraestructure/Content/SpriteRef.h"
#include "engine/core/Asset.h"
#include "engine/core/Templates.h"

namespace Infraestructure {

class JugoSO : public motor::Asset {
public:
    std::string nombreJugo;          // orders and delivered glasses are matched on it
    SpriteRef ImagenJugoservidoNPC;  // the juice in a customer's order bubble
    motor::TemplateRef plantilla;    // the glass with its pouring animation

    // A run-time juice that only names itself: the description of a delivered glass.
    static std::shared_ptr<const JugoSO> Describir(std::string nombreJugo);
};

}  // namespace Infraestructure
