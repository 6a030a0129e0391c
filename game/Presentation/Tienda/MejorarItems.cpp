#include "Presentation/Tienda/MejorarItems.h"

#include <cmath>

#include <fmt/format.h>

#include "Infraestructure/Database/kitchenUtensil/Upgrades.h"
#include "Infraestructure/Database/player/PlayerEntityRepository.h"
#include "Infraestructure/Helpers/Logger/Logger.h"
#include "Presentation/HUD/ItemsMultipliers.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"

namespace Presentation::Tienda {

using Infraestructure::Helpers::Logger;

std::string NombreDeMejora(std::int32_t numeroMejora) {
    const auto& todas = Infraestructure::Database::kTodasLasMejoras;
    if (numeroMejora < 0 || static_cast<std::size_t>(numeroMejora) >= todas.size()) return {};
    return std::string(Infraestructure::Database::NombreDe(todas[static_cast<std::size_t>(numeroMejora)]));
}

void MejorarItems::registerType() {
    motor::Registry::instance()
        .component<MejorarItems>("MejorarItems")
        .field("items", &MejorarItems::items, motor::Required)
        .field("mejorarButton", &MejorarItems::mejorarButton, motor::Required)
        .field("StopPressing", &MejorarItems::StopPressing)
        .field("NumeroMejora", &MejorarItems::NumeroMejora, motor::Required)
        .field("costos", &MejorarItems::costos, motor::Required)
        .field("precioTexto", &MejorarItems::precioTexto)
        .field("precioMoneda", &MejorarItems::precioMoneda)
        .operation("MejorarItem", &MejorarItems::MejorarItem);
}

void MejorarItems::awake() {
    upgradeEntityRepository.emplace();
    const std::string upgradeId = NombreDeMejora(NumeroMejora);
    index = 0;
    if (upgradeId.empty()) {
        Logger::Error(fmt::format("La fila \"{}\" vende la mejora {}, que no existe.", gameObject().path(), NumeroMejora));
    } else if (const auto upgrade = upgradeEntityRepository->GetUpgrade(upgradeId)) {
        // A level below zero never lights a star nor skips a price.
        index = std::max(upgrade->Level, 0);
    } else {
        // The multiplier table makes the six records on its creation; a row that finds none
        // starts at level 0.
        Logger::Warning(fmt::format("No hay registro de la mejora {}: la fila empieza en el nivel 0.", upgradeId));
    }
    Logger::Info(fmt::format("MejorarItems Awake: {} {}, index: {}", NumeroMejora, upgradeId, index));
    // The money decides how the price reads; the copy in the panel reads it too, so both agree.
    if (const auto jugador = Infraestructure::Database::PlayerEntityRepository().GetPlayer(
            Infraestructure::Database::PlayerEntityRepository::DefaultPlayerId))
        dinero_ = jugador->Money;
    BloquearSiCompleta();
    MostrarPrecio();
}

void MejorarItems::start() {
    // Not in awake: the stars are children, and a star's player, when it is enabled after its
    // parent's creation, starts afresh and would drop a trigger set before.
    for (std::size_t k = 0; k < items.size() && static_cast<std::int32_t>(k) < index; ++k) EncenderEstrella(k);
}

ResultadoMejora MejorarItems::MejorarItem() {
    if (!mults) mults = motor::Ref<HUD::ItemsMultipliers>(world().findComponent<HUD::ItemsMultipliers>(true));
    if (!mults) {
        motor::Log::error("No se encontró ItemsMultipliers en la escena.");
        return ResultadoMejora::SinMultiplicadores;
    }
    if (Completa()) {
        motor::Log::warning("No hay más mejoras disponibles.");
        return ResultadoMejora::SinMasNiveles;
    }
    if (NombreDeMejora(NumeroMejora).empty()) {
        Logger::Error(fmt::format("La fila \"{}\" vende la mejora {}, que no existe.", gameObject().path(), NumeroMejora));
        return ResultadoMejora::MejoraDesconocida;
    }
    EncenderEstrella(static_cast<std::size_t>(index));
    index += 1;
    mults->setItemIndex(NumeroMejora, index);
    BloquearSiCompleta();
    MostrarPrecio();
    return ResultadoMejora::Mejorada;
}

std::optional<std::int32_t> MejorarItems::PrecioSiguiente() const {
    if (Completa() || index < 0 || static_cast<std::size_t>(index) >= costos.size()) return std::nullopt;
    return costos[static_cast<std::size_t>(index)];
}

double MejorarItems::EsperaDeEstrella(const motor::Animator& estrella) {
    for (const auto& clip : estrella.clips()) {
        if (!clip || clip->name() != CLIP_NAME) continue;
        const double espera = static_cast<double>(clip->length()) / static_cast<double>(estrella.speed());
        // A stopped player (speed 0) would wait for ever: it takes the fallback too.
        return std::isfinite(espera) && espera > 0.0 ? espera : kEsperaPorDefecto;
    }
    return kEsperaPorDefecto;
}

void MejorarItems::EncenderEstrella(std::size_t k) {
    motor::GameObject* estrella = k < items.size() ? items[k].get() : nullptr;
    auto* animador = estrella ? estrella->getComponent<motor::Animator>() : nullptr;
    if (!animador) {
        Logger::Warning(fmt::format("La estrella {} de la fila \"{}\" no tiene animación.", k, gameObject().path()));
        return;
    }
    animador->setTrigger(CLIP_NAME);
    startSequence(EsperarEstrella(motor::Ref<motor::Animator>(animador)));
}

void MejorarItems::onDisable() {
    if (esperasEnCurso_ > 0 && StopPressing) StopPressing->setActive(false);
    esperasEnCurso_ = 0;
}

motor::Sequence MejorarItems::EsperarEstrella(motor::Ref<motor::Animator> estrella) {
    ++esperasEnCurso_;
    if (StopPressing) StopPressing->setActive(true);
    co_await motor::nextFrame();
    // The star may be gone by now (the copy in the panel is replaced): the fallback wait.
    const double espera = estrella ? EsperaDeEstrella(*estrella) : kEsperaPorDefecto;
    co_await motor::waitSeconds(espera);
    // Several stars light up together on creation: the first to finish lets touches through.
    --esperasEnCurso_;
    if (StopPressing) StopPressing->setActive(false);
}

void MejorarItems::MostrarAlcance(std::int32_t dinero) {
    dinero_ = dinero;
    MostrarPrecio();
}

void MejorarItems::MostrarPrecio() {
    if (precioMoneda) precioMoneda->setActive(!Completa());
    if (!precioTexto) return;
    const auto precio = PrecioSiguiente();
    if (precio)
        precioTexto->setText(motor::formatCurrency(*precio));
    else
        precioTexto->setText(Completa() ? "¡Completa!" : "Sin precio");
    // Out of reach: the same colour, half seen; the tint leaves the authored colour alone.
    const bool alcanza = !precio || dinero_ < 0 || dinero_ >= *precio;
    precioTexto->setTint(alcanza ? motor::Color::white() : motor::Color{1.f, 1.f, 1.f, 0.45f});
}

void MejorarItems::BloquearSiCompleta() {
    if (Completa() && mejorarButton) mejorarButton->setInteractable(false);
}

}  // namespace Presentation::Tienda
