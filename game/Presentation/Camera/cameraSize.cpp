#include "Presentation/Camera/cameraSize.h"

#include <cmath>

#include "Presentation/Camera/AreaUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/world/Screen.h"

void cameraSize::registerType() {
    motor::Registry::instance()
        .component<cameraSize>("cameraSize")
        .field("bottomLeftPos", &cameraSize::bottomLeftPos, motor::Required)
        .field("bottomRightPos", &cameraSize::bottomRightPos, motor::Required)
        .field("topPos", &cameraSize::topPos)
        .field("cam", &cameraSize::cam);
}

void cameraSize::awake() {
    if (!cam) cam = motor::Ref<motor::Camera>(gameObject().getComponent<motor::Camera>());
}

void cameraSize::start() {
    motor::Screen& screen = motor::Screen::of(world());
    m_pantalla.Tomar(screen);
    Ajustar();
    // Nothing to do until the screen changes: the change itself brings the update back.
    screen.restUntilChanged(*this);
}

void cameraSize::update() {
    // A new size or safe area since the last fit: refit before anything draws this frame.
    if (m_pantalla.Cambio()) Ajustar();
    motor::Screen::of(world()).restUntilChanged(*this);
}

void cameraSize::FitStep(motor::Vec3 L, motor::Vec3 R) {
    const motor::Screen& screen = motor::Screen::of(world());
    const float aspect = static_cast<float>(screen.width()) / static_cast<float>(screen.height());
    const float size = std::fabs(R.x - L.x) * 0.5f / aspect;
    cam->setOrthographicSize(size);
    const motor::Vec3 p = cam->transform().position();
    cam->transform().setPosition({(L.x + R.x) * 0.5f, L.y + size, p.z});
}

bool cameraSize::Ajustar() {
    if (!cam || !bottomLeftPos || !bottomRightPos) return false;
    const motor::Screen& screen = motor::Screen::of(world());
    const motor::Rect util = Presentation::Camera::AreaUtil(screen);
    const motor::Vec3 L = bottomLeftPos->transform().position();
    const motor::Vec3 R = bottomRightPos->transform().position();
    if (util.width <= 0.f || util.height <= 0.f || screen.width() <= 0 || screen.height() <= 0 || L.x == R.x) {
        motor::Log::warning("cameraSize: no hay pantalla útil o los marcadores coinciden; la vista queda como estaba");
        return false;
    }
    // 1-4: fit to the markers, then widen each end by the inset on its side, and fit again.
    FitStep(L, R);
    const float a = cam->screenToWorldPoint({util.x, 0.f, 0.f}).x;
    const float b = cam->screenToWorldPoint({util.x + util.width, 0.f, 0.f}).x;
    motor::Vec3 L2 = L, R2 = R;
    L2.x += L.x - a;
    R2.x += R.x - b;
    FitStep(L2, R2);
    // Tall enough for what stands above the stretch, and the stretch on the usable bottom edge.
    const float alto = static_cast<float>(screen.height());
    float porPixel = 2.f * cam->orthographicSize() / alto;
    if (topPos) {
        const float necesario = (topPos->transform().position().y - L.y) / util.height;
        if (necesario > porPixel) porPixel = necesario;
    }
    const float size = porPixel * alto * 0.5f;
    cam->setOrthographicSize(size);
    const motor::Vec3 p = cam->transform().position();
    cam->transform().setPosition({p.x, L.y + size - util.y * porPixel, p.z});
    m_fitted = true;
    return true;
}
