#pragma once
// The kitchen's row of ingredient and juice buttons, cut down to the level being played: the
// scene of a region carries a button for every dish, side and juice of the region, and on start
// this hides the ones the level's orders never need (a level-1 player sees the one dish, its
// sides and its juice, not eleven tiles) and centres the rest in the row, `espaciado` apart.
//
// A dish button stays when the level serves the dish; a side button aimed at a stove when a
// level dish requires the side, one aimed at the table when a level dish takes it as optional;
// a juice button when the level pours the juice. Without a level (it could not start) the row
// is left as authored.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Presentation {
class GameManager;
class MesaBtnIngredienteUI;
}  // namespace Presentation

namespace Infraestructure {
class NivelRegionSO;
}

namespace Presentation::Kitchen {

class BotonesDelNivel : public motor::Component {
public:
    static void registerType();

    motor::Ref<GameManager> gameManager;  // the level flow that holds the level
    float espaciado = 0.98f;              // world units between button centres

    void start() override;

    // Whether a button of the row serves the level (every event it raises does).
    static bool SirveAlNivel(const MesaBtnIngredienteUI& boton, const Infraestructure::NivelRegionSO& nivel);
};

}  // namespace Presentation::Kitchen
