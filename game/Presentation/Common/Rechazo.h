#pragma once
// What a station does when it refuses a player's action: the warning in the game log, as
// before, and one raise on the refusal channel with the words the player reads.
#include <memory>
#include <string>

#include "Infraestructure/Content/EventChannels/RechazoEventChannel.h"

namespace motor {
class GameObject;
}

namespace Presentation::Common {

// The messages the refusal bar shows.
inline constexpr const char* kSinEspacioEstufa = "No hay espacio en la estufa";
inline constexpr const char* kPrimeroCocina = "Primero cocina el plato";
inline constexpr const char* kQuemado = "Se quemó: tócalo dos veces para botarlo";
inline constexpr const char* kFaltaIngrediente = "Primero añade lo que le falta al plato";
inline constexpr const char* kSinEspacioMesa = "No hay espacio en la mesa";
inline constexpr const char* kSinPlatoParaAcompanamiento = "No hay plato para este acompañamiento";
inline constexpr const char* kSinVasos = "No hay vasos libres";

void AvisarRechazo(const std::shared_ptr<Infraestructure::EventChannels::RechazoEventChannel>& canal, const std::string& mensaje,
                   motor::GameObject* objeto);

}  // namespace Presentation::Common
