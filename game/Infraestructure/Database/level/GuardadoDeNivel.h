#pragma once
// The results of one played level, stored as one transaction: the level's record with the
// better of the stars earned and those held before, the gain in stars added to the player's
// total, and the money earned added to the player's money. After a kill at any instant either
// all three are stored or none is.
#include <string>

namespace Infraestructure::Database {

class LevelEntityRepository;
class PlayerEntityRepository;

struct ResultadoDeNivel {
    std::string id;            // the level id ("caribe-2")
    int estrellasGanadas = 0;  // stars earned in this play
    int estrellasPrevias = 0;  // stars the map says the level held
    int dinero = 0;            // money earned in this play
};

// Returns the stars the level now holds; throws DatabaseError when nothing could be stored.
int GuardarResultadoDeNivel(LevelEntityRepository& niveles, PlayerEntityRepository& jugadores, const ResultadoDeNivel& resultado);

}  // namespace Infraestructure::Database
