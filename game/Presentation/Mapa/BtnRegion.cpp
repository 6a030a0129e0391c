/*
 * Decides on each click whether to swap the country map for the region's view or to explain the
 * lock. ClickBtn asks the repository for the required level's record at that moment, then ends in
 * either Abrir or the notice; nothing about the lock is kept between clicks.
 */
#include "Presentation/Mapa/BtnRegion.h"

#include "Infraestructure/Helpers/Logger/Logger.h"
#include "Presentation/Mapa/AvisoMapa.h"
#include "Presentation/Mapa/NombreVisible.h"
#include "engine/core/Registry.h"

namespace Presentation {

using Infraestructure::Helpers::Logger;

void BtnRegion::registerType() {
    motor::Registry::instance()
        .component<BtnRegion>("BtnRegion")
        .field("regionPasada", &BtnRegion::regionPasada)
        .field("ultimoNivelRegionPasada", &BtnRegion::ultimoNivelRegionPasada)
        .field("fondoRegion", &BtnRegion::fondoRegion)
        .field("mapa", &BtnRegion::mapa)
        .field("aviso", &BtnRegion::aviso)
        .field("nombreRegion", &BtnRegion::nombreRegion)
        .operation("ClickBtn", &BtnRegion::ClickBtn);
}

void BtnRegion::ClickBtn() {
    if (ultimoNivelRegionPasada <= 0) {  // the first region: nothing to finish before it
        Abrir();
        return;
    }
    levelEntityRepository.emplace();
    const std::string id = Infraestructure::Database::LevelId(Domain::NombreDe(regionPasada), ultimoNivelRegionPasada);
    const auto requerido = levelEntityRepository->GetRegionLevel(id);
    // A missing record and a record with 0 stars count the same: a level that was opened but
    // earned no star does not open the next region.
    if (requerido && requerido->Stars >= 1) {
        Logger::Info("Nivel requerido encontrado y completado: " + id);
        Abrir();
        return;
    }
    Logger::Warning("Nivel no encontrado o no completado: " + id);
    if (aviso) aviso->Mostrar(LineaBloqueada());
}

void BtnRegion::Abrir() {
    if (fondoRegion) fondoRegion->setActive(true);
    if (mapa) mapa->setActive(false);
}

std::string BtnRegion::LineaBloqueada() const {
    // With Caribe, level 5 and an empty nombreRegion, the player reads "Termina el nivel 5 de
    // Caribe para abrir esta región."
    const std::string abre = nombreRegion.empty() ? "esta región" : nombreRegion;
    return "Termina el nivel " + std::to_string(ultimoNivelRegionPasada) + " de " + std::string(NombreVisible(regionPasada)) +
           " para abrir " + abre + ".";
}

}  // namespace Presentation
