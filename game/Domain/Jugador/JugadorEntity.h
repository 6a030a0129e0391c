#pragma once
// A player's order book: a bounded number of orders in progress, addressed by position;
// finished orders (completed or spoiled) move aside for good.
#include <string>
#include <vector>

#include "Domain/Pedido/PedidoEntity.h"

namespace Domain {

class JugadorEntity {
public:
    static constexpr int kMaxPedidosPorDefecto = 4;

    explicit JugadorEntity(std::string nombre, int maxPedidosSimultaneos = kMaxPedidosPorDefecto)
        : nombre_(std::move(nombre)), maxPedidosSimultaneos_(maxPedidosSimultaneos) {}

    const std::string& Nombre() const { return nombre_; }
    const std::vector<PedidoEntity>& PedidosCompletados() const { return pedidosCompletados_; }
    const std::vector<PedidoEntity>& PedidosEnProgreso() const { return pedidosEnProgreso_; }
    int PuntajeTotal() const { return puntajeTotal_; }
    int MaxPedidosSimultaneos() const { return maxPedidosSimultaneos_; }
    bool PuedeTomarMasPedidos() const { return static_cast<long long>(pedidosEnProgreso_.size()) < maxPedidosSimultaneos_; }

    bool IniciarPedido(RecetaRef receta);
    // Offers a step to the order at that position; a finished order leaves the list, shifting
    // the later ones down by one.
    bool CompletarPaso(int pedidoIndex, const PasoRecetaEntity& paso);

    std::string ObtenerResumenPedidos() const;
    std::vector<std::string> ObtenerEstadosPedidos() const;

private:
    std::string nombre_;
    std::vector<PedidoEntity> pedidosCompletados_;
    std::vector<PedidoEntity> pedidosEnProgreso_;
    int puntajeTotal_ = 0;
    int maxPedidosSimultaneos_;
};

}  // namespace Domain
