#include "Presentation/NPC/NPCBehavior.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/ParentSpace.h"
#include "engine/core/Time.h"

namespace Presentation {

motor::Sequence NPCBehavior::Movimiento(const motor::Transform& destino, float duracion) {
    // Read everything from `destino` before the first wait: the walk aims where the seat or
    // the exit stands now.
    const motor::Vec3 fin = destino.position();
    if (cuadrodialogo) cuadrodialogo->setActive(false);
    const motor::Vec3 inicio = transform().position();
    // Summed in double and compared with the engine's tolerance, like every wait: a 3 s walk
    // ends in the same frame as a 3 s wait started with it.
    double transcurrido = 0.0;
    // The seat's space is worked out once a walk, and again only if something above it moves.
    motor::ParentSpace espacio;
    while (transcurrido < duracion - motor::kTimeEpsilon) {
        const float t = static_cast<float>(transcurrido / duracion);
        motor::Vec3 p = motor::lerp(inicio, fin, std::clamp(t, 0.f, 1.f));
        p.y += std::sin(t * 2.f * std::numbers::pi_v<float> * kBalanceosPorCamino) * kAmplitudBalanceo;
        espacio.place(transform(), p);
        transcurrido += motor::Time::deltaTimeExact();
        co_await motor::nextFrame();
    }
    transform().setPosition(fin);
    if (cuadrodialogo) cuadrodialogo->setActive(true);
}

void NPCBehavior::SetPedido(motor::SpriteRef plato, motor::SpriteRef jugo) {
    m_soloPlato = !jugo;
    if (ImagenPedidoPlato) ImagenPedidoPlato->setSprite(std::move(plato));
    if (ImagenPedidoJugo) ImagenPedidoJugo->setSprite(std::move(jugo));
    MostrarEtapa();
}

void NPCBehavior::PlatoEntregado() {
    ReproducirParticula();
    if (ImagenPedidoPlato) ImagenPedidoPlato->setSprite(nullptr);
}

void NPCBehavior::JugoEntregado() {
    ReproducirParticula();
    if (ImagenPedidoJugo) ImagenPedidoJugo->setSprite(nullptr);
}

void NPCBehavior::SetCuadroDialogo(int index) {
    if (index < 0 || index >= static_cast<int>(spritesCuadroDialogo.size())) {
        motor::Log::error("Índice fuera de rango para los sprites del cuadro de diálogo.");
        return;
    }
    m_etapa = index;
    MostrarEtapa();
}

void NPCBehavior::MostrarEtapa() {
    if (!cuadrodialogo || m_etapa < 0 || m_etapa >= static_cast<int>(spritesCuadroDialogo.size())) return;
    const bool solo = m_soloPlato && spritesCuadroDialogoSoloPlato.size() == spritesCuadroDialogo.size();
    const auto& etapas = solo ? spritesCuadroDialogoSoloPlato : spritesCuadroDialogo;
    if (auto* globo = cuadrodialogo->getComponent<motor::SpriteRenderer>())
        globo->setSprite(etapas[static_cast<std::size_t>(m_etapa)]);
}

void NPCBehavior::ReproducirParticula() const {
    if (particula) particula->play();
}

}  // namespace Presentation
