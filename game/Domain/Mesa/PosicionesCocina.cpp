/*
 * Keeps a vector of free flags and an ordered map of taken slots in step: Ocupar and Liberar
 * change both together, while Listar reads the map alone, so its pairs come out by ascending slot
 * index.
 */
#include "Domain/Mesa/PosicionesCocina.h"

namespace Domain {

PosicionesCocina::PosicionesCocina(int totalPosiciones)
    : libres_(static_cast<std::size_t>(totalPosiciones > 0 ? totalPosiciones : 0), true) {}

// A handful of slots: a linear scan from index 0 is both the free test and the choice.
bool PosicionesCocina::HayEspacio() const {
    for (bool libre : libres_)
        if (libre) return true;
    return false;
}

std::optional<int> PosicionesCocina::Ocupar(IngredienteRef ingrediente) {
    for (std::size_t i = 0; i < libres_.size(); ++i) {
        if (!libres_[i]) continue;
        libres_[i] = false;
        ocupadas_[static_cast<int>(i)] = {std::move(ingrediente)};
        return static_cast<int>(i);
    }
    return std::nullopt;
}

void PosicionesCocina::Liberar(int posicion) {
    const auto it = ocupadas_.find(posicion);
    // The map lookup doubles as the bounds check: a negative or too large index is never a key, so
    // libres_ is indexed only with slots that Ocupar handed out.
    if (it == ocupadas_.end()) return;
    ocupadas_.erase(it);
    libres_[static_cast<std::size_t>(posicion)] = true;
}

ListaPosiciones PosicionesCocina::Listar() const {
    ListaPosiciones lista;
    for (const auto& [posicion, ingredientes] : ocupadas_)
        for (const auto& ingrediente : ingredientes) lista.emplace_back(posicion, ingrediente);
    return lista;
}

}  // namespace Domain
