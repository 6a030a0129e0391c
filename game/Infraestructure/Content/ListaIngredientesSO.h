#pragma once
// A list of ingredient assets that several holders share: a dish asset and every order made from
// it see one and the same list, and a delivery description sees the plated record's own lists.
// A list may be absent (the blank run-time assets); an absent list reads as empty, so a reader
// never has to test for it before walking it.
#include <cstddef>
#include <memory>
#include <vector>

#include "Domain/Ingrediente/IngredienteEntity.h"
#include "engine/core/FieldCodec.h"

namespace Infraestructure {

class ListaIngredientesSO {
public:
    using Lista = std::vector<Domain::IngredienteSORef>;

    ListaIngredientesSO() = default;  // absent
    // A new list of its own.
    static ListaIngredientesSO Nueva(Lista entradas);
    // A view of a list that lives inside `owner` (a record's `ingsSecundarios`): it keeps the
    // owner alive and sees later changes to that list.
    template <class Owner>
    static ListaIngredientesSO De(std::shared_ptr<Owner> owner, const Lista& lista) {
        ListaIngredientesSO l;
        l.lista_ = std::shared_ptr<const Lista>(std::move(owner), &lista);
        return l;
    }

    bool presente() const { return lista_ != nullptr; }
    const Lista& entradas() const { return lista_ ? *lista_ : vacia(); }
    std::size_t size() const { return entradas().size(); }
    bool empty() const { return entradas().empty(); }
    const Domain::IngredienteSORef& operator[](std::size_t i) const { return entradas()[i]; }
    Lista::const_iterator begin() const { return entradas().begin(); }
    Lista::const_iterator end() const { return entradas().end(); }

    // The very asset (not one of the same name) is in the list.
    bool Contiene(const Domain::IngredienteSORef& ingrediente) const;
    bool Contiene(const IngredienteSO* ingrediente) const;
    // Both are the same list object, not two lists with equal entries.
    bool EsLaMismaLista(const ListaIngredientesSO& otra) const { return lista_ == otra.lista_; }
    // A view of that very list (as De made it).
    bool Ve(const Lista& lista) const { return lista_.get() == &lista; }

private:
    static const Lista& vacia();
    std::shared_ptr<const Lista> lista_;
};

}  // namespace Infraestructure

namespace motor {

// Authored as an array of ingredient asset ids.
template <>
struct FieldCodec<Infraestructure::ListaIngredientesSO> {
    static bool read(const Json& j, Infraestructure::ListaIngredientesSO& out, LoadContext& ctx, const std::string& path);
    static Json write(const Infraestructure::ListaIngredientesSO& v);
};

}  // namespace motor
