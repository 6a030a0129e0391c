/*
 * Fills the results panel from a final score and the level's star thresholds. SetupUI writes both
 * texts at once and leaves the stars to a sequence that continues after it has returned.
 */
#include "Presentation/Manager/GameOverUI.h"

#include <string>

#include "engine/core/Registry.h"
#include "engine/ui/Text.h"

namespace Presentation {

void GameOverUI::registerType() {
    motor::Registry::instance()
        .component<GameOverUI>("GameOverUI")
        .field("puntaje", &GameOverUI::puntaje)
        .field("resultado", &GameOverUI::resultado)
        .field("Star1", &GameOverUI::Star1)
        .field("Star2", &GameOverUI::Star2)
        .field("Star3", &GameOverUI::Star3);
}

void GameOverUI::SetupUI(int puntaj, std::shared_ptr<const Infraestructure::NivelRegionSO> nivel) {
    // activateStars reads the level without checking it, so a null one has to stop here.
    if (!nivel) return;
    // A level is won with at least one star.
    if (resultado) resultado->setText(puntaj < nivel->PuntajeParaStar1 ? "¡Perdiste!" : "¡Ganaste!");
    if (puntaje) puntaje->setText("Puntaje\n" + std::to_string(puntaj));
    // The sequence holds its own pointer, which keeps the level alive across the waits.
    startSequence(activateStars(puntaj, std::move(nivel)));
}

motor::Sequence GameOverUI::activateStars(int puntaj, std::shared_ptr<const Infraestructure::NivelRegionSO> nivel) {
    // The waits run for unearned stars too: with thresholds 100, 200 and 300, a score of 250 shows
    // nothing at first, Star2 after 0.5 s and Star1 after 1 s.
    ActivarEstrella(Star3, puntaj >= nivel->PuntajeParaStar3);
    co_await motor::waitSeconds(0.5);
    ActivarEstrella(Star2, puntaj >= nivel->PuntajeParaStar2);
    co_await motor::waitSeconds(0.5);
    ActivarEstrella(Star1, puntaj >= nivel->PuntajeParaStar1);
    co_await motor::waitSeconds(0.5);
}

void GameOverUI::ActivarEstrella(const motor::Ref<motor::GameObject>& star, bool activar) {
    if (activar && star) star->setActive(true);
}

}  // namespace Presentation
