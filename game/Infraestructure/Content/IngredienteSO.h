#pragma once
// An ingredient asset. One type, two roles: with a `nombrePlato` it is a dish (the main
// ingredient that takes a stove slot, cooks, is plated and is ordered); with an empty
// `nombrePlato` it is a side ingredient added to dishes on the stove or on the plate.
#include <memory>
#include <string>
#include <vector>

#include "Domain/Ingrediente/EstadoIngrediente.h"
#include "Domain/Ingrediente/IngredienteEntity.h"
#include "Domain/Utensilio/Utensilio.h"
#include "Infraestructure/Content/JugoSO.h"
#include "Infraestructure/Content/ListaIngredientesSO.h"
#include "Infraestructure/Content/RuntimeAsset.h"
#include "Infraestructure/Content/SpriteRef.h"
#include "engine/core/Asset.h"
#include "engine/core/Templates.h"

namespace Infraestructure {

class IngredienteSO : public motor::Asset, public std::enable_shared_from_this<IngredienteSO> {
public:
    std::string nombrePlato;                     // not empty: a dish
    ListaIngredientesSO ingredientesRequeridos;  // all must join the dish on the stove before it cooks
    ListaIngredientesSO ingredientesOpcionales;  // may be added on the plate
    std::shared_ptr<const JugoSO> jugo;          // run-time descriptions only: the juice they name
    std::string nombreIngrediente;
    float tiempoCoccion = 0.f;  // seconds
    float tiempoQuema = 0.f;    // seconds, counted from the start of cooking too
    Domain::EstadoIngrediente estadoInicial = Domain::EstadoIngrediente::Incompleto1;  // what its button sends
    motor::TemplateRef plantilla;                                                      // its scene object on the stove
    std::vector<Domain::EstadoIngrediente> estados;                                    // the states that have a look...
    std::vector<SpriteRef> spritesEstados;                                             // ...and the looks, entry by entry
    Domain::Utensilio utensilioNecesario = Domain::Utensilio::Sarten;
    motor::TemplateRef platoServido;  // the served look on a plate; without it no plating
    SpriteRef ImagenplatoservidoNPC;  // order bubble picture (a dish) or stove hint (a side)

    bool EsPlato() const { return !nombrePlato.empty(); }

    // A new raw record of this asset at Estufa1 with nothing cooked and no side ingredients.
    // Every call gives an independent record; all of them share this asset.
    Domain::IngredienteRef ConvertirAEntidad() const;

    void validate(motor::AssetProblems& problems) const override;

    // Run-time descriptions (made blank through CrearAssetEnBlanco, freed with their last holder).
    // A juice request or a delivered glass: only `jugo` is set.
    static std::shared_ptr<const IngredienteSO> DescribirJugo(std::shared_ptr<const JugoSO> jugo);
    // A delivered plate: the dish's `nombrePlato` and the record's own side-ingredient lists.
    static std::shared_ptr<const IngredienteSO> DescribirPlato(const Domain::IngredienteRef& plato);
};

}  // namespace Infraestructure
