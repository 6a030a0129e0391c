#pragma once
// One row of the upgrade shop: its star images (one lit per level bought), the improve button
// that opens the confirmation panel, the blocker that keeps touches off while a star lights
// up, the upgrade it sells (`NumeroMejora`, an Upgrades value) and the price of each level
// (`costos[k]` takes the upgrade from level k to k + 1).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Infraestructure/Database/kitchenUtensil/UpgradeEntityRepository.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace motor {
class Animator;
class Button;
class Text;
}  // namespace motor

namespace Presentation::HUD {
class ItemsMultipliers;
}

namespace Presentation::Tienda {

// What a purchase did. Only Mejorada raised the level; the others changed nothing.
enum class ResultadoMejora { Mejorada, SinMultiplicadores, SinMasNiveles, MejoraDesconocida };

class MejorarItems : public motor::Component {
public:
    static void registerType();

    static constexpr const char* CLIP_NAME = "SimpleChange";
    // A star's wait when its player has no "SimpleChange" clip (or a clip of no length).
    static constexpr double kEsperaPorDefecto = 0.5;

    // ---- authored
    std::vector<motor::Ref<motor::GameObject>> items;  // the star images, in order
    motor::Ref<motor::Button> mejorarButton;
    motor::Ref<motor::GameObject> StopPressing;
    std::int32_t NumeroMejora = 0;
    std::vector<std::int32_t> costos;
    // The row's own price label (optional): the next level's price, or that the row is full.
    motor::Ref<motor::Text> precioTexto;
    motor::Ref<motor::GameObject> precioMoneda;  // the coin beside it, hidden once the row is full

    // ---- set at run time
    std::int32_t index = 0;  // levels bought: the number of lit stars

    void awake() override;
    // The stars bought so far light up once their animation players have started.
    void start() override;
    // A row hidden or destroyed while a star lights up (the copy in a closing panel) stops its
    // waits: it lets touches through itself, or the shop would stay blocked.
    void onDisable() override;

    // Buys the next level of this row (the confirmation panel calls it once it has the money).
    ResultadoMejora MejorarItem();

    int Estrellas() const { return static_cast<int>(items.size()); }
    bool Completa() const { return index >= Estrellas(); }
    // The price of the next level, or nothing when the row is full or has no price for it.
    std::optional<std::int32_t> PrecioSiguiente() const;

    // Greys the price out while the player's money does not reach it (the display calls this
    // whenever it shows the money), so a player sees at a glance what can be bought.
    void MostrarAlcance(std::int32_t dinero);

    // The seconds one star's change lasts: its "SimpleChange" clip over the player's speed.
    static double EsperaDeEstrella(const motor::Animator& estrella);

private:
    motor::Sequence EsperarEstrella(motor::Ref<motor::Animator> estrella);
    void EncenderEstrella(std::size_t k);
    void MostrarPrecio();
    void BloquearSiCompleta();

    int esperasEnCurso_ = 0;
    std::int32_t dinero_ = -1;  // the money last shown; below 0 until the display says
    motor::Ref<HUD::ItemsMultipliers> mults;
    std::optional<Infraestructure::Database::UpgradeEntityRepository> upgradeEntityRepository;
};

// The Upgrades name of a row's number, or empty for a number that names no upgrade.
std::string NombreDeMejora(std::int32_t numeroMejora);

}  // namespace Presentation::Tienda
