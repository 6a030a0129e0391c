#pragma once
// The results panel's "Siguiente nivel": shown at the end of a level that earned at least one
// star when the region has a level after it. Pressed, it sets the level parameters to that
// level (with the stars it already holds), opens it in the save as the map would, and loads
// the same kitchen through the scene changer.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Presentation {

class GameManager;
class SceneChanger;

class SiguienteNivel : public motor::Component {
public:
    static void registerType();

    motor::Ref<GameManager> gameManager;
    motor::Ref<SceneChanger> sceneChanger;

    // At the end of the level (bound to the level flow's onGameOver): shows or hides the button.
    void Decidir();
    // The button's click.
    void Jugar();

    // The level after the one played, when it exists and the play earned a star; 0 otherwise.
    int NivelSiguiente() const;
};

}  // namespace Presentation
