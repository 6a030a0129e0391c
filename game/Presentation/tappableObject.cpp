#include "Presentation/tappableObject.h"

#include <algorithm>

#include "Presentation/Manager/GameManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchHits.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "engine/world/SpriteRenderer.h"

namespace Presentation {

bool tappableObject::tappedThisFrame() {
    // Every finger is its own tap: a thumb on the fish button and another on a juice in the
    // same frame both count, and neither hides the other. Each touch's ray is cast once a frame
    // and shared by every tappable object; the ray test reports no hit where an interface
    // element covers the point, so a tap on a button never also reaches the kitchen behind it.
    if (!m_hits) m_hits = &motor::TouchHits::of(world());
    return m_hits->beganOn(gameObject());
}

void tappableObject::update() {
    if (GameManager::IsPaused) return;
    // Called only in frames where a touch began (kUpdatesOnlyWhenATouchBegins).
    if (!tappedThisFrame()) return;
    // Not while paused, nor once the level has ended or when it could not start. Asked only
    // for a touch on this object: finding the level flow walks the scene.
    if (!GameManager::CocinaAceptaToques(world())) return;
    takeTap();
}

void tappableObject::takeTap() {
    if (!canDoubleTap) {
        onTap.invoke();
        return;
    }
    const float now = static_cast<float>(motor::Time::time());
    if (now - lastTapTime < doubleTapThreshold - kTimeTolerance) {
        // The first tap of the series stays the reference: a third quick tap is a double tap too.
        onDoubleTap.invoke();
        isWaitingForSecondTap = false;
        return;
    }
    lastTapTime = now;
    startSequence(WaitForDoubleTap());
}

motor::Sequence tappableObject::WaitForDoubleTap() {
    isWaitingForSecondTap = true;
    co_await motor::nextFrame();
    if (isWaitingForSecondTap) {
        onTap.invoke();
        isWaitingForSecondTap = false;
    }
}

void tappableObject::onTapSqueeze(motor::Ref<motor::GameObject> obj) {
    if (!obj) return;
    startSequence(Squeeze(obj));
}

motor::Sequence tappableObject::Squeeze(motor::Ref<motor::GameObject> obj) {
    if (isTouching) co_return;  // one squeeze at a time
    isTouching = true;
    motor::Transform& tr = obj->transform();
    const motor::Vec3 s0 = tr.localScale();
    const motor::Vec3 s1 = s0 * 1.1f;
    const float d = 0.15f;
    float e = 0.f;
    motor::SpriteRenderer* renderer = obj->getComponent<motor::SpriteRenderer>();
    const motor::Color c0 = renderer ? renderer->color() : motor::Color::white();
    m_squeezed = obj;
    m_squeezeScale = s0;
    m_squeezeColor = c0;
    m_squeezeHasColor = renderer != nullptr;
    // A fixed grey, not a tint of the object's own colour.
    if (renderer) renderer->setColor({0.6f, 0.6f, 0.6f, c0.a});

    while (e < d) {
        if (!obj) break;
        const float u = 1.f - e / d;
        const float k = std::clamp(1.f - u * u, 0.f, 1.f);
        obj->transform().setLocalScale(s0 + (s1 - s0) * k);
        e += motor::Time::deltaTime();
        co_await motor::nextFrame();
    }
    if (obj) obj->transform().setLocalScale(s1);
    e = 0.f;
    while (e < d) {
        if (!obj) break;
        const float k = std::min((e / d) * (e / d), 1.f);
        obj->transform().setLocalScale(s1 + (s0 - s1) * k);
        e += motor::Time::deltaTime();
        co_await motor::nextFrame();
    }
    restoreSqueezed();
}

void tappableObject::restoreSqueezed() {
    if (motor::GameObject* obj = m_squeezed.get()) {
        obj->transform().setLocalScale(m_squeezeScale);
        if (m_squeezeHasColor)
            if (auto* renderer = obj->getComponent<motor::SpriteRenderer>()) renderer->setColor(m_squeezeColor);
    }
    m_squeezed = {};
    isTouching = false;
}

void tappableObject::onDisable() {
    // Hiding the object stops its sequences: a squeeze cut short still gives the object back its
    // scale and colour, and the next squeeze is not refused forever.
    if (isTouching) restoreSqueezed();
    isWaitingForSecondTap = false;
}

}  // namespace Presentation
