/*
 * Builds, compares and copies recipe steps. The constructor fills in a missing description,
 * EsPasoCorrecto is the match an order relies on to accept a player's step, and Clone gives an
 * order its own ingredient records, so serving or cooking those of one copy does not reach the
 * other.
 */
#include "Domain/Receta/PasoRecetaEntity.h"

namespace Domain {

// The generated text reads the members, not the parameters, which have been moved from by then;
// accion_, ingredientes_ and utensilio_ must therefore stay declared before descripcion_.
PasoRecetaEntity::PasoRecetaEntity(std::string accion, std::vector<IngredienteRef> ingredientes, UtensilioEntity utensilio,
                                   bool esOpcional, std::string descripcion)
    : accion_(std::move(accion)),
      ingredientes_(std::move(ingredientes)),
      utensilio_(std::move(utensilio)),
      esOpcional_(esOpcional),
      descripcion_(descripcion.empty() ? GenerarDescripcion(accion_, ingredientes_, utensilio_) : std::move(descripcion)) {}

// "Cocinar A, B con C"
std::string PasoRecetaEntity::GenerarDescripcion(const std::string& accion, const std::vector<IngredienteRef>& ingredientes,
                                                 const UtensilioEntity& utensilio) {
    std::string texto = accion + " ";
    for (std::size_t i = 0; i < ingredientes.size(); ++i) {
        if (i > 0) texto += ", ";
        texto += NombreDe(ingredientes[i]);
    }
    return texto + " con " + utensilio.Nombre();
}

bool PasoRecetaEntity::EsPasoCorrecto(const PasoRecetaEntity& pasoJugador) const {
    if (accion_ != pasoJugador.accion_) return false;
    if (utensilio_.Nombre() != pasoJugador.utensilio_.Nombre()) return false;
    if (ingredientes_.size() != pasoJugador.ingredientes_.size()) return false;
    // The sizes are equal here, so one index serves both lists. Position counts: A, B does not
    // match B, A.
    for (std::size_t i = 0; i < ingredientes_.size(); ++i)
        if (NombreDe(ingredientes_[i]) != NombreDe(pasoJugador.ingredientes_[i])) return false;
    return true;
}

PasoRecetaEntity PasoRecetaEntity::Clone() const {
    std::vector<IngredienteRef> copias;
    copias.reserve(ingredientes_.size());
    for (const auto& ingrediente : ingredientes_)
        copias.push_back(ingrediente ? std::make_shared<IngredienteEntity>(ingrediente->Clone()) : nullptr);
    return PasoRecetaEntity(accion_, std::move(copias), utensilio_.Clone(), esOpcional_, descripcion_);
}

}  // namespace Domain
