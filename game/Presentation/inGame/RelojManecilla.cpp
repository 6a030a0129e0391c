#include "Presentation/inGame/RelojManecilla.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Presentation {

namespace {
constexpr float kTolerancia = 1e-4f;
}  // namespace

void RelojManecilla::start() {
    if (!m_audioBuscado) audioSource = gameObject().getComponent<motor::AudioSource>();
    m_audioBuscado = true;
}

void RelojManecilla::IniciarReloj(float tiempoCoccion, float tiempoQuemado) {
    // The stove starts a clock in the frame it creates it, before the clock's own start: the
    // sound must already be found for a cooked window that opens at once.
    if (!m_audioBuscado) start();
    tiempoAzul = tiempoQuemado - tiempoCoccion - 1.f;
    tiempoVerdeAmarillo = tiempoCoccion;
    tiempoTotalPasado = 0.f;
    tiempos = {tiempoCoccion * 0.5f, tiempoCoccion * 0.5f, tiempoAzul, tiempoQuemadoFinal};
    destinos = {45.f, 130.f, 230.f, 260.f};
    anguloActual = 0.f;
    girarManecilla(0.f);
    estadoActual = 0;
    // A clock that is already turning is not started a second time.
    if (!girando) m_rotacion = startSequence(RotarEstados());
}

motor::Sequence RelojManecilla::RotarEstados() {
    girando = true;
    while (estadoActual < static_cast<int>(destinos.size())) {
        const float duracion = tiempos[static_cast<std::size_t>(estadoActual)];
        const float a0 = anguloActual;
        const float a1 = destinos[static_cast<std::size_t>(estadoActual)];
        // The shortest way round from a0 to a1.
        float d = std::fmod(a1 - a0, 360.f);
        if (d < 0.f) d += 360.f;
        if (d > 180.f) d -= 360.f;
        float t = 0.f;
        // A phase ends once t reaches its duration; the tolerance, far below a frame, keeps a
        // sum of 32-bit frame times from ending a whole-second phase one frame late.
        while (t < duracion - kTolerancia) {
            if (!girando) co_return;
            const float dt = motor::Time::deltaTime();
            t += dt;
            tiempoTotalPasado += dt;
            mostrarTiempo();
            const float k = t >= duracion - kTolerancia ? 1.f : std::clamp(t / duracion, 0.f, 1.f);
            anguloActual = a0 + d * k;
            girarManecilla(anguloActual);
            co_await motor::nextFrame();
        }
        ++estadoActual;
        entrarEnFase(estadoActual);
    }
    girando = false;
}

void RelojManecilla::entrarEnFase(int fase) {
    motor::Animator* anim = animador.get();
    if (!anim) return;  // without a player neither the sound nor the triggers happen
    if (fase == 2) {
        if (motor::AudioSource* audio = audioSource.get())
            if (!audio->isPlaying()) audio->play();
        anim->setTrigger(triggerVerde);
    } else if (fase == 3) {
        anim->setTrigger(triggerQuemado);
    }
}

void RelojManecilla::girarManecilla(float angulo) {
    // Clockwise on screen.
    if (motor::GameObject* hand = manecilla.get()) hand->transform().setLocalRotation(-angulo);
}

void RelojManecilla::mostrarTiempo() {
    motor::Text* label = cronometroTextoExtern.get();
    if (!label) return;
    char buf[32];
    std::snprintf(buf, sizeof buf, "Tiempo: %.1fs", static_cast<double>(tiempoTotalPasado));
    // The label changes every tenth of a second; between those nothing needs to be written.
    if (label->text() != buf) label->setText(buf);
}

void RelojManecilla::ResetReloj() {
    stopAllSequences();
    m_rotacion = {};
    girando = false;
    anguloActual = 0.f;
    estadoActual = 0;
    girarManecilla(0.f);
    tiempoTotalPasado = 0.f;
    if (motor::Text* label = cronometroTextoExtern.get()) label->setText("Tiempo: 0.0s");
}

void RelojManecilla::PararReloj() {
    girando = false;
    if (m_rotacion) stopSequence(m_rotacion);
    m_rotacion = {};
}

}  // namespace Presentation
