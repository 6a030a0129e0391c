/*
 * Walks an order through its own clones of the recipe's steps. IntentarPaso compares the offered
 * step with the front of the pending list, moves the order forward on a match, and closes it when
 * an ingredient is burnt or the list runs empty. The shared recipe is only read, again at the end
 * for the score and whenever progress is asked for.
 */
#include "Domain/Pedido/PedidoEntity.h"

#include <algorithm>

namespace Domain {

PedidoEntity::PedidoEntity(RecetaRef receta) : recetaOriginal_(std::move(receta)) {
    if (!recetaOriginal_) return;
    pasosRestantes_.reserve(recetaOriginal_->Pasos().size());
    for (const auto& paso : recetaOriginal_->Pasos()) pasosRestantes_.push_back(paso.Clone());
}

bool PedidoEntity::IntentarPaso(const PasoRecetaEntity& pasoIntentado) {
    if (completado_ || quemado_) return false;
    // Reached by an order that began without steps: it is never marked completed, so EnProgreso
    // stays true.
    if (pasosRestantes_.empty()) return false;

    if (!pasosRestantes_.front().EsPasoCorrecto(pasoIntentado)) {
        // The tenth wrong step brings 100 down to 0 and an eleventh leaves it there; the expected
        // step does not change, so the player can try again.
        puntaje_ = std::max(0, puntaje_ - kCostoPasoIncorrecto);
        return false;
    }

    EjecutarPaso(pasoIntentado);
    pasosRealizados_.push_back(pasoIntentado);
    pasosRestantes_.erase(pasosRestantes_.begin());

    // A burnt ingredient spoils the order; the step still counts as done.
    const auto& ingredientes = pasoIntentado.Ingredientes();
    // Tests the records the player offered, because the clones in pasosRestantes_ are fresh and
    // raw.
    const bool hayQuemado =
        std::any_of(ingredientes.begin(), ingredientes.end(), [](const IngredienteRef& i) { return i && i->EstaQuemado(); });
    if (hayQuemado) {
        quemado_ = true;
        puntaje_ = 0;
        return false;
    }

    // A burnt ingredient in the last step has already returned above, so completado_ and quemado_
    // are never both true.
    if (pasosRestantes_.empty()) {
        completado_ = true;
        CalcularPuntajeFinal();
    }
    return true;
}

void PedidoEntity::EjecutarPaso(const PasoRecetaEntity& paso) {
    // "Cocinar" changes nothing here (the stove does the cooking); "Servir" serves what is cooked.
    if (paso.Accion() != "Servir") return;
    for (const auto& ingrediente : paso.Ingredientes())
        if (ingrediente) ingrediente->Servir();
}

void PedidoEntity::CalcularPuntajeFinal() {
    int omitidos = 0;
    for (const auto& paso : recetaOriginal_->Pasos()) {
        if (!paso.EsOpcional()) continue;
        const bool hecho = std::any_of(pasosRealizados_.begin(), pasosRealizados_.end(),
                                       [&](const PasoRecetaEntity& realizado) { return paso.EsPasoCorrecto(realizado); });
        if (!hecho) ++omitidos;
    }
    puntaje_ = std::max(0, puntaje_ - kCostoOpcionalOmitido * omitidos);
}

std::size_t PedidoEntity::PasosDeLaReceta() const { return recetaOriginal_ ? recetaOriginal_->Pasos().size() : 0; }

std::string PedidoEntity::ObtenerProgreso() const {
    return "Paso " + std::to_string(pasosRealizados_.size()) + " de " + std::to_string(PasosDeLaReceta());
}

const PasoRecetaEntity* PedidoEntity::ObtenerSiguientePasoEsperado() const {
    return pasosRestantes_.empty() ? nullptr : &pasosRestantes_.front();
}

}  // namespace Domain
