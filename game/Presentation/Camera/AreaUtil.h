#pragma once
// The part of the screen the game lays itself out in: the safe area (clear of notches and
// rounded corners), and on a portrait screen only a centred landscape band of the reference
// shape inside it, so a rotated phone shows the whole landscape view letterboxed.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/world/Geometry.h"
#include "engine/world/Screen.h"

namespace motor {
class Canvas;
class Screen;
}  // namespace motor

namespace Presentation::Camera {

inline constexpr float kAspectoReferencia = 1280.f / 720.f;

bool PantallaVertical(const motor::Screen& screen);
// Pixels from the screen's lower-left corner, y up.
motor::Rect AreaUtil(const motor::Screen& screen);

// How an interface picture of `tamano` canvas units keeps its shape and covers the usable
// screen: its scale on the canvas, and where the usable screen's centre stands from the
// screen's (pixels). False, leaving `escala` and `desvio` alone, while the screen or the
// canvas has no size.
bool CubrirAreaUtil(const motor::Screen& screen, const motor::Canvas& canvas, motor::Vec2 tamano, float& escala,
                    motor::Vec2& desvio);

// Tells a fitting component when the screen's size or safe area changed since it last looked.
// The world's screen is found once, when the revision is first taken: a world's services live
// as long as it does, and the fitting components ask every frame.
struct CambiosDePantalla {
    std::uint32_t revision = 0;
    const motor::Screen* pantalla = nullptr;
    void Tomar(const motor::Screen& screen) {
        pantalla = &screen;
        revision = screen.revision();
    }
    bool Cambio(const motor::Screen& screen) {
        if (screen.revision() == revision) return false;
        revision = screen.revision();
        return true;
    }
    // Has the screen taken with Tomar changed since it was last looked at?
    bool Cambio() { return pantalla && Cambio(*pantalla); }
};

// A fitting component: applies itself on start and again in the frame of every change of the
// screen's size or safe area, never in between.
class SigueLaPantalla : public motor::Component {
public:
    void start() override;
    void update() override;
    virtual void Aplicar() = 0;

private:
    CambiosDePantalla m_pantalla;
};

}  // namespace Presentation::Camera
