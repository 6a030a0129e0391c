/*
 * Takes one shop purchase from the choice of a row to its payment. setPlaceHolder turns away a
 * missing or full row, then shows the panel with a clone of the row and keeps the original in
 * mejorarItem. Confirmar works on that original: it reads the price and the stored money again,
 * then raises the level and saves the money in one database transaction. Success hides the panel
 * and refreshes the StatsManager; a refused purchase of a chosen row writes its reason through
 * Avisar and leaves the panel open.
 */
#include "Presentation/Tienda/ConfirmarMejora.h"

#include <fmt/format.h>

#include "Infraestructure/Database/DBConnection.h"
#include "Infraestructure/Helpers/Logger/Logger.h"
#include "Presentation/Common/TextoEnMayusculas.h"
#include "Presentation/Tienda/MejorarItems.h"
#include "Presentation/Tienda/StatsManager.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"

namespace Presentation::Tienda {

using Infraestructure::Database::PlayerEntityRepository;
using Infraestructure::Helpers::Logger;

namespace {
constexpr const char* kSinDinero = "Dinero insuficiente para realizar la mejora.";
constexpr const char* kSinMasNiveles = "Esta mejora ya está completa.";
constexpr const char* kNoSeAplico = "La mejora no se pudo aplicar; no se cobró nada.";
constexpr const char* kSinPrecio = "Esta mejora no tiene precio para el siguiente nivel; no se cobró nada.";

// Meant for refusals only: SinMultiplicadores and MejoraDesconocida share the general text, and
// Mejorada would get it too, so Confirmar tests for success before calling.
const char* PorQueNo(ResultadoMejora r) { return r == ResultadoMejora::SinMasNiveles ? kSinMasNiveles : kNoSeAplico; }
}  // namespace

void ConfirmarMejora::registerType() {
    motor::Registry::instance()
        .component<ConfirmarMejora>("ConfirmarMejora")
        .field("panelContenedor", &ConfirmarMejora::panelContenedor)
        .field("nombreItem", &ConfirmarMejora::nombreItem)
        .field("precio", &ConfirmarMejora::precio)
        .field("aviso", &ConfirmarMejora::aviso)
        .operation("setPlaceHolder", &ConfirmarMejora::setPlaceHolder)
        .operation("Confirmar", &ConfirmarMejora::Confirmar)
        .operation("Cancelar", &ConfirmarMejora::Cancelar);
}

void ConfirmarMejora::awake() {
    Jugadores();
    Logger::Info("ConfirmarMejora Awake: Inicializando el panel de confirmación.");
    if (!panelContenedor) Logger::Error("Panel contenedor no asignado en ConfirmarMejora.");
}

// Builds the repository on the first call and returns the same object afterwards, so callers need
// not care whether awake has already run. The reference lives as long as this component.
PlayerEntityRepository& ConfirmarMejora::Jugadores() {
    if (!playerEntityRepository) playerEntityRepository.emplace();
    return *playerEntityRepository;
}

void ConfirmarMejora::setPlaceHolder(motor::Ref<motor::GameObject> placeHolder) {
    // A null reference and an object without a MejorarItems end in the same warning. Both this
    // test and the full-row test come before any change, so a refused call leaves the earlier row,
    // copy and notice as they were.
    MejorarItems* fila = placeHolder ? placeHolder->getComponent<MejorarItems>() : nullptr;
    if (!fila) {
        Logger::Warning("No se ha establecido un placeholder válido para la mejora.");
        return;
    }
    // A full row has nothing left to sell: its panel would only offer a purchase that fails.
    if (fila->Completa()) {
        Logger::Warning("No hay más mejoras disponibles.");
        return;
    }
    // The panel is authored hidden; opening it wakes it the first time.
    gameObject().setActive(true);
    // Clears the last purchase's notice. It has to come before the price steps below, which may
    // set a new one that a later clearing would wipe.
    Avisar("");
    if (actualPlaceHolder) world().destroy(actualPlaceHolder.get());
    // Emptied at once, so that the handle does not keep naming the destroyed copy when no new one
    // is made.
    actualPlaceHolder.reset();
    // The original row, not the clone: Confirmar must raise the level and light the star on the
    // row that stays in the shop.
    mejorarItem = fila;

    if (panelContenedor) {
        motor::GameObject* copia = world().clone(*placeHolder, panelContenedor.get());
        if (copia) {
            actualPlaceHolder = copia;
            copia->transform().setLocalPosition({0.f, 0.f, 0.f});
            copia->transform().setLocalScale({1.f, 1.f, 1.f});
            if (auto* rect = copia->getComponent<motor::RectTransform>()) {
                // Anchors at opposite corners of the parent with zero offsets make the copy fill
                // the container whatever its size.
                rect->setAnchorMin({0.f, 0.f});
                rect->setAnchorMax({1.f, 1.f});
                rect->setOffsetMin({0.f, 0.f});
                rect->setOffsetMax({0.f, 0.f});
            }
            if (motor::GameObject* item = copia->findChild("ItemMejora"))
                item->transform().setLocalScale({kEscalaItemMejora[0], kEscalaItemMejora[1], kEscalaItemMejora[2]});
        }
    }
    const motor::GameObject* fila_padre = placeHolder->parent();
    if (nombreItem) nombreItem->setText(Common::TextoEnMayusculas(fila_padre ? fila_padre->name() : placeHolder->name()));
    if (precio) {
        // The row is not full here, so an empty price means the list is shorter than the stars.
        // With 5 stars, costos {100, 200} and index 2, the row is incomplete but 2 >= 2 yields no
        // price: the label shows a dash and the notice says why.
        const auto p = fila->PrecioSiguiente();
        precio->setText(p ? "Precio: " + motor::formatCurrency(*p) : "Precio: —");
        if (!p) Avisar(kSinPrecio);
    }
    // Said before the tap on Confirmar too, so the player is not left to find out.
    if (const auto p = fila->PrecioSiguiente();
        p && Jugadores().GetOrCreatePlayer(PlayerEntityRepository::DefaultPlayerId).Money < *p)
        Avisar(kSinDinero);
}

void ConfirmarMejora::Confirmar(motor::Ref<motor::Component> statsManager) {
    MejorarItems* fila = mejorarItem.get();
    if (!fila) {
        Logger::Warning("No se ha establecido un placeholder válido para la mejora.");
        return;
    }
    // Read again instead of kept from the opening of the panel, so the comparison uses the money
    // stored at the moment of the tap.
    const auto jugador = Jugadores().GetOrCreatePlayer(PlayerEntityRepository::DefaultPlayerId);
    const auto precioNivel = fila->PrecioSiguiente();
    if (!precioNivel) {
        // A full row, or a price list shorter than its stars: nothing to sell, nothing paid.
        if (fila->Completa()) {
            Logger::Warning("No hay más mejoras disponibles.");
            Avisar(kSinMasNiveles);
        } else {
            Logger::Error(
                fmt::format("La fila \"{}\" no tiene precio para el nivel {}.", fila->gameObject().path(), fila->index + 1));
            Avisar(kSinPrecio);
        }
        return;
    }
    const std::int32_t dinero = jugador.Money;
    const std::int32_t precioMejora = *precioNivel;
    // Exact money is enough: 500 against a price of 500 goes on and leaves 0, while 499 is
    // refused.
    if (dinero < precioMejora) {
        Logger::Warning(kSinDinero);
        Avisar(kSinDinero);
        return;
    }
    // The money is taken only when the level really went up, and in the same transaction: a
    // kill in between never leaves the upgrade bought and the money not taken, or the reverse.
    const std::int32_t restante = dinero - precioMejora;
    // The lambda writes this by reference and it is read right after the call, which relies on
    // InTransaction running the lambda before it returns.
    ResultadoMejora resultado = ResultadoMejora::Mejorada;
    Infraestructure::Database::DBConnection::Database()->InTransaction([&] {
        resultado = fila->MejorarItem();
        if (resultado == ResultadoMejora::Mejorada)
            Jugadores().SavePlayerMoney(restante, PlayerEntityRepository::DefaultPlayerId);
    });
    // MejorarItem returns its refusals before it touches the star or the index, so here neither
    // the level nor the money has changed.
    if (resultado != ResultadoMejora::Mejorada) {
        Avisar(PorQueNo(resultado));
        return;
    }
    gameObject().setActive(false);
    Logger::Info(fmt::format("Mejora confirmada. Dinero restante: {}", restante));
    // The cast gives null for an empty reference as well as for another type. The purchase is
    // already stored by then, so only the display goes stale. UpdateStats rereads the player,
    // which is why it comes after the transaction.
    if (auto* stats = dynamic_cast<StatsManager*>(statsManager.get()))
        stats->UpdateStats();
    else
        Logger::Warning("Confirmar no recibió el StatsManager de la escena: el dinero mostrado no se actualiza.");
}

// The chosen row and its copy are kept; the next accepted setPlaceHolder replaces them.
void ConfirmarMejora::Cancelar() {
    Avisar("");
    gameObject().setActive(false);
}

void ConfirmarMejora::Avisar(const std::string& texto) {
    if (aviso) aviso->setText(texto);
}

}  // namespace Presentation::Tienda
