/*
 * Makes the stove's ingredient and utensil objects from their assets and answers questions about
 * an ingredient's looks. An asset's `estados` and `spritesEstados` are parallel lists: the sprite
 * at index k shows the state at index k. The validity check refuses an asset that breaks this
 * pairing, but the other functions do not call it, so each guards its own reads.
 */
#include "Presentation/Operations.h"

#include <string>

#include "Infraestructure/Helpers/Logger/Logger.h"
#include "engine/core/World.h"
#include "engine/world/SpriteRenderer.h"

namespace Presentation {

using Infraestructure::Helpers::Logger;

motor::GameObject* Operations::InstanciarIngrediente(const Infraestructure::IngredienteSO& ingredienteSO,
                                                     motor::GameObject& posicion) {
    if (!ingredienteSO.plantilla) return nullptr;
    motor::GameObject* objeto = posicion.world().instantiate(*ingredienteSO.plantilla, &posicion);
    if (!objeto) return nullptr;
    // With no looks listed, the object keeps the sprite its template came with.
    if (auto* renderer = objeto->getComponentInChildren<motor::SpriteRenderer>(true))
        if (!ingredienteSO.spritesEstados.empty()) renderer->setSprite(ingredienteSO.spritesEstados[0]);
    return objeto;
}

motor::GameObject* Operations::InstanciarUtensilio(const Infraestructure::UtensilioSO& utensilioSO, motor::GameObject& posicion) {
    if (!utensilioSO.plantilla) return nullptr;
    motor::GameObject* objeto = posicion.world().instantiate(*utensilioSO.plantilla, &posicion);
    if (!objeto) return nullptr;
    // Unlike an ingredient's look, the utensil's sprite replaces the template's without a check
    // first.
    if (auto* renderer = objeto->getComponentInChildren<motor::SpriteRenderer>(true)) renderer->setSprite(utensilioSO.sprite);
    return objeto;
}

bool Operations::IsIngredienteSoValido(const Infraestructure::IngredienteSO* ingredienteSO, Domain::Ubicacion) {
    if (!ingredienteSO) {
        Logger::Error("El ingrediente SO es nulo.");
        return false;
    }
    if (ingredienteSO->estados.empty()) {
        Logger::Error("El ingrediente SO no tiene estados definidos.");
        return false;
    }
    if (ingredienteSO->spritesEstados.empty()) {
        Logger::Error("El ingrediente SO no tiene sprites de estados definidos.");
        return false;
    }
    // With 3 states and 2 sprites the third state would have no look, so unequal lengths are
    // refused.
    if (ingredienteSO->estados.size() != ingredienteSO->spritesEstados.size()) {
        Logger::Error("El número de estados y sprites no coincide en el ingrediente SO.");
        return false;
    }
    return true;
}

Infraestructure::SpriteRef Operations::GetSpriteByEstado(std::span<const Domain::IngredienteSORef> ingredientesSo,
                                                         int posicionIngrediente, Domain::EstadoIngrediente estado) {
    // A negative position, one past the end (3 in a list of 3) and an empty reference all become
    // null here and end in the same warning below.
    const Infraestructure::IngredienteSO* so =
        posicionIngrediente >= 0 && static_cast<std::size_t>(posicionIngrediente) < ingredientesSo.size()
            ? ingredientesSo[static_cast<std::size_t>(posicionIngrediente)].get()
            : nullptr;
    // Stops at the shorter list, so an asset that was not checked cannot be read past its end. If
    // a state is listed twice, the first entry wins.
    if (so)
        for (std::size_t k = 0; k < so->estados.size() && k < so->spritesEstados.size(); ++k)
            if (so->estados[k] == estado) return so->spritesEstados[k];
    Logger::Warning("No se encontró un sprite para el estado " + std::string(Domain::NombreDe(estado)) + " " +
                    "del ingrediente en posición " + std::to_string(posicionIngrediente));
    return nullptr;
}

}  // namespace Presentation
