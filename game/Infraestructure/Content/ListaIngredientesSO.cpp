/*
 * Builds shared ingredient lists, searches them by asset identity and converts them to and from
 * JSON. A list made here is const, and copies of the wrapper point at the same vector. Reading
 * fills a plain vector first and wraps it only on success, so a failed read leaves the target as
 * it was.
 */
#include "Infraestructure/Content/ListaIngredientesSO.h"

#include <algorithm>

#include "Infraestructure/Content/IngredienteSO.h"

namespace Infraestructure {

ListaIngredientesSO ListaIngredientesSO::Nueva(Lista entradas) {
    ListaIngredientesSO l;
    l.lista_ = std::make_shared<const Lista>(std::move(entradas));
    return l;
}

const ListaIngredientesSO::Lista& ListaIngredientesSO::vacia() {
    // One static vector serves every absent list, so begin() and end() come from the same
    // container.
    static const Lista none;
    return none;
}

bool ListaIngredientesSO::Contiene(const Domain::IngredienteSORef& ingrediente) const { return Contiene(ingrediente.get()); }

bool ListaIngredientesSO::Contiene(const IngredienteSO* ingrediente) const {
    if (!ingrediente) return false;
    return std::any_of(begin(), end(), [ingrediente](const Domain::IngredienteSORef& e) { return e.get() == ingrediente; });
}

}  // namespace Infraestructure

namespace motor {

bool FieldCodec<Infraestructure::ListaIngredientesSO>::read(const Json& j, Infraestructure::ListaIngredientesSO& out,
                                                            LoadContext& ctx, const std::string& path) {
    Infraestructure::ListaIngredientesSO::Lista entradas;
    if (!FieldCodec<Infraestructure::ListaIngredientesSO::Lista>::read(j, entradas, ctx, path)) return false;
    out = Infraestructure::ListaIngredientesSO::Nueva(std::move(entradas));
    return true;
}

Json FieldCodec<Infraestructure::ListaIngredientesSO>::write(const Infraestructure::ListaIngredientesSO& v) {
    // Absent is written as null, which keeps it apart from a present list with no entries.
    if (!v.presente()) return nullptr;
    return FieldCodec<Infraestructure::ListaIngredientesSO::Lista>::write(v.entradas());
}

}  // namespace motor
