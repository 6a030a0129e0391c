#pragma once
// The cooking states of an ingredient. The numbers are compared as numbers (cooking works on
// Crudo..Cocinado) and stored in authored content, so they never change.
#include <string_view>

namespace Domain {

enum class EstadoIngrediente : int {
    Incompleto1 = 0,  // outside the cooking range; only authored content uses it
    Crudo = 1,        // every new record starts here
    Cocinando = 2,
    Cocinado = 3,  // the only state that can be plated and served
    Quemado = 4,
    Servido = 5,      // also what juice events carry
    Incompleto2 = 6,  // outside the cooking range, on the other side
};

// The name exactly as log lines write it.
constexpr std::string_view NombreDe(EstadoIngrediente estado) {
    switch (estado) {
        case EstadoIngrediente::Incompleto1: return "Incompleto1";
        case EstadoIngrediente::Crudo: return "Crudo";
        case EstadoIngrediente::Cocinando: return "Cocinando";
        case EstadoIngrediente::Cocinado: return "Cocinado";
        case EstadoIngrediente::Quemado: return "Quemado";
        case EstadoIngrediente::Servido: return "Servido";
        case EstadoIngrediente::Incompleto2: return "Incompleto2";
    }
    return "";
}

}  // namespace Domain
