/*
 * Reads the final level of each listed region once into regionLevels, then applies those results
 * to the locks and the map picture on every update. The index is shared: position i in
 * kNivelesFinales, regionLevels, botonesBloqueados and maps refers to the same step of progress,
 * so reordering one list means reordering them all.
 */
#include "Presentation/Mapa/ChangingMaps.h"

#include <string>

#include "Infraestructure/Helpers/Logger/Logger.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"

namespace Presentation {

using Infraestructure::Helpers::Logger;

void ChangingMaps::registerType() {
    motor::Registry::instance()
        .component<ChangingMaps>("ChangingMaps")
        .field("mapImage", &ChangingMaps::mapImage)
        .field("maps", &ChangingMaps::maps)
        .field("botonesBloqueados", &ChangingMaps::botonesBloqueados);
}

void ChangingMaps::start() {
    levelEntityRepository.emplace();
    regionLevels.clear();
    for (std::string_view id : kNivelesFinales) regionLevels.push_back(levelEntityRepository->GetRegionLevel(std::string(id)));
    if (maps.size() < kRegiones || botonesBloqueados.size() < kRegiones)
        Logger::Error("ChangingMaps necesita " + std::to_string(kRegiones) + " mapas y " + std::to_string(kRegiones) +
                      " candados; tiene " + std::to_string(maps.size()) + " mapas y " + std::to_string(botonesBloqueados.size()) +
                      " candados.");
}

std::optional<std::size_t> ChangingMaps::PosicionMasAvanzada() const {
    // Walks down from the last position; the test runs before the decrement takes effect in the
    // body, so the unsigned index stops at 0 without wrapping. Gaps are allowed: with positions 0
    // and 2 finished, the result is 2.
    for (std::size_t i = regionLevels.size(); i-- > 0;)
        if (Pasado(regionLevels[i])) return i;
    return std::nullopt;
}

void ChangingMaps::update() {
    for (std::size_t i = 0; i < regionLevels.size() && i < botonesBloqueados.size(); ++i)
        if (Pasado(regionLevels[i]) && botonesBloqueados[i]) botonesBloqueados[i]->setActive(false);
    const auto masAvanzada = PosicionMasAvanzada();
    // The comparison with the current sprite means the picture is set only when it differs, not on
    // every frame.
    if (masAvanzada && *masAvanzada < maps.size() && mapImage && maps[*masAvanzada] && mapImage->sprite() != maps[*masAvanzada])
        mapImage->setSprite(maps[*masAvanzada]);
}

}  // namespace Presentation
