#pragma once
// The cooking clock above a stove slot. Given a dish's cooking and burning times it turns its
// hand through four phases: two halves of the cooking time (to 45 and 130 degrees), the cooked
// window that ends one second before the burn (to 230), and a last phase up to the burn (to 260).
// Entering the cooked window plays the clock's sound and fires "EntrarVerde"; entering the last
// phase fires "Quemado". An optional label shows the elapsed time with one decimal.
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Text.h"

namespace Presentation {

class RelojManecilla : public motor::Component {
public:
    float tiempoAzul = 0.f;           // the cooked window: burning − cooking − 1
    float tiempoVerdeAmarillo = 0.f;  // the cooking time
    float tiempoQuemadoFinal = 1.f;   // the last phase
    motor::Ref<motor::Animator> animador;
    std::string triggerVerde = "EntrarVerde";
    std::string triggerQuemado = "Quemado";
    motor::Ref<motor::GameObject> manecilla;  // the hand, turned about its local z
    motor::Ref<motor::Text> cronometroTextoExtern;
    float anguloActual = 0.f;  // degrees, growing clockwise
    int estadoActual = 0;      // the phase, 0 to 3; 4 when finished
    bool girando = false;
    std::array<float, 4> tiempos{};
    std::array<float, 4> destinos{45.f, 130.f, 230.f, 260.f};
    motor::Ref<motor::AudioSource> audioSource;  // on the clock's own object, fetched on start
    float tiempoTotalPasado = 0.f;

    void IniciarReloj(float tiempoCoccion, float tiempoQuemado);
    void ResetReloj();
    void PararReloj();

    void start() override;

private:
    motor::Sequence RotarEstados();
    void girarManecilla(float angulo);
    void mostrarTiempo();
    void entrarEnFase(int fase);

    motor::SequenceHandle m_rotacion;
    bool m_audioBuscado = false;
};

}  // namespace Presentation
