/*
 * Drives the bus with one coroutine, which MoveToPosition starts and replaces. Awake must run
 * first, since until the spot positions are copied every request is out of range. Andar
 * interpolates between neighbouring spots and advances currentPositionIndex only when a step ends,
 * so a replaced walk can resume from that index. Within a step, position, rotation and scale are
 * set before SeguirHumo, which computes the exhaust point from them.
 */
#include "Presentation/Mapa/MovimientoChiva.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

namespace Presentation {

namespace {
constexpr float kRebote = 0.05f;       // how far the bus squashes while it drives
constexpr double kRitmoRebote = 30.0;  // radians per second of game time
// Frame times summed up to a step's length land a hair short of it: that frame ends the step.
constexpr double kCasiNada = 1e-6;
}  // namespace

void MovimientoChiva::registerType() {
    motor::Registry::instance()
        .component<MovimientoChiva>("MovimientoChiva")
        .field("screenPositionTransforms", &MovimientoChiva::screenPositionTransforms)
        .field("startLevelMenu", &MovimientoChiva::startLevelMenu)
        .field("startLevelMenuBg", &MovimientoChiva::startLevelMenuBg)
        .field("closemapbutton", &MovimientoChiva::closemapbutton)
        .field("moveDuration", &MovimientoChiva::moveDuration, motor::Range{0, 60, "seconds"})
        .field("smokeParticles", &MovimientoChiva::smokeParticles)
        .field("moveAudioSource", &MovimientoChiva::moveAudioSource)
        .field("escape", &MovimientoChiva::escape)
        .operation("MoveToPosition", &MovimientoChiva::MoveToPosition);
}

void MovimientoChiva::awake() {
    carImage = gameObject().getComponent<motor::Image>();
    rectTransform = gameObject().getComponent<motor::RectTransform>();
    screenPositions.clear();
    screenPositions.reserve(screenPositionTransforms.size());
    // An empty reference still takes a place, as (0, 0), so that the later spots keep their
    // indices. The positions are copied here; a spot moved afterwards is not followed.
    for (const auto& spot : screenPositionTransforms) screenPositions.push_back(spot ? spot->anchoredPosition() : motor::Vec2{});
    if (rectTransform && !screenPositions.empty()) rectTransform->setAnchoredPosition(screenPositions[0]);
}

void MovimientoChiva::MoveToPosition(int targetIndex) {
    if (targetIndex < 0 || targetIndex >= static_cast<int>(screenPositions.size())) return;
    if (targetIndex == currentPositionIndex) {
        MostrarMenu();  // a walk in progress goes on
        return;
    }
    // Two walks at once would both write the bus's position and currentPositionIndex. The stopped
    // one never reaches Llegar, so smoke and sound carry on into the new walk.
    stopSequence(caminata_);
    caminata_ = startSequence(Andar(targetIndex));
}

motor::Sequence MovimientoChiva::Andar(int targetIndex) {
    andando_ = true;
    const int direccion = targetIndex > currentPositionIndex ? 1 : -1;
    SeguirHumo();  // the first puffs leave from the exhaust, not from where the smoke last was
    if (smokeParticles) smokeParticles->play();
    if (moveAudioSource && !moveAudioSource->isPlaying()) moveAudioSource->play();
    motor::Transform& t = transform();
    while (currentPositionIndex != targetIndex) {
        const int siguiente = currentPositionIndex + direccion;
        const motor::Vec2 desde = screenPositions[static_cast<std::size_t>(currentPositionIndex)];
        const motor::Vec2 hasta = screenPositions[static_cast<std::size_t>(siguiente)];
        // The flip is on y because the rotation already turns the bus around: a step from x 300 to
        // x 100 at equal height gives 180 degrees, which alone would leave it upside down.
        t.setLocalScale({1.f, desde.x > hasta.x ? -1.f : 1.f, 1.f});
        t.setLocalRotation(static_cast<float>(std::atan2(hasta.y - desde.y, hasta.x - desde.x) * 180.0 / std::numbers::pi));
        // A walk that replaced another in mid-step puts the bus back on the last spot reached
        // before it sets off.
        if (rectTransform) rectTransform->setAnchoredPosition(desde);
        SeguirHumo();
        if (smokeParticles) smokeParticles->play();
        // With moveDuration 0 the loop body never runs, so the bus passes through all its spots
        // and arrives without waiting for a frame.
        for (double pasado = 0.0; pasado < moveDuration - kCasiNada;) {
            // With 3 seconds per step, 0.75 elapsed gives 0.25: between x 100 and x 300 the bus
            // stands at 150.
            const float f = std::clamp(static_cast<float>(pasado / moveDuration), 0.f, 1.f);
            if (rectTransform)
                rectTransform->setAnchoredPosition({desde.x + (hasta.x - desde.x) * f, desde.y + (hasta.y - desde.y) * f});
            const float s = static_cast<float>(std::sin(kRitmoRebote * motor::Time::time()));
            const motor::Vec3 escala = t.localScale();
            // Only the signs of the previous scale are kept, which preserves the mirroring and
            // stops the bounce from building up. At the sine's peak the sizes are 1.05 wide and
            // 0.95 high.
            t.setLocalScale({std::copysign(1.f + kRebote * s, escala.x), std::copysign(1.f - kRebote * s, escala.y), 1.f});
            SeguirHumo();
            co_await motor::nextFrame();
            pasado += motor::Time::deltaTime();
        }
        // The loop ends before drawing the full fraction, so the exact end point is set here.
        if (rectTransform) rectTransform->setAnchoredPosition(hasta);
        currentPositionIndex = siguiente;
    }
    Llegar();
}

void MovimientoChiva::Llegar() {
    andando_ = false;
    motor::Transform& t = transform();
    t.setLocalScale(t.localScale().x >= 0.f ? motor::Vec3{1.f, 1.f, 1.f} : motor::Vec3{-1.f, 1.f, 1.f});
    if (smokeParticles) smokeParticles->stop();
    if (moveAudioSource && moveAudioSource->isPlaying()) moveAudioSource->stop();
    MostrarMenu();
}

void MovimientoChiva::MostrarMenu() {
    if (startLevelMenu) startLevelMenu->setActive(true);
    if (startLevelMenuBg) startLevelMenuBg->setActive(true);
    if (closemapbutton) closemapbutton->setActive(false);
}

// The bus's exhaust, from its screen position through the main camera into the world.
void MovimientoChiva::SeguirHumo() {
    if (!smokeParticles || !rectTransform) return;
    const motor::Camera* cam = motor::Camera::main(world());
    if (!cam) return;
    const motor::Vec3 centro = transform().position();
    const motor::Vec3 escala = transform().localScale();
    const float rad = transform().localRotation() * static_cast<float>(std::numbers::pi) / 180.f;
    // Scaling comes before rotation, so the exhaust is mirrored with the picture. Driving straight
    // left at unit size, (-70, -20) becomes (-70, 20), and the 180-degree turn makes it (70, -20):
    // behind the bus and still low.
    const float ex = escape.x * escala.x, ey = escape.y * escala.y;
    // Screen pixels per unit of the bus's own layout: the canvas's scale and the landscape's.
    const motor::GameObject* padre = gameObject().parent();
    const motor::Canvas* canvas = rectTransform->rootCanvas();
    // The parent's scale is used because the bus's own scale is already in ex and ey and would
    // otherwise count twice.
    const float k = padre ? padre->transform().lossyScale().x : (canvas ? canvas->scaleFactor() : 1.f);
    const motor::Vec3 pantalla{centro.x + k * (ex * std::cos(rad) - ey * std::sin(rad)),
                               centro.y + k * (ex * std::sin(rad) + ey * std::cos(rad)), 0.f};
    motor::Vec3 mundo = cam->screenToWorldPoint({pantalla.x, pantalla.y, 10.f});
    mundo.z = 0.f;
    smokeParticles->transform().setPosition(mundo);
}

}  // namespace Presentation
