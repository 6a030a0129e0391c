#pragma once
// The answer of a slot service to a placement: a success flag, one fixed message, the slot
// taken and, never set by the services, an ingredient.
#include <optional>
#include <string>

#include "Domain/Mesa/PosicionesCocina.h"

namespace Application::Common::DTO {

class ResultadoAgregarIngrediente {
public:
    ResultadoAgregarIngrediente(bool exitoso, std::string mensaje, std::optional<int> posicion = std::nullopt,
                                Domain::IngredienteRef ingrediente = nullptr)
        : exitoso_(exitoso), mensaje_(std::move(mensaje)), posicion_(posicion), ingrediente_(std::move(ingrediente)) {}

    bool Exitoso() const { return exitoso_; }
    const std::string& Mensaje() const { return mensaje_; }
    std::optional<int> Posicion() const { return posicion_; }
    // Empty (absent) in every result the services build.
    const Domain::IngredienteRef& Ingrediente() const { return ingrediente_; }

private:
    bool exitoso_;
    std::string mensaje_;
    std::optional<int> posicion_;
    Domain::IngredienteRef ingrediente_;
};

// The three messages of a placement.
inline constexpr const char* kMensajeSinEspacio = "Sin espacio.";
inline constexpr const char* kMensajeEspacioOcupado = "Espacio ocupado";  // success: the slot is now taken
inline constexpr const char* kMensajeErrorAlOcupar = "Error al ocupar.";

}  // namespace Application::Common::DTO
