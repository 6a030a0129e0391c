#include "Infraestructure/Database/level/GuardadoDeNivel.h"

#include <algorithm>

#include "Infraestructure/Database/DBConnection.h"
#include "Infraestructure/Database/level/LevelEntityRepository.h"
#include "Infraestructure/Database/player/PlayerEntityRepository.h"

namespace Infraestructure::Database {

int GuardarResultadoDeNivel(LevelEntityRepository& niveles, PlayerEntityRepository& jugadores, const ResultadoDeNivel& r) {
    constexpr int kJugador = PlayerEntityRepository::DefaultPlayerId;
    int best = 0;
    DBConnection::Database()->InTransaction([&] {
        // The stars held before: those the map handed over, or the stored record when it holds
        // more (a kitchen opened without the map), so a replay never lowers nor recounts stars.
        int previous = std::max(r.estrellasPrevias, 0);
        if (const auto guardado = niveles.GetRegionLevel(r.id)) previous = std::max(previous, guardado->Stars);
        best = std::max(r.estrellasGanadas, previous);
        niveles.SaveRegionLevel({r.id, best});
        // A kitchen opened before the player record existed still keeps what it earned.
        jugadores.GetOrCreatePlayer(kJugador);
        jugadores.AddPlayerStars(best - previous, kJugador);
        jugadores.AddPlayerMoney(r.dinero, kJugador);
    });
    return best;
}

}  // namespace Infraestructure::Database
