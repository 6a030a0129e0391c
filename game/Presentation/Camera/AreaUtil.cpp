/*
 * Works out the usable part of the screen and refits the components that follow it.
 * SigueLaPantalla notes the screen's revision and applies itself in start, then rests; an update
 * applies again only if the revision has moved.
 */
#include "Presentation/Camera/AreaUtil.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/world/Screen.h"

namespace Presentation::Camera {

bool PantallaVertical(const motor::Screen& screen) { return screen.height() > screen.width(); }

motor::Rect AreaUtil(const motor::Screen& screen) {
    motor::Rect area = screen.safeArea();
    if (!PantallaVertical(screen)) return area;
    // With a safe area of 1080 by 2400, the band is 1080 / 1.778 = 607.5 high and starts 896.25
    // above the area's bottom.
    const float banda = std::min(area.height, area.width / kAspectoReferencia);
    area.y += (area.height - banda) * 0.5f;
    area.height = banda;
    return area;
}

bool CubrirAreaUtil(const motor::Screen& screen, const motor::Canvas& canvas, motor::Vec2 tamano, float& escala,
                    motor::Vec2& desvio) {
    const motor::Rect util = AreaUtil(screen);
    const float k = canvas.scaleFactor();
    if (util.width <= 0.f || util.height <= 0.f || k <= 0.f || tamano.x <= 0.f || tamano.y <= 0.f) return false;
    // The larger ratio covers both sides: an 800 by 600 picture over 1200 by 600 units takes 1.5
    // and overflows in height.
    escala = std::max(util.width / k / tamano.x, util.height / k / tamano.y);
    desvio = {util.x + util.width * 0.5f - static_cast<float>(screen.width()) * 0.5f,
              util.y + util.height * 0.5f - static_cast<float>(screen.height()) * 0.5f};
    return true;
}

void SigueLaPantalla::start() {
    motor::Screen& screen = motor::Screen::of(world());
    m_pantalla.Tomar(screen);
    Aplicar();
    // Nothing to do until the screen changes: the change itself brings the update back.
    screen.restUntilChanged(*this);
}

void SigueLaPantalla::update() {
    if (m_pantalla.Cambio()) Aplicar();
    // Asked for again after each update, as the change that woke the component ended its rest.
    motor::Screen::of(world()).restUntilChanged(*this);
}

}  // namespace Presentation::Camera
