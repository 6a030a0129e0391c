/*
 * On start, builds the level's id, reads or creates its saved record and wires the click only if a
 * record results. That order matters: AlPulsar dereferences the record without a check, which
 * holds because the listener is added only after AbrirSiToca returns true. The record is a
 * snapshot, so the menu receives the stars read on start.
 */
#include "Presentation/Mapa/BtnLevel.h"

#include "Infraestructure/Helpers/Logger/Logger.h"
#include "Presentation/Mapa/MovimientoChiva.h"
#include "Presentation/Mapa/StartLevelMenu.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Presentation {

using Infraestructure::Database::LevelId;
using Infraestructure::Database::RegionLevel;
using Infraestructure::Helpers::Logger;

void BtnLevel::registerType() {
    motor::Registry::instance()
        .component<BtnLevel>("BtnLevel")
        .field("level", &BtnLevel::level)
        .field("regionName", &BtnLevel::regionName)
        .field("unlockedSprite", &BtnLevel::unlockedSprite)
        .field("startLevelMenu", &BtnLevel::startLevelMenu)
        .field("movimientoChiva", &BtnLevel::movimientoChiva);
}

void BtnLevel::start() {
    levelEntityRepository.emplace();
    idNivel_ = LevelId(regionName, level);
    Logger::Info("ID: " + idNivel_);
    if (!AbrirSiToca()) return;
    if (auto* imagen = gameObject().getComponent<motor::Image>(); imagen && unlockedSprite) imagen->setSprite(unlockedSprite);
    if (auto* boton = gameObject().getComponent<motor::Button>()) boton->onClick.addListener([this] { AlPulsar(); });
}

// The record read now, or the one written when the level opens now; false: it stays locked.
bool BtnLevel::AbrirSiToca() {
    registro_ = levelEntityRepository->GetRegionLevel(idNivel_);
    if (registro_) return true;
    bool abre = level == 1;
    if (level >= 2) {
        // Level 3 looks up level 2: no record, or one with 0 stars, keeps it locked. A record that
        // level 2's own button has just created holds 0 stars, so the order in which the buttons
        // start does not matter.
        const auto anterior = levelEntityRepository->GetRegionLevel(LevelId(regionName, level - 1));
        abre = anterior && anterior->Stars >= 1;
    }
    if (!abre) return false;
    registro_ = RegionLevel{idNivel_, 0};
    levelEntityRepository->SaveRegionLevel(*registro_);
    return true;
}

void BtnLevel::AlPulsar() {
    motor::Log::plain("Cargar nivel " + idNivel_);
    if (startLevelMenu)
        if (auto* menu = startLevelMenu->getComponent<StartLevelMenu>()) menu->ConfigurarMenu(*registro_);
    // Levels count from 1 and the bus's spots from 0, so level 3 sends it to spot 2.
    if (movimientoChiva) movimientoChiva->MoveToPosition(level - 1);
}

}  // namespace Presentation
