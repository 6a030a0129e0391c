/*
 * Takes orders up to the limit, passes each step to one order by its position, and moves an order
 * to the finished list once it is no longer in progress.
 */
#include "Domain/Jugador/JugadorEntity.h"

namespace Domain {

bool JugadorEntity::IniciarPedido(RecetaRef receta) {
    if (!PuedeTomarMasPedidos()) return false;
    pedidosEnProgreso_.emplace_back(std::move(receta));
    return true;
}

bool JugadorEntity::CompletarPaso(int pedidoIndex, const PasoRecetaEntity& paso) {
    if (pedidoIndex < 0 || static_cast<std::size_t>(pedidoIndex) >= pedidosEnProgreso_.size()) return false;
    const auto it = pedidosEnProgreso_.begin() + pedidoIndex;
    const bool aceptado = it->IntentarPaso(paso);
    // Only a completed order adds its score; a spoiled one moves aside without adding any.
    if (it->Completado()) puntajeTotal_ += it->Puntaje();
    if (!it->EnProgreso()) {
        // Moved out before the erase, which shifts later orders down: finishing position 0 of
        // three turns positions 1 and 2 into 0 and 1.
        pedidosCompletados_.push_back(std::move(*it));
        pedidosEnProgreso_.erase(it);
    }
    return aceptado;
}

std::string JugadorEntity::ObtenerResumenPedidos() const {
    return "Pedidos activos: " + std::to_string(pedidosEnProgreso_.size()) + "/" + std::to_string(maxPedidosSimultaneos_) +
           " | " + "Completados: " + std::to_string(pedidosCompletados_.size()) + " | " +
           "Puntaje: " + std::to_string(puntajeTotal_);
}

std::vector<std::string> JugadorEntity::ObtenerEstadosPedidos() const {
    std::vector<std::string> estados;
    estados.reserve(pedidosEnProgreso_.size());
    for (std::size_t i = 0; i < pedidosEnProgreso_.size(); ++i) {
        const auto& pedido = pedidosEnProgreso_[i];
        // Labels count from 1 but CompletarPaso takes positions from 0, so "[Pedido 1]" is
        // position 0.
        estados.push_back("[Pedido " + std::to_string(i + 1) + "]: " + pedido.ObtenerProgreso() +
                          " - Puntaje actual: " + std::to_string(pedido.Puntaje()));
    }
    return estados;
}

}  // namespace Domain
