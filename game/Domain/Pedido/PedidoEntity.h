#pragma once
// An order that follows a recipe step by step. It starts at 100 points; a wrong step costs 10,
// a burnt ingredient spoils it (0 points), and each optional step left unmatched costs 5 at
// completion. Completado and Quemado are final.
#include <string>
#include <vector>

#include "Domain/Receta/RecetaEntity.h"

namespace Domain {

class PedidoEntity {
public:
    static constexpr int kPuntajeInicial = 100;
    static constexpr int kCostoPasoIncorrecto = 10;
    static constexpr int kCostoOpcionalOmitido = 5;

    // A missing recipe is an order with no steps: it accepts nothing.
    explicit PedidoEntity(RecetaRef receta);

    const RecetaRef& RecetaOriginal() const { return recetaOriginal_; }
    const std::vector<PasoRecetaEntity>& PasosRealizados() const { return pasosRealizados_; }
    const std::vector<PasoRecetaEntity>& PasosRestantes() const { return pasosRestantes_; }
    int Puntaje() const { return puntaje_; }
    bool Completado() const { return completado_; }
    bool Quemado() const { return quemado_; }
    bool EnProgreso() const { return !completado_ && !quemado_; }

    // Offers the player's step; true when it was the expected step and did not spoil the order.
    bool IntentarPaso(const PasoRecetaEntity& pasoIntentado);

    // "Paso <done> de <recipe steps>"
    std::string ObtenerProgreso() const;
    // The step expected next, or nothing; valid until the order changes.
    const PasoRecetaEntity* ObtenerSiguientePasoEsperado() const;

private:
    void EjecutarPaso(const PasoRecetaEntity& paso);
    void CalcularPuntajeFinal();
    std::size_t PasosDeLaReceta() const;

    RecetaRef recetaOriginal_;
    std::vector<PasoRecetaEntity> pasosRealizados_;
    std::vector<PasoRecetaEntity> pasosRestantes_;  // front is the step expected next
    int puntaje_ = kPuntajeInicial;
    bool completado_ = false;
    bool quemado_ = false;
};

}  // namespace Domain
