#pragma once
// A recipe: a name and the steps in the order they must be done.
#include <memory>
#include <string>
#include <vector>

#include "Domain/Receta/PasoRecetaEntity.h"

namespace Domain {

class RecetaEntity {
public:
    RecetaEntity(std::string nombre, std::vector<PasoRecetaEntity> pasos)
        : nombre_(std::move(nombre)), pasos_(std::move(pasos)) {}

    const std::string& Nombre() const { return nombre_; }
    const std::vector<PasoRecetaEntity>& Pasos() const { return pasos_; }

    // Same name, every step cloned in order.
    RecetaEntity Clone() const {
        std::vector<PasoRecetaEntity> pasos;
        pasos.reserve(pasos_.size());
        for (const auto& paso : pasos_) pasos.push_back(paso.Clone());
        return RecetaEntity(nombre_, std::move(pasos));
    }

private:
    std::string nombre_;
    std::vector<PasoRecetaEntity> pasos_;
};

// Orders share the recipe they follow and never change it.
using RecetaRef = std::shared_ptr<const RecetaEntity>;

}  // namespace Domain
