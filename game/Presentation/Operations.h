#pragma once
// The stove's object-making and checking steps, with no state of their own: the dish and
// utensil objects made from their assets, the check that an ingredient asset has usable looks,
// and the look of a state.
#include <memory>
#include <span>

#include "Domain/Ingrediente/EstadoIngrediente.h"
#include "Domain/Ingrediente/Ubicacion.h"
#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Content/SpriteRef.h"
#include "Infraestructure/Content/UtensilioSO.h"
#include "engine/core/GameObject.h"

namespace Presentation {

class Operations {
public:
    // The asset's template as a child of `posicion`, its first sprite renderer (itself or a
    // descendant) showing the first look. Null when the asset has no template.
    static motor::GameObject* InstanciarIngrediente(const Infraestructure::IngredienteSO& ingredienteSO,
                                                    motor::GameObject& posicion);
    // The utensil's template as a child of `posicion`, its first sprite renderer showing the
    // utensil's sprite. Null when the asset has no template.
    static motor::GameObject* InstanciarUtensilio(const Infraestructure::UtensilioSO& utensilioSO, motor::GameObject& posicion);
    // Whether the asset has looks the stove can show; logs the first reason it has not. The
    // location takes no part in the decision.
    static bool IsIngredienteSoValido(const Infraestructure::IngredienteSO* ingredienteSO, Domain::Ubicacion ubicacion);
    // The look of `estado` for the asset at `posicionIngrediente`: the sprite at the index of the
    // first entry of `estados` equal to it. None (with a warning) when there is no such entry.
    static Infraestructure::SpriteRef GetSpriteByEstado(std::span<const Domain::IngredienteSORef> ingredientesSo,
                                                        int posicionIngrediente, Domain::EstadoIngrediente estado);
};

}  // namespace Presentation
