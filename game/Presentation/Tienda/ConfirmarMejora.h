#pragma once
// The shop's confirmation panel. A row's improve button opens it with the row (setPlaceHolder):
// it shows a copy of the row, the upgrade's name in capitals and the price of the next level.
// Confirmar pays with the player's money and buys the level; the money is taken only when the
// level really went up. A refusal keeps the panel open and says why on it (`aviso`).
#include <optional>
#include <string>

#include "Infraestructure/Database/player/PlayerEntityRepository.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace motor {
class Text;
}

namespace Presentation::Tienda {

class MejorarItems;
class StatsManager;

class ConfirmarMejora : public motor::Component {
public:
    static void registerType();

    // How the copied row's picture ("ItemMejora") is stretched to fill the panel's wide window.
    static constexpr float kEscalaItemMejora[3] = {3.4868703f, 1.3875f, 1.f};

    // ---- authored
    motor::Ref<motor::GameObject> panelContenedor;  // where the chosen row's copy is shown
    motor::Ref<motor::Text> nombreItem;
    motor::Ref<motor::Text> precio;
    motor::Ref<motor::Text> aviso;  // optional: why a purchase was refused

    // ---- set at run time
    motor::Ref<motor::GameObject> actualPlaceHolder;  // the copy shown now
    motor::Ref<MejorarItems> mejorarItem;             // the chosen row

    void awake() override;

    // Opens the panel for the row on `placeHolder`. A row at its last star does not open it.
    void setPlaceHolder(motor::Ref<motor::GameObject> placeHolder);
    // Pays and buys; `statsManager` is the scene's display, refreshed after a purchase.
    void Confirmar(motor::Ref<motor::Component> statsManager);
    // Closes the panel without buying.
    void Cancelar();

private:
    void Avisar(const std::string& texto);
    Infraestructure::Database::PlayerEntityRepository& Jugadores();

    std::optional<Infraestructure::Database::PlayerEntityRepository> playerEntityRepository;
};

}  // namespace Presentation::Tienda
