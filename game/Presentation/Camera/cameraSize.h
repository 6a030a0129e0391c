#pragma once
// Sizes an orthographic camera so that a marked stretch of the scene fills the width of the
// usable screen (the safe area; on a portrait screen, the letterboxed landscape band), with the
// view's bottom edge on the stretch. Optionally `topPos` marks how high the view must at least
// reach, so a screen wider than the scene shows more at the sides instead of cutting the top.
//
// The fit follows the screen: a resize or a rotation refits in the same frame (a phone turned
// or a window resized never keeps a stale, cut view). A usable screen with no width or height,
// or markers at the same x, cannot be fitted: one warning, and the view stays as it was.
#include <cstdint>

#include "Presentation/Camera/AreaUtil.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/world/Camera.h"

class cameraSize : public motor::Component {
public:
    static void registerType();

    motor::Ref<motor::GameObject> bottomLeftPos;
    motor::Ref<motor::GameObject> bottomRightPos;
    motor::Ref<motor::GameObject> topPos;  // optional
    motor::Ref<motor::Camera> cam;         // its own camera when not authored

    void awake() override;
    void start() override;
    void update() override;

    // Fits now; false (and one warning) when the screen or the markers leave nothing to fit.
    bool Ajustar();
    // One fit step: the view exactly |R.x - L.x| wide, centred between them, its bottom at L.y.
    void FitStep(motor::Vec3 L, motor::Vec3 R);

private:
    Presentation::Camera::CambiosDePantalla m_pantalla;
    bool m_fitted = false;
};
