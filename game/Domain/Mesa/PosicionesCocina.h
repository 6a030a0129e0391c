#pragma once
// The slot bookkeeping shared by a stove and a table: a fixed number of slots, the lowest free
// slot taken first, and one ingredient record held by reference in each taken slot.
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Domain/Ingrediente/IngredienteEntity.h"

namespace Domain {

// Slot index -> the records placed there (always one as placed by Ocupar).
using MapaPosiciones = std::map<int, std::vector<IngredienteRef>>;
using ListaPosiciones = std::vector<std::pair<int, IngredienteRef>>;

class PosicionesCocina {
public:
    // A negative count is treated as no slots at all.
    explicit PosicionesCocina(int totalPosiciones);

    bool HayEspacio() const;
    // Takes the lowest free slot; nothing when all are taken.
    std::optional<int> Ocupar(IngredienteRef ingrediente);
    // Frees a taken slot; a free slot or an index outside the slots changes nothing.
    void Liberar(int posicion);
    ListaPosiciones Listar() const;

    // Invariant: libres()[i] is false exactly when i is a key of ocupadas().
    const std::vector<bool>& libres() const { return libres_; }
    const MapaPosiciones& ocupadas() const { return ocupadas_; }

private:
    std::vector<bool> libres_;
    MapaPosiciones ocupadas_;
};

}  // namespace Domain
