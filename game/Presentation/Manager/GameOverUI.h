#pragma once
// The results panel: win or lose, the final score, and the earned stars revealed from the
// third to the first, half a second apart. The level flow shows the panel and calls SetupUI
// once at the end of the level.
#include <memory>

#include "Infraestructure/Content/Regiones/NivelRegionSO.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace motor {
class Text;
}

namespace Presentation {

class GameOverUI : public motor::Component {
public:
    static void registerType();

    motor::Ref<motor::Text> puntaje;    // the final score
    motor::Ref<motor::Text> resultado;  // win or lose
    motor::Ref<motor::GameObject> Star1;
    motor::Ref<motor::GameObject> Star2;
    motor::Ref<motor::GameObject> Star3;

    void SetupUI(int puntaj, std::shared_ptr<const Infraestructure::NivelRegionSO> nivel);
    motor::Sequence activateStars(int puntaj, std::shared_ptr<const Infraestructure::NivelRegionSO> nivel);

private:
    // Shows the star when it is earned; never hides one.
    void ActivarEstrella(const motor::Ref<motor::GameObject>& star, bool activar);
};

}  // namespace Presentation
