#include "Infraestructure/Content/IngredienteSO.h"

#include "Infraestructure/Content/RuntimeAsset.h"
#include "engine/core/FieldCodec.h"

namespace Infraestructure {

Domain::IngredienteRef IngredienteSO::ConvertirAEntidad() const {
    // The record refers to the asset as it is shared; an asset that nobody owns (never the case
    // for loaded or run-time assets) gives records without one rather than failing.
    Domain::IngredienteSORef self = weak_from_this().lock();
    return std::make_shared<Domain::IngredienteEntity>(nombreIngrediente, tiempoCoccion, tiempoQuema, std::move(self),
                                                       ingredientesRequeridos.size());
}

namespace {
void checkEntries(const ListaIngredientesSO& lista, const char* field, motor::AssetProblems& problems) {
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (!lista[i]) problems.add(std::string(field) + "/" + std::to_string(i), "expected an ingredient asset id, got null");
}
}  // namespace

void IngredienteSO::validate(motor::AssetProblems& problems) const {
    checkEntries(ingredientesRequeridos, "ingredientesRequeridos", problems);
    checkEntries(ingredientesOpcionales, "ingredientesOpcionales", problems);
    if (estados.size() != spritesEstados.size())
        problems.add("spritesEstados", "expected one sprite per entry of estados (" + std::to_string(estados.size()) + "), got " +
                                           std::to_string(spritesEstados.size()));
    for (std::size_t i = 0; i < spritesEstados.size(); ++i)
        if (!spritesEstados[i]) problems.add("spritesEstados/" + std::to_string(i), "expected a picture path, got null");
    // The stove refuses a dish without looks; better to learn it here than in the kitchen.
    if (EsPlato() && estados.empty())
        problems.add("estados", "expected at least one state with a look for the dish \"" + nombrePlato + "\"");
    // The times' own range (0 to an hour) is checked as they are read (ContentTypes.cpp).
}

std::shared_ptr<const IngredienteSO> IngredienteSO::DescribirJugo(std::shared_ptr<const JugoSO> jugo) {
    auto descripcion = CrearAssetEnBlanco<IngredienteSO>();
    descripcion->jugo = std::move(jugo);
    return descripcion;
}

std::shared_ptr<const IngredienteSO> IngredienteSO::DescribirPlato(const Domain::IngredienteRef& plato) {
    auto descripcion = CrearAssetEnBlanco<IngredienteSO>();
    if (!plato) return descripcion;
    if (const auto& so = plato->ingredienteSO()) descripcion->nombrePlato = so->nombrePlato;
    // The same list objects as the record's, not copies: the delivery sees the plate as it is.
    descripcion->ingredientesRequeridos = ListaIngredientesSO::De(plato, plato->ingsSecundarios);
    descripcion->ingredientesOpcionales = ListaIngredientesSO::De(plato, plato->ingsTerciarios);
    return descripcion;
}

}  // namespace Infraestructure
