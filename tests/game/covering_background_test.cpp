// The start screen's background on every phone: it keeps its drawn shape and covers the usable
// screen (never stretched: the sun stays round), and the sun's glow stays on the sun.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/world/Screen.h"
#include "game/support/RealGameWorld.h"

namespace {

class CoveringBackground : public zampira_test::RealGameTest {
protected:
    motor::Rect enPantalla(const std::string& ruta) {
        motor::Vec2 c[4] = {};
        const motor::RectTransform* r = componente<motor::RectTransform>(ruta);
        EXPECT_TRUE(r) << ruta;
        if (r) r->screenCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
};

TEST_F(CoveringBackground, EveryShapeIsCoveredInThePicturesOwnShapeWithTheGlowOnTheSun) {
    const struct {
        int ancho, alto;
        motor::Rect util;  // the usable screen, pixels from the lower left
    } casos[] = {
        {1920, 1080, {0, 0, 1920, 1080}}, {1280, 960, {0, 0, 1280, 960}},           {2400, 1080, {0, 0, 2400, 1080}},
        {800, 480, {0, 0, 800, 480}},     {1080, 2400, {0, 896.25f, 1080, 607.5f}},  // upright: the 16:9 band
    };
    ASSERT_TRUE(abrir("Inicio"));
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.ancho) + "x" + std::to_string(c.alto));
        motor::Screen::of(*world).setSize(c.ancho, c.alto);
        frames(1);
        const motor::Rect fondo = enPantalla("Pantalla/Fondo");
        EXPECT_NEAR(fondo.width / fondo.height, 1280.f / 720.f, 1e-3f);
        EXPECT_LE(fondo.x, c.util.x + 0.5f);
        EXPECT_LE(fondo.y, c.util.y + 0.5f);
        EXPECT_GE(fondo.x + fondo.width, c.util.x + c.util.width - 0.5f);
        EXPECT_GE(fondo.y + fondo.height, c.util.y + c.util.height - 0.5f);
        // One side fits exactly: covering, not zoomed in further.
        EXPECT_TRUE(std::abs(fondo.width - c.util.width) < 0.5f || std::abs(fondo.height - c.util.height) < 0.5f);
        // The glow's centre on the picture, as a fraction of it: where the drawing's sun is.
        const motor::Rect brillo = enPantalla("Pantalla/Fondo/Brillo");
        const float fx = (brillo.x + brillo.width / 2 - fondo.x) / fondo.width;
        const float fy = (brillo.y + brillo.height / 2 - fondo.y) / fondo.height;
        EXPECT_NEAR(fx, 1060.f / 1280.f, 2e-3f);
        EXPECT_NEAR(fy, (720.f - 150.f) / 720.f, 2e-3f);
    }
}

// The country map opens with its top edge, and the header, on the usable screen's top on every
// shape: no strip of bare sea above the map on a tablet, the band's top on an upright phone.
TEST_F(CoveringBackground, TheCountryMapHangsFromTheUsableTop) {
    const struct {
        int ancho, alto;
        float arriba;  // the usable screen's top, pixels from the bottom
    } casos[] = {{1920, 1080, 1080}, {1280, 960, 960}, {2400, 1080, 1080}, {1080, 2400, 896.25f + 607.5f}};
    ASSERT_TRUE(abrir("Mapa"));
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.ancho) + "x" + std::to_string(c.alto));
        motor::Screen::of(*world).setSize(c.ancho, c.alto);
        frames(1);
        const motor::Rect mapa = enPantalla("Pantalla/Pais/Mapa");
        EXPECT_NEAR(mapa.y + mapa.height, c.arriba, 0.5f);
        const motor::Rect cinta = enPantalla("Pantalla/Pais/Cinta");
        EXPECT_LT(cinta.y + cinta.height, c.arriba + 0.5f);
        EXPECT_GT(cinta.y + cinta.height, c.arriba - 0.1f * static_cast<float>(c.alto));
    }
}

}  // namespace
