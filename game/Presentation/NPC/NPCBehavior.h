#pragma once
// One customer figure: it walks with a bobbing gait, shows its order as two pictures (the dish
// and the juice), bursts particles when something reaches it and shows the dialogue bubble
// stage that tells how patient it still is.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteRenderer.h"

namespace Presentation {

class NPCBehavior : public motor::Component {
public:
    static constexpr float kAmplitudBalanceo = 0.15f;  // world units up and down
    static constexpr int kBalanceosPorCamino = 5;      // full bobs over one walk

    motor::Ref<motor::SpriteRenderer> ImagenPedidoPlato;
    motor::Ref<motor::SpriteRenderer> ImagenPedidoJugo;
    motor::Ref<motor::GameObject> cuadrodialogo;         // carries a sprite renderer
    std::vector<motor::SpriteRef> spritesCuadroDialogo;  // stage 0 (just arrived) to 4 (about to leave)
    // Optional: the same stages for an order without a juice, a bubble with no juice slot (an
    // empty slot would read as a juice still missing). Used when it has as many stages.
    std::vector<motor::SpriteRef> spritesCuadroDialogoSoloPlato;
    motor::SpriteRef spriteplato;                  // authored; nothing reads it
    motor::SpriteRef spritejugo;                   // authored; nothing reads it
    motor::Ref<motor::ParticleSystem> particula;   // optional: the delivery burst
    motor::Ref<motor::ParticleSystem> particula2;  // authored; nothing reads it

    // Walks to where `destino` stands now (later moves of it are not followed) over
    // `duracion` seconds of scaled time, the bubble hidden on the way.
    motor::Sequence Movimiento(const motor::Transform& destino, float duracion);

    // The order's pictures; a null sprite clears that picture. An order without a juice shows
    // the bubble without a juice slot.
    void SetPedido(motor::SpriteRef spriteplato, motor::SpriteRef jugo);
    void PlatoEntregado();
    void JugoEntregado();
    // Shows dialogue stage `index`; an index without a sprite logs an error and changes nothing.
    void SetCuadroDialogo(int index);

private:
    void ReproducirParticula() const;
    void MostrarEtapa();
    bool m_soloPlato = false;
    int m_etapa = 0;
};

}  // namespace Presentation
