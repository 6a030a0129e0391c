// A region's view on the game's own map: its landscape keeps its drawn shape and covers the
// screen, and what a phone's shape leaves out is dragged into view with the camera pan
// (PerspectivePan under PaisajeAnclado), never past the landscape's edges.
#include <gtest/gtest.h>

#include <string>

#include "Presentation/Camera/PanDeCamara.h"
#include "Presentation/Mapa/PaisajeAnclado.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"
#include "game/support/RealGameWorld.h"

namespace {

constexpr const char* kVista = "Pantalla/Vista_Caribe";
constexpr const char* kPaisaje = "Pantalla/Vista_Caribe/Paisaje";

class RegionViewPan : public zampira_test::RealGameTest {
protected:
    void abrirVista(int ancho, int alto) {
        motor::Screen::of(*world).setSize(ancho, alto);
        ASSERT_TRUE(abrir("Mapa"));
        tocar("Pantalla/Pais/Mapa/Region_Caribe");
        ASSERT_TRUE(world->find(kVista));
    }
    motor::Vec3 camara() { return motor::Camera::main(*world)->transform().position(); }
    Presentation::PaisajeAnclado& paisaje() { return *componente<Presentation::PaisajeAnclado>(kPaisaje); }
    // The landscape's picture on the screen, pixels: lower-left and upper-right.
    void fondo(motor::Vec2& lo, motor::Vec2& hi) {
        motor::Vec2 c[4];
        componente<motor::RectTransform>(std::string(kPaisaje) + "/Fondo")->screenCorners(c);
        lo = c[0];
        hi = c[2];
    }
    // A finger down at `from`, moved to `to` over a few frames, and lifted.
    void arrastrar(motor::Vec2 from, motor::Vec2 to) {
        motor::Input& input = motor::Input::of(*world);
        input.feedBegan(0, from);
        frames(1);
        for (int i = 1; i <= 4; ++i) {
            input.feedMoved(0, {from.x + (to.x - from.x) * static_cast<float>(i) / 4.f,
                                from.y + (to.y - from.y) * static_cast<float>(i) / 4.f});
            frames(1);
        }
        input.feedEnded(0, to);
        frames(2);
    }
    // The picture still covers the whole screen, and the screen point of the picture's
    // lower-left corner, for the caller's checks.
    motor::Vec2 cubre(int ancho, int alto) {
        motor::Vec2 lo, hi;
        fondo(lo, hi);
        EXPECT_LE(lo.x, 0.5f);
        EXPECT_LE(lo.y, 0.5f);
        EXPECT_GE(hi.x, static_cast<float>(ancho) - 0.5f);
        EXPECT_GE(hi.y, static_cast<float>(alto) - 0.5f);
        // Its drawn shape is kept.
        EXPECT_NEAR((hi.x - lo.x) / (hi.y - lo.y), 1280.f / 720.f, 1e-3f);
        return lo;
    }
};

TEST_F(RegionViewPan, OnATabletTheLandscapeCoversTheScreenAndDragsAcrossItsWidthOnly) {
    abrirVista(1280, 960);
    // 960 px high: the picture is 4/3 of its size, 1707 px wide, 213 px over each side
    // (1.6 units at 7.2 units for 960 px); the view opens at the road's start.
    EXPECT_NEAR(paisaje().Escala(), 960.f / 720.f, 1e-4f);
    EXPECT_NEAR(paisaje().Holgura().x, 1.6f, 1e-3f);
    EXPECT_NEAR(paisaje().Holgura().y, 0.f, 1e-4f);
    EXPECT_NEAR(camara().x, -1.6f, 1e-3f);
    EXPECT_NEAR(cubre(1280, 960).x, 0.f, 0.5f);

    // The finger goes 300 px left and 200 px up: the landscape follows it sideways only.
    motor::Vec2 lo0 = cubre(1280, 960);
    arrastrar({900, 400}, {600, 600});
    motor::Vec2 lo1 = cubre(1280, 960);
    EXPECT_NEAR(lo1.x - lo0.x, -300.f, 1.f);
    EXPECT_NEAR(lo1.y, lo0.y, 0.5f);
    EXPECT_NEAR(camara().y, 0.f, 1e-4f);

    // Far past the right edge: it stops with the picture's right edge on the screen's.
    arrastrar({1200, 400}, {100, 400});
    EXPECT_NEAR(camara().x, 1.6f, 1e-3f);
    motor::Vec2 lo, hi;
    fondo(lo, hi);
    EXPECT_NEAR(hi.x, 1280.f, 0.5f);
    // The last spot is now in view.
    const motor::Vec2 quinto = componente<motor::RectTransform>(std::string(kPaisaje) + "/Nivel5")->screenCenter();
    EXPECT_GT(quinto.x, 0.f);
    EXPECT_LT(quinto.x, 1280.f);
}

TEST_F(RegionViewPan, AtTheReferenceShapeNothingHangsOverAndADragMovesNothing) {
    abrirVista(1920, 1080);
    EXPECT_NEAR(paisaje().Escala(), 1.f, 1e-4f);  // the canvas's own scale does it all
    EXPECT_NEAR(paisaje().Holgura().x, 0.f, 1e-4f);
    EXPECT_NEAR(paisaje().Holgura().y, 0.f, 1e-4f);
    arrastrar({1200, 500}, {300, 900});
    EXPECT_EQ(camara(), (motor::Vec3{0.f, 0.f, -10.f}));
    cubre(1920, 1080);
}

TEST_F(RegionViewPan, ADragThatStartsOnASpotMovesTheLandscapeAndSendsNoBus) {
    abrirVista(1280, 960);
    const motor::Vec2 uno = componente<motor::RectTransform>(std::string(kPaisaje) + "/Nivel1")->screenCenter();
    const float antes = camara().x;
    arrastrar(uno, {uno.x - 200.f, uno.y});
    EXPECT_GT(camara().x, antes + 1.f);
    EXPECT_FALSE(world->find(std::string(kVista) + "/MenuNivel"));
    // A tap on it is a tap: the bus is sent and the menu opens; its veil takes the drags then.
    tocar(std::string(kPaisaje) + "/Nivel1");
    segundos(0.5);
    ASSERT_TRUE(world->find(std::string(kVista) + "/MenuNivel"));
    const motor::Vec3 conMenu = camara();
    arrastrar({900, 400}, {300, 400});
    EXPECT_EQ(camara(), conMenu);
}

TEST_F(RegionViewPan, ATurnOrResizeRefitsTheLandscapeAndItsBoundsInTheSameFrame) {
    abrirVista(1280, 960);
    arrastrar({1200, 400}, {100, 400});  // to the right end
    const struct {
        int ancho, alto;
        float holguraX, holguraY;  // world units
    } casos[] = {
        // 20:9: the picture is as wide as the screen, 1.25 times its size: 135 px over top and
        // bottom at 1080 px high (7.2 units for 1080 px).
        {2400, 1080, 0.f, 0.9f},
        // Upright: the usable screen is a 16:9 band, which the picture fits exactly.
        {1080, 2400, 0.f, 0.f},
        {1280, 960, 1.6f, 0.f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.ancho) + "x" + std::to_string(c.alto));
        motor::Screen::of(*world).setSize(c.ancho, c.alto);
        frames(1);
        EXPECT_NEAR(paisaje().Holgura().x, c.holguraX, 1e-3f);
        EXPECT_NEAR(paisaje().Holgura().y, c.holguraY, 1e-3f);
        // The camera was brought inside the new bounds.
        EXPECT_LE(std::abs(camara().x), c.holguraX + 1e-3f);
        EXPECT_LE(std::abs(camara().y), c.holguraY + 1e-3f);
        if (c.alto < c.ancho) cubre(c.ancho, c.alto);
    }
}

TEST_F(RegionViewPan, ClosingTheViewPutsTheCameraBackForTheCountryMap) {
    abrirVista(1280, 960);
    ASSERT_NE(camara().x, 0.f);
    tocar(std::string(kVista) + "/BotonCerrar");
    EXPECT_FALSE(world->find(kVista));
    EXPECT_EQ(camara(), (motor::Vec3{0.f, 0.f, -10.f}));
}

}  // namespace
