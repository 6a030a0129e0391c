/*
 * Keeps the chosen level in static members, which the setters check before storing and the getters
 * read. Accepted values, refusals and reads are all logged, while Reset is silent.
 */
#include "Infraestructure/Helpers/Params/GameParams.h"

#include "Infraestructure/Helpers/Logger/Logger.h"

namespace Infraestructure::Helpers {

void GameParams::SetLevelParams(const std::string& region, const std::string& nivel) {
    // Both texts are checked before either is stored, so the two members are set together and the
    // dereferences in the log line hold a value.
    if (region.empty() || nivel.empty()) {
        Logger::Error("Parámetros de nivel inválidos: región o nivel no pueden ser nulos o vacíos.");
        return;
    }
    region_ = region;
    nivel_ = nivel;
    Logger::Info("Parámetros de nivel establecidos: Región = " + *region_ + ", Nivel = " + *nivel_);
}

void GameParams::SetActualStars(std::int32_t stars) {
    if (stars < 0) {
        Logger::Error("Número de estrellas no puede ser negativo.");
        return;
    }
    actualStars_ = stars;
    Logger::Info("Estrellas actuales establecidas: " + std::to_string(stars));
}

std::string GameParams::GetRegion() {
    // The log shows what is stored, not the fallback: while unset, the line ends after the colon
    // and "Caribe" is returned.
    Logger::Info("Obteniendo región: " + region_.value_or(""));
    return region_.value_or("Caribe");
}

std::string GameParams::GetNivel() {
    Logger::Info("Obteniendo nivel: " + nivel_.value_or(""));
    return nivel_.value_or("1");
}

std::int32_t GameParams::GetActualStars() {
    Logger::Info("Obteniendo estrellas actuales: " + std::to_string(actualStars_));
    return actualStars_;
}

void GameParams::Reset() {
    region_.reset();
    nivel_.reset();
    actualStars_ = 0;
}

}  // namespace Infraestructure::Helpers
