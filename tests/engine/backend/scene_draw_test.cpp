/*
 * Builds small scenes from JSON, lets the world run a step, has a SceneDrawer turn it into a
 * DrawList, and checks the commands one by one. The tests cover the path from world units or
 * canvas units to screen pixels, what gets left out, and the order of world sprites, interface and
 * particles. They share a drawer, a list and a world through the fixture. The list shows the world
 * as it was at the last build, so a later step needs a new build before the commands are read.
 */
#include "engine/backend/SceneDraw.h"
#include "engine/support/EngineWorld.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"

using namespace motor;
using namespace enginetest;

namespace {
class SceneDrawTest : public EngineWorld {
protected:
    SceneDrawer drawer;
    DrawList list;
    void SetUp() override {
        EngineWorld::SetUp();
        // At scale 1 this picture covers one world unit, and the wide one below covers two by one,
        // so expected sizes can be read straight from the SVG sizes.
        writeSvg("sprites/a.svg", 100, 100);
        writeSvg("sprites/wide.svg", 200, 100);
    }
    // A camera seeing 12.8 x 7.2 units on the 1280 x 720 screen: 100 px per unit.
    std::string camera() const {
        return R"({"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera", "fields": {"orthographicSize": 3.6, "backgroundColor": [0.1, 0.2, 0.3, 1]}}]})";
    }
    // Puts the camera in front of the given objects, joined by a comma, so `objects` must hold at
    // least one. The ASSERT leaves only this helper when loading fails; the tests check the list
    // size themselves before reading commands.
    void loadObjects(const std::string& objects) {
        ASSERT_TRUE(loadText(("{\"objects\": [" + camera() + ", " + objects + "]}").c_str())) << loadErrors();
        step();
        drawer.build(world, list);
    }
    const DrawCommand& at(std::size_t i) const { return list.commands().at(i); }
};

// Compares within a hundredth of a pixel, since positions come out of float arithmetic.
void expectRect(const PixelRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.w, w, 0.01f);
    EXPECT_NEAR(r.h, h, 0.01f);
}

TEST_F(SceneDrawTest, SpritesLandWhereTheCameraSeesThemInSortingOrder) {
    loadObjects(R"(
        {"name": "Top", "position": [1, 1, 0], "components": [{"type": "SpriteRenderer", "fields": {"sprite": "sprites/a.svg", "sortingOrder": 5}}]},
        {"name": "Bottom", "position": [-2, 0, 0], "components": [{"type": "SpriteRenderer", "fields": {"sprite": "sprites/wide.svg", "color": [1, 0, 0, 0.5]}}]}
    )");
    // The higher sorting order is written first in the scene, so document order alone would fail
    // the checks below.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(*at(0).image, "sprites/wide.svg");  // order 0 first, under order 5
    // Screen y grows downwards in the list: a world y of 1 is 100 px above the middle.
    expectRect(at(0).dst, 640 - 200 - 100, 360 - 50, 200, 100);
    EXPECT_EQ(at(0).color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(at(0).imageW, 200);
    EXPECT_EQ(at(0).imageH, 100);
    // One unit right and one up puts the centre at 740, 260; taking off half of 100 gives a corner
    // at 690, 210.
    expectRect(at(1).dst, 640 + 100 - 50, 360 - 100 - 50, 100, 100);
    EXPECT_EQ(drawer.background(), (Color{0.1f, 0.2f, 0.3f, 1}));
}

TEST_F(SceneDrawTest, RotationScaleAndMirrorBecomeAngleSizeAndFlip) {
    loadObjects(R"(
        {"name": "Turned", "rotation": 30, "scale": [2, 1, 1], "components": [{"type": "SpriteRenderer", "fields": {"sprite": "sprites/a.svg"}}]},
        {"name": "Mirrored", "scale": [1, -1, 1], "components": [{"type": "SpriteRenderer", "fields": {"sprite": "sprites/a.svg", "flipX": true}}]}
    )");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NEAR(at(0).angle, -30.f, 0.01f);  // counter-clockwise in the world is clockwise on screen
    EXPECT_NEAR(at(0).dst.w, 200.f, 0.01f);
    EXPECT_NEAR(at(0).dst.h, 100.f, 0.01f);
    EXPECT_EQ(at(0).imageW, 200);  // rasterised at the size it is drawn
    // One flip comes from the sprite's field and the other from the negative y scale. The angle
    // must stay 0: the mirroring may not be turned into a rotation.
    EXPECT_TRUE(at(1).flipX);
    EXPECT_TRUE(at(1).flipY);
    EXPECT_NEAR(at(1).angle, 0.f, 0.01f);
}

TEST_F(SceneDrawTest, HiddenTransparentAndOffScreenSpritesAreSkipped) {
    loadObjects(R"(
        {"name": "Far", "position": [50, 0, 0], "components": [{"type": "SpriteRenderer", "fields": {"sprite": "sprites/a.svg"}}]},
        {"name": "Clear", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "sprites/a.svg", "color": [1, 1, 1, 0]}}]},
        {"name": "Off", "active": false, "components": [{"type": "SpriteRenderer", "fields": {"sprite": "sprites/a.svg"}}]},
        {"name": "Edge", "position": [6.8, 0, 0], "components": [{"type": "SpriteRenderer", "fields": {"sprite": "sprites/a.svg"}}]}
    )");
    ASSERT_EQ(list.size(), 1u);  // only the one half on screen
    // The centre lies at 640 + 680 = 1320, past the right border, but the left edge is at 1270 and
    // still shows. Culling must therefore go by the rectangle, not by the centre.
    EXPECT_NEAR(at(0).dst.x, 1280 + 40 - 50, 0.01f);
}

TEST_F(SceneDrawTest, InterfaceDrawsOverTheWorldWithFillsAndScaledLabels) {
    // Must come before loading, because loadObjects already steps the world and builds the list.
    screen().setSize(2560, 1440);  // twice the reference: the canvas doubles everything
    loadObjects(R"(
        {"name": "World", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "sprites/a.svg", "sortingOrder": 100}}]},
        {"name": "UI", "components": [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}],
         "children": [
          {"name": "Clock", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [-100, 0], "sizeDelta": [50, 50]}},
                                           {"type": "Image", "fields": {"sprite": "sprites/a.svg", "type": "Filled", "fillMethod": "Radial360", "fillAmount": 0.3, "fillClockwise": false}}]},
          {"name": "Panel", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 20]}}, {"type": "Image", "fields": {"color": [0, 0, 1, 1]}}]},
          {"name": "Label", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [300, 40]}},
                                           {"type": "Text", "fields": {"text": "¡Hola!", "fontSize": 20, "bold": true, "alignment": "LowerRight"}}]}
        ]}
    )");
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(at(0).kind, DrawKind::Sprite);  // the world, whatever its sorting order
    const DrawCommand& clock = at(1);
    EXPECT_EQ(clock.fill, DrawFill::Radial);
    EXPECT_FLOAT_EQ(clock.fillAmount, 0.3f);
    EXPECT_FALSE(clock.fillClockwise);
    // The offset of -100 and the size of 50 both double: the centre is 200 px left of 1280 and the
    // half size is 50, so the corner is at 1030, 670.
    expectRect(clock.dst, 1280 - 200 - 50, 720 - 50, 100, 100);
    EXPECT_EQ(at(2).kind, DrawKind::Solid);  // an image without a sprite is its colour
    const DrawCommand& label = at(3);
    EXPECT_EQ(label.kind, DrawKind::Text);
    EXPECT_EQ(*label.text, "¡Hola!");
    // The font size goes through the same canvas factor: 20 points times 2.
    EXPECT_EQ(label.fontSize, 40);
    EXPECT_NE(label.font->find("Bold"), std::string::npos);
    EXPECT_EQ(label.alignH, TextAlignH::Right);
    EXPECT_EQ(label.alignV, TextAlignV::Bottom);
}

TEST_F(SceneDrawTest, PreserveAspectFitsThePictureInItsRectangle) {
    loadObjects(R"(
        {"name": "UI", "components": [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}],
         "children": [{"name": "Pic", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
                                                    {"type": "Image", "fields": {"sprite": "sprites/wide.svg", "preserveAspect": true}}]}]}
    )");
    ASSERT_EQ(list.size(), 1u);
    // A 2:1 picture in a 100 x 100 square is limited by its width, so it becomes 100 x 50. It
    // stays centred: 640 - 50 = 590 and 360 - 25 = 335.
    expectRect(at(0).dst, 590, 335, 100, 50);
}

TEST_F(SceneDrawTest, ParticlesDrawLastAsDotsBySortingOrder) {
    loadObjects(R"(
        {"name": "Sparks", "position": [1, 0, 0], "components": [{"type": "ParticleSystem", "fields": {"burst": 3, "speed": 0, "lifetime": 5,
            "startSize": 0.2, "endSize": 0.2, "startColor": [1, 0, 0, 1], "endColor": [1, 0, 0, 1], "playOnAwake": true, "sortingOrder": 9}}]},
        {"name": "Smoke", "components": [{"type": "ParticleSystem", "fields": {"burst": 2, "speed": 0, "lifetime": 5,
            "startColor": [0.5, 0.5, 0.5, 1], "endColor": [0.5, 0.5, 0.5, 1], "playOnAwake": true, "sortingOrder": 1}}]},
        {"name": "UI", "components": [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}],
         "children": [{"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"color": [0, 0, 1, 1]}}]}]}
    )");
    step();
    drawer.build(world, list);
    // One panel, two smoke particles and three sparks. The build inside loadObjects already put
    // the panel in the list, so a build that appended instead of starting over would give more
    // than six.
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(at(0).kind, DrawKind::Solid);  // the interface first, the particles over it
    for (std::size_t i = 1; i < 6; ++i) EXPECT_EQ(at(i).kind, DrawKind::Dot);
    EXPECT_EQ(at(1).color.r, 0.5f);  // order 1 before order 9
    EXPECT_EQ(at(5).color, (Color{1, 0, 0, 1}));
    expectRect(at(5).dst, 740 - 10, 360 - 10, 20, 20);  // 0.2 units across at 100 px a unit
}

TEST_F(SceneDrawTest, NoCameraDrawsOnlyTheInterfaceOnBlack) {
    // Loads directly, because loadObjects would add a camera.
    ASSERT_TRUE(loadText(
        R"({"objects": [{"name": "S", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "sprites/a.svg"}}]}]})"));
    step();
    drawer.build(world, list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(drawer.background(), (Color{0, 0, 0, 1}));
}
}  // namespace
