// The 2D world: screen, cameras, sprites and sprite renderers, colliders and the ray test.
#include <cmath>
#include <fstream>
#include <numbers>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Physics2D.h"
#include "engine/world/SpriteRenderer.h"
#include "support/EngineWorld.h"

using namespace motor;
using enginetest::EngineWorld;

namespace {
// Tolerance for float results. It is absolute, so a result that multiplies its rounding error by a
// long distance passes a wider one of its own.
constexpr float kEps = 1e-4f;

// Compares axis by axis with non-fatal checks, so one run reports each axis that is off. The
// default tolerance can be widened for a single call.
void expectNear(Vec3 a, Vec3 b, float eps = kEps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Adds a camera to a new object and returns a borrowed pointer; the object belongs to the world.
// Nothing is marked here, yet the camera counts as a candidate for Camera::main, so a test that
// wants an unmarked one calls setMain(false).
Camera* makeCamera(World& w, Vec3 at, float orthoSize = 5.f) {
    GameObject* o = w.createObject("Main Camera");
    o->transform().setLocalPosition(at);
    auto* cam = o->addComponent<Camera>();
    cam->setOrthographicSize(orthoSize);
    return cam;
}
}  // namespace

// ---------------------------------------------------------------- screen

using ScreenTest = EngineWorld;

TEST_F(ScreenTest, SafeAreaIsTheWholeScreenUntilSetAndStaysInsideIt) {
    screen().setSize(1920, 1080);
    EXPECT_EQ(screen().safeArea(), (Rect{0, 0, 1920, 1080}));
    // The rectangle spans x 100..2000 and y -20..1180. Cut to the 1920 x 1080 screen it becomes x
    // 100..1920 and y 0..1080, which is 1820 wide and 1080 high.
    screen().setSafeArea({100, -20, 1900, 1200});
    EXPECT_EQ(screen().safeArea(), (Rect{100, 0, 1820, 1080}));
    screen().setSize(0, -5);  // nonsense sizes keep aspects finite
    EXPECT_EQ(screen().width(), 1);
    EXPECT_EQ(screen().height(), 1);
}

TEST_F(ScreenTest, FramePacingSettingsKeepToWhatTheBackendUnderstands) {
    EXPECT_EQ(screen().vSyncCount(), 1);
    EXPECT_EQ(screen().targetFrameRate(), -1);
    screen().setVSyncCount(0);
    screen().setTargetFrameRate(60);
    EXPECT_EQ(screen().vSyncCount(), 0);
    EXPECT_EQ(screen().targetFrameRate(), 60);
    // Neither value may be stored as given: the count reads 0 afterwards, and the rate goes from
    // 60 back to -1, the value the screen started with.
    screen().setVSyncCount(-3);
    screen().setTargetFrameRate(0);  // no rate: the platform's default
    EXPECT_EQ(screen().vSyncCount(), 0);
    EXPECT_EQ(screen().targetFrameRate(), -1);
}

// ---------------------------------------------------------------- camera

using CameraTest = EngineWorld;

TEST_F(CameraTest, OrthographicConversionsRoundTrip) {
    screen().setSize(1920, 1080);
    // The orthographic size is half the view's height: 4.5 up and down, and 4.5 * 16/9 = 8 to each
    // side. Around (3, 2) the view covers x -5..11 and y -2.5..6.5.
    Camera* cam = makeCamera(world, {3, 2, -10}, 4.5f);
    EXPECT_NEAR(cam->aspect(), 16.f / 9.f, kEps);
    // The screen's centre is the camera's position; its corners are orthoSize * aspect away.
    expectNear(cam->screenToWorldPoint({960, 540, 10}), {3, 2, 0});
    // The third number is the distance in front of the camera, so 10 from z = -10 lands on z = 0.
    // Pixel (0, 0) is the bottom left corner.
    expectNear(cam->screenToWorldPoint({0, 0, 10}), {3 - 8, 2 - 4.5f, 0});
    // Viewport coordinates run from 0 to 1 across the view, and z gives the depth back, so a
    // converted point can be fed into the opposite conversion.
    expectNear(cam->worldToViewportPoint({3 + 8, 2 + 4.5f, 0}), {1, 1, 10});
    // 1920 pixels over 16 units is 120 pixels per unit; 4 units left of the centre is 960 - 480 =
    // 480.
    expectNear(cam->worldToScreenPoint({3 - 4, 2, 0}), {480, 540, 10});
    // The bottom right pixel lies at x = 3 + 8 and y = 2 - 4.5. The ray starts 0.3 in front of the
    // camera's position, so its z is -9.7 and not -10.
    const Ray ray = cam->screenPointToRay({1920, 0});
    expectNear(ray.origin, {11, -2.5f, -10 + 0.3f});
    expectNear(ray.direction, {0, 0, 1});
    // The rectangle holds its lower left corner and its size, not two corners: -5 + 16 = 11 is the
    // right edge.
    EXPECT_EQ(cam->viewRect(), (Rect{-5, -2.5f, 16, 9}));
}

TEST_F(CameraTest, PerspectiveRaysSpreadFromTheCamera) {
    screen().setSize(1000, 1000);
    Camera* cam = makeCamera(world, {0, 0, -10});
    cam->setOrthographic(false);
    cam->setFieldOfView(90.f);  // at depth d the view is 2d high
    // Half the view's height at depth d is d * tan(45°) = d, so the top right pixel at depth 10 is
    // 10 units right and 10 up.
    expectNear(cam->screenToWorldPoint({1000, 1000, 10}), {10, 10, 0});
    // Here the depth is -5 - (-10) = 5, where the view reaches 5 units each way. The point is
    // therefore exactly the bottom right corner, (1, 0).
    expectNear(cam->worldToViewportPoint({5, -5, -5}), {1, 0, 5});
    // The middle of the right edge leans as far sideways as forwards: (1, 0, 1) scaled to length 1
    // gives sqrt(0.5) on both axes.
    const Ray ray = cam->screenPointToRay({1000, 500});
    expectNear(ray.direction, {std::sqrt(0.5f), 0, std::sqrt(0.5f)});
    // The ground point under the pointer: where the ray meets z = 0.
    const float t = (0.f - ray.origin.z) / ray.direction.z;
    // Going from z = -10 to 0 takes about 14 units along the slanted ray, which multiplies any
    // error in the direction; hence the wider tolerance.
    expectNear(ray.getPoint(t), {10, 0, 0}, 1e-3f);
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
    Camera* cam = makeCamera(world, {0, 0, -10});
    // The screen changes after the camera was made, so the aspect has to follow the current size
    // and not the one at creation.
    screen().setSize(800, 400);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.f);
    // A set aspect wins over the screen, so the resize on the next line must leave it at 1.5.
    cam->setAspect(1.5f);
    screen().setSize(1000, 1000);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.5f);
    // Resetting goes back to following the screen as it is now: 1000 / 1000 = 1, not the 2 read
    // before the aspect was set.
    cam->resetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 1.f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraMarkedMain) {
    EXPECT_EQ(Camera::main(world), nullptr);
    Camera* side = makeCamera(world, {});
    // This camera was made first and would win on order alone, so the checks below pass only if
    // the mark is respected.
    side->setMain(false);
    Camera* a = makeCamera(world, {});
    Camera* b = makeCamera(world, {});
    EXPECT_EQ(Camera::main(world), a);
    // Switching the object off counts at once: the next line finds b with no frame in between.
    a->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(world), b);
    world.destroy(&b->gameObject());
    EXPECT_EQ(Camera::main(world), nullptr);  // a destroyed camera is gone at once
    step();
    // The camera that was switched off competes again once its object is active. It is the only
    // candidate left, as b is destroyed and the first camera is unmarked.
    a->gameObject().setActive(true);
    EXPECT_EQ(Camera::main(world), a);
}

TEST_F(CameraTest, FittingMarkersToTheScreenWidth) {
    // Markers 16 units apart on a 1920 x 1080 screen give an orthographic size of 4.5,
    // with the view's bottom edge on the markers.
    screen().setSize(1920, 1080);
    Camera* cam = makeCamera(world, {0, 0, -10});
    const Vec3 l{-8, -3, 0}, r{8, -3, 0};
    // The markers are 16 apart, so half the width is 8, and 8 / (16/9) = 4.5. Dividing by the
    // aspect turns a half width into the half height the camera expects.
    cam->setOrthographicSize(std::abs(r.x - l.x) * 0.5f / cam->aspect());
    // Reads the size set on the line above, so the order matters: the centre sits one half height
    // above the markers, at -3 + 4.5 = 1.5.
    cam->transform().setPosition({(l.x + r.x) * 0.5f, l.y + cam->orthographicSize(), -10});
    EXPECT_NEAR(cam->orthographicSize(), 4.5f, kEps);
    EXPECT_NEAR(cam->screenToWorldPoint({0, 0, 10}).y, -3.f, kEps);
    EXPECT_NEAR(cam->screenToWorldPoint({0, 0, 10}).x, -8.f, kEps);
}

// ---------------------------------------------------------------- sprites

using SpriteTest = EngineWorld;

TEST_F(SpriteTest, SizeComesFromTheFileHeader) {
    struct Case {
        const char* file;
        std::string text;
        Vec2 size;
    };
    // The length is passed because the text contains zero bytes, at which a plain C string would
    // end. The data stops right after the header's size fields, so a size can be found only if no
    // picture data is needed.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\x2c\0\0\0\x50", 24);
    // Each row states its size in another way: plain and px numbers; a viewBox behind a
    // commented-out svg tag that must be skipped; percentages, which say nothing absolute and give
    // way to a viewBox with commas; and physical units, where 72pt and 1in are both 96 pixels. The
    // last row also has its extension in capitals.
    const Case cases[] = {
        {"sprites/a.svg", "<svg width=\"64\" height=\"32px\"></svg>", {64, 32}},
        {"sprites/b.svg", "<?xml version='1.0'?><!-- <svg width='1'> --><svg viewBox='0 0 200 100'/>", {200, 100}},
        {"sprites/c.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' width='100%' height='100%' viewBox='0,0,48,48'></svg>",
         {48, 48}},
        {"sprites/d.svg", "<svg width=\"72pt\" height=\"1in\"/>", {96, 96}},
        {"sprites/e.PNG", png, {300, 80}},
    };
    for (const Case& c : cases) {
        writeFile(c.file, c.text);
        std::string error;
        SpriteRef s = SpriteLibrary::instance().load(c.file, error);
        // A failed load gives an empty reference, so the test must stop here before the lines
        // below follow it.
        ASSERT_TRUE(s) << c.file << ": " << error;
        EXPECT_TRUE(s->decoded()) << c.file;
        EXPECT_EQ(s->textureSize(), c.size) << c.file;
        EXPECT_EQ(s->rect(), (Rect{0, 0, c.size.x, c.size.y})) << c.file;
    }
    EXPECT_EQ(log.lines(LogSeverity::Error).size(), 0u);
}

TEST_F(SpriteTest, BoundsFollowPivotAndPixelsPerUnit) {
    writeSvg("sprites/plato.svg", 200, 100);
    std::string error;
    SpriteRef centred = SpriteLibrary::instance().load("sprites/plato.svg", error);
    ASSERT_TRUE(centred) << error;
    // Bounds are a centre and extents, which are half sizes. 200 x 100 pixels with extents of 1
    // and 0.5 means 100 pixels per unit unless options say otherwise.
    EXPECT_EQ(centred->bounds(), (Bounds{{0, 0, 0}, {1, 0.5f, 0}}));
    SpriteOptions foot;
    // With the pivot at the bottom middle and 50 pixels per unit the picture is 4 x 2 units. Its
    // centre lies half its height, 1, above the pivot, and its extents are 2 and 1.
    foot.pivot = {0.5f, 0.f};
    foot.pixelsPerUnit = 50.f;
    SpriteRef s = SpriteLibrary::instance().load("sprites/plato.svg", foot, error);
    EXPECT_EQ(s->bounds(), (Bounds{{0, 1, 0}, {2, 1, 0}}));
    // The options are part of what identifies a loaded sprite, so the same file with another pivot
    // must not hand back or alter the first one.
    EXPECT_NE(s, centred);
    EXPECT_EQ(SpriteLibrary::instance().load("sprites/plato.svg", error), centred);  // loaded once
}

TEST_F(SpriteTest, OnePictureForEachFolderPathAndOptionsHoweverOftenItIsAskedFor) {
    writeSvg("sprites/plato.svg", 200, 100);
    std::string error;
    SpriteOptions corner;
    // The rectangle counts as given through this flag, which keeps "no rectangle" apart from one
    // full of zeros.
    corner.hasRect = true;
    corner.rect = {0, 0, 50, 50};
    const SpriteRef whole = SpriteLibrary::instance().load("sprites/plato.svg", error);
    const SpriteRef part = SpriteLibrary::instance().load("sprites/plato.svg", corner, error);
    ASSERT_TRUE(whole && part) << error;
    EXPECT_NE(whole, part);
    for (int i = 0; i < 3; ++i) {  // a dish's template instantiated again and again
        EXPECT_EQ(SpriteLibrary::instance().load("sprites/plato.svg", error), whole);
        EXPECT_EQ(SpriteLibrary::instance().load("sprites/plato.svg", corner, error), part);
    }
    // Another content folder with a picture of the same name: that folder's picture.
    const std::filesystem::path mine = content;
    motor::ContentFolder::setPath(mine / "otra");
    std::filesystem::create_directories(mine / "otra/sprites");
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the load below reads it.
    std::ofstream(mine / "otra/sprites/plato.svg") << "<svg width='40' height='40'/>";
    const SpriteRef there = SpriteLibrary::instance().load("sprites/plato.svg", error);
    ASSERT_TRUE(there) << error;
    EXPECT_EQ(there->textureSize(), (Vec2{40, 40}));
    motor::ContentFolder::setPath(mine);
    // Back in the first folder the very same object is found, so the load from the other folder
    // did not replace it under the shared relative path.
    EXPECT_EQ(SpriteLibrary::instance().load("sprites/plato.svg", error), whole);
}

TEST_F(SpriteTest, BadSpritesAreRefusedAtLoadWithFileAndPath) {
    writeSvg("sprites/ok.svg", 64, 64);
    writeFile("outside.svg", "<svg width='1' height='1'/>");
    struct Case {
        nlohmann::json sprite;
        std::string expected;
    };
    // A row holds a sprite field as a scene would write it, a path or an object with options, and
    // a piece of the expected reason. "ok.SVG" gets past the extension check, which ignores case,
    // and fails only because no file has that exact name. The rectangle fails by one pixel: 0 + 65
    // > 64.
    const Case cases[] = {
        {"sprites/falta.svg", "sprite file \"sprites/falta.svg\" not found"},
        {"../outside.svg", "expected a picture path under content/"},
        {"/etc/passwd.png", "expected a picture path under content/"},
        {"sprites/ok.txt", "only .svg and .png"},
        {"sprites/ok.svg.txt", "only .svg and .png"},
        {"sprites/.svg", "only .svg and .png"},
        {"sprites/ok.SVG", "sprite file \"sprites/ok.SVG\" not found"},
        {"sprites//ok.svg", "empty, '.' or '..' parts"},
        {"sprites/./ok.svg", "empty, '.' or '..' parts"},
        {"sprites/ok.svg/", "empty, '.' or '..' parts"},
        {{{"path", "sprites/ok.svg"}, {"rect", {0, 0, 65, 10}}}, "lies outside the 64x64 picture"},
        {{{"path", "sprites/ok.svg"}, {"pixelsPerUnit", 0}}, "pixels per unit above 0"},
        {{{"path", "sprites/ok.svg"}, {"tint", 1}}, "unknown key \"tint\""},
        {42, "expected a sprite path"},
    };
    for (const Case& c : cases) {
        // One bad sprite must fail the whole scene load. The place in the scene and the reason are
        // then looked for separately, so the wording between them is free to change.
        EXPECT_FALSE(
            load({{"objects",
                   {{{"name", "Plato"}, {"components", {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", c.sprite}}}}}}}}}}))
            << c.sprite.dump();
        EXPECT_NE(loadErrors().find("scenes/Test.json: /objects/0/components/0/fields/sprite"), std::string::npos)
            << loadErrors();
        EXPECT_NE(loadErrors().find(c.expected), std::string::npos) << loadErrors();
    }
}

TEST_F(SpriteTest, AnUnreadablePictureLoadsAsAPlaceholderWithOneError) {
    writeFile("sprites/roto.svg", "not a picture at all");
    ASSERT_TRUE(
        load({{"objects",
               {{{"name", "A"}, {"components", {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", "sprites/roto.svg"}}}}}}},
                {{"name", "B"}, {"components", {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", "sprites/roto.svg"}}}}}}}}}}))
        << loadErrors();
    const auto* sr = world.find("A")->getComponent<SpriteRenderer>();
    // The reference is set although the picture could not be read, so code that draws gets a
    // sprite object; decoded() is what tells a placeholder apart.
    ASSERT_TRUE(sr->sprite());
    EXPECT_FALSE(sr->sprite()->decoded());
    const auto errors = log.lines(LogSeverity::Error);
    // Two objects name the broken file, but it is reported once and not once per use.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("sprites/roto.svg"), std::string::npos);
}

TEST_F(SpriteTest, AuthoredFormsWriteBackAsTheyWereWritten) {
    writeSvg("sprites/ok.svg", 64, 64);
    const nlohmann::json plain = "sprites/ok.svg";
    // Gives options besides the path, so it has to stay an object, while the bare string above
    // must not grow into one.
    const nlohmann::json full = {
        {"path", "sprites/ok.svg"}, {"pivot", {0.5, 0}}, {"pixelsPerUnit", 64.0}, {"rect", {0, 0, 32, 32}}};
    ASSERT_TRUE(load({{"objects",
                       {{{"name", "A"}, {"components", {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", plain}}}}}}},
                        {{"name", "B"}, {"components", {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", full}}}}}}}}}}))
        << loadErrors();
    // The comparison is between JSON values and not text, so 0 and 0.0 count as equal; the form
    // and the set of keys still have to match.
    const nlohmann::json dump = world.dump();
    EXPECT_EQ(dump["objects"][0]["components"][0]["fields"]["sprite"], plain);
    EXPECT_EQ(dump["objects"][1]["components"][0]["fields"]["sprite"], full);
}

TEST_F(SpriteTest, TheAlphaMaskDecidesWhereASpriteIsOpaque) {
    writeSvg("sprites/region.svg", 100, 100);
    std::string error;
    SpriteRef s = SpriteLibrary::instance().load("sprites/region.svg", error);
    EXPECT_FLOAT_EQ(s->alphaAt({0.1f, 0.1f}), 1.f);  // bounds only, until a mask arrives
    EXPECT_FLOAT_EQ(s->alphaAt({1.5f, 0.1f}), 0.f);
    // 2 x 2 mask, top row first: opaque top-left only.
    s->setAlphaMask(2, 2, {255, 0, 0, 0});
    // Sprite coordinates run upwards while mask rows run downwards: y = 0.75 falls in the first
    // row and x = 0.25 in the first column, whose 255 reads as 1.
    EXPECT_FLOAT_EQ(s->alphaAt({0.25f, 0.75f}), 1.f);
    EXPECT_FLOAT_EQ(s->alphaAt({0.25f, 0.25f}), 0.f);
    EXPECT_FLOAT_EQ(s->alphaAt({0.75f, 0.75f}), 0.f);
    // A 3 x 3 mask needs nine values and gets two. Taking it would leave most of the mask without
    // data.
    s->setAlphaMask(3, 3, {1, 2});  // wrong size: refused, the old mask stays
    EXPECT_FLOAT_EQ(s->alphaAt({0.25f, 0.75f}), 1.f);
}

// ---------------------------------------------------------------- sprite renderers

using SpriteRendererTest = EngineWorld;

TEST_F(SpriteRendererTest, BoundsCoverTheTransformedSprite) {
    writeSvg("sprites/fondo.svg", 400, 200);
    std::string error;
    GameObject* o = world.createObject("Fondo");
    auto* sr = o->addComponent<SpriteRenderer>();
    sr->setSprite(SpriteLibrary::instance().load("sprites/fondo.svg", error));
    o->transform().setLocalPosition({1, 2, 0});
    o->transform().setLocalScale({2, 3, 1});
    // 400 x 200 pixels are 4 x 2 units, so the extents are 2 and 1; scaled by 2 and 3 they become
    // 4 and 3. The centre moves with the object.
    EXPECT_EQ(sr->bounds(), (Bounds{{1, 2, 0}, {4, 3, 0}}));
    // A quarter turn swaps the two extents, since the bounds stay aligned with the world's axes.
    o->transform().setLocalRotation(90.f);
    const Bounds turned = sr->bounds();
    EXPECT_NEAR(turned.extents.x, 3.f, kEps);
    EXPECT_NEAR(turned.extents.y, 4.f, kEps);
    // Stretching it over a 16:9 view of size 5: 2 x the extents is the sprite's size.
    screen().setSize(1600, 900);
    Camera* cam = makeCamera(world, {0, 0, -10}, 5.f);
    o->transform().setLocalRotation(0.f);
    o->transform().setLocalScale({1, 1, 1});
    // The view is 2 * 5 = 10 high and 10 * 16/9 = 17.78 wide. Over the unscaled 4 x 2 sprite that
    // gives factors of 4.444 and 5.
    const float h = 2.f * cam->orthographicSize(), w = h * cam->aspect();
    const Vec3 size = sr->bounds().size();
    EXPECT_NEAR(w / size.x, 4.444f, 1e-3f);
    EXPECT_NEAR(h / size.y, 5.f, 1e-3f);
}

TEST_F(SpriteRendererTest, TheDrawListStaysInSortingOrderThenEnableOrder) {
    // The order is set after the component is added, so the list has to move a renderer whose
    // order changes later.
    auto make = [&](const char* name, int order) {
        auto* sr = world.createObject(name)->addComponent<SpriteRenderer>();
        sr->setSortingOrder(order);
        return sr;
    };
    auto* a = make("a", 0);
    auto* b = make("b", 5);
    auto* c = make("c", 0);
    auto* d = make("d", -1);
    // Object names are single letters here, so joining them spells the draw order, back to front.
    auto names = [&] {
        std::string s;
        for (const SpriteRenderer* r : SpriteDrawList::of(world).renderers()) s += r->name();
        return s;
    };
    EXPECT_EQ(names(), "dacb");
    a->setSortingOrder(10);
    EXPECT_EQ(names(), "dcba");
    // Only active renderers are listed. Leaving and coming back gives b a new, later place among
    // those of equal order.
    b->gameObject().setActive(false);
    EXPECT_EQ(names(), "dca");
    b->gameObject().setActive(true);  // back last among its order
    c->setSortingOrder(5);            // keeps its place in enable order: enabled before b
    EXPECT_EQ(names(), "dcba");
    world.destroy(&d->gameObject());
    step();
    EXPECT_EQ(names(), "cba");
    // One leaving from the middle of its order takes only its own place.
    auto* e = make("e", 5);
    make("f", 5);
    // The order was c, b, e, f, a. Three share order 5 with e, so removing by order alone could
    // take the wrong one.
    e->setEnabled(false);
    EXPECT_EQ(names(), "cbfa");
    b->gameObject().setActive(false);
    EXPECT_EQ(names(), "cfa");
}

// ---------------------------------------------------------------- colliders

using ColliderTest = EngineWorld;

TEST_F(ColliderTest, PointTestsFollowTheTransform) {
    GameObject* box = world.createObject("Box");
    auto* bc = box->addComponent<BoxCollider2D>();
    bc->setSize({2, 1});
    box->transform().setLocalPosition({10, 0, 0});
    // A quarter turn makes the box cover x 9.5..10.5 and y -1..1.
    box->transform().setLocalRotation(90.f);  // now 1 wide and 2 high

    GameObject* ring = world.createObject("Ring");
    auto* cc = ring->addComponent<CircleCollider2D>();
    cc->setRadius(1.f);
    cc->setOffset({1, 0});
    ring->transform().setLocalScale({1, 3, 1});  // stays round, radius 3; offset moves with the scale

    GameObject* poly = world.createObject("L");
    auto* pc = poly->addComponent<PolygonCollider2D>();
    ASSERT_TRUE(pc->setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}));  // an L
    poly->transform().setLocalPosition({-10, 0, 0});

    struct Case {
        const Collider2D* c;
        Vec2 p;
        bool inside;
    };
    // (10.9, 0) would be inside the unturned box. The ring is centred on (1, 0), so (-1.9, 0) is
    // 2.9 away and inside its radius of 3. Relative to the polygon, (-8.5, 1.5) is (1.5, 1.5), in
    // the notch of the L. Points exactly on an edge or corner count as inside.
    const Case cases[] = {
        {bc, {10.4f, 0.9f}, true}, {bc, {10.9f, 0.f}, false}, {bc, {10.5f, 1.f}, true},  {cc, {1.f, 2.9f}, true},
        {cc, {1.f, 3.1f}, false},  {cc, {-1.9f, 0.f}, true},  {pc, {-9.5f, 1.5f}, true}, {pc, {-8.5f, 1.5f}, false},
        {pc, {-8.f, 0.5f}, true},  {pc, {-9.f, 1.f}, true},  // on the inner corner
    };
    for (const Case& c : cases) EXPECT_EQ(c.c->overlapPoint(c.p), c.inside) << c.c->name() << " at " << c.p.x << ", " << c.p.y;
}

TEST_F(ColliderTest, APolygonNeedsThreePoints) {
    EXPECT_FALSE(load(
        {{"objects",
          {{{"name", "Zona"}, {"components", {{{"type", "PolygonCollider2D"}, {"fields", {{"points", {{0, 0}, {1, 0}}}}}}}}}}}}));
    EXPECT_NE(loadErrors().find("scenes/Test.json: /objects/0/components/0/fields/points: expected a polygon of at least "
                                "three points [x, y], got 2"),
              std::string::npos)
        << loadErrors();
    // Leaving the points out of a scene is an error of its own, although a polygon made in code
    // starts with four of them.
    EXPECT_FALSE(load({{"objects", {{{"name", "Zona"}, {"components", {{{"type", "PolygonCollider2D"}}}}}}}}));
    EXPECT_NE(loadErrors().find("missing required field \"points\""), std::string::npos) << loadErrors();
    auto* pc = world.createObject("Z")->addComponent<PolygonCollider2D>();
    // A refused call changes nothing: the four starting points are still there afterwards.
    EXPECT_FALSE(pc->setPoints({{0, 0}}));
    EXPECT_EQ(pc->points().size(), 4u);
}

TEST_F(ColliderTest, RaysAlongThePlaneHitTheNearestCollider) {
    auto* near = world.createObject("Near")->addComponent<BoxCollider2D>();
    near->transform().setLocalPosition({3, 0, 0});
    auto* far = world.createObject("Far")->addComponent<CircleCollider2D>();
    far->transform().setLocalPosition({6, 0, 0});
    auto* tri = world.createObject("Tri")->addComponent<PolygonCollider2D>();
    // The tip at (0, -1) points down; with the object at y = 5 the ray going up from the origin
    // first meets it at y = 4.
    tri->setPoints({{0, -1}, {1, 1}, {-1, 1}});
    tri->transform().setLocalPosition({0, 5, 0});
    Physics2D& physics = Physics2D::of(world);
    // The box is 1 wide around x = 3, so its near side is at 2.5. The circle starts at 6 - 0.5 =
    // 5.5 on the same line and must lose.
    RaycastHit2D hit = physics.raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.distance, 2.5f, kEps);
    EXPECT_NEAR(hit.point.x, 2.5f, kEps);
    EXPECT_FALSE(physics.raycast({0, 0}, {1, 0}, 2.f));  // too short
    EXPECT_FALSE(physics.raycast({0, 0}, {-1, 0}));
    // The distance comes back in world units, 4, and not as 2 lengths of the given direction.
    hit = physics.raycast({0, 0}, {0, 2});  // direction need not be unit
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, tri);
    EXPECT_NEAR(hit.distance, 4.f, kEps);
    near->setEnabled(false);
    EXPECT_EQ(physics.raycast({0, 0}, {1, 0}).collider, far);
    EXPECT_NEAR(physics.raycast({0, 0}, {1, 0}).distance, 5.5f, kEps);
}

// ---------------------------------------------------------------- the ray test from the camera

class TopmostTest : public EngineWorld {
protected:
    // Overriding replaces the base fixture's SetUp, so it is called explicitly, before the screen
    // and the world are used.
    void SetUp() override {
        EngineWorld::SetUp();
        screen().setSize(1000, 1000);
        makeCamera(world, {0, 0, -10}, 5.f);  // 100 px per unit, centre at (500, 500)
    }
    // Puts the colliders on top of each other at the origin, each 1 x 1 and so covering pixels
    // 450..550. The renderer gets no sprite, as only its sorting order matters; without a renderer
    // the order argument is ignored.
    Collider2D* stacked(const char* name, int order, bool withRenderer = true) {
        GameObject* o = world.createObject(name);
        if (withRenderer) o->addComponent<SpriteRenderer>()->setSortingOrder(order);
        return o->addComponent<BoxCollider2D>();
    }
    // The camera looks straight along z, so the ray's direction has no x or y part. The raycast
    // then picks the topmost collider at that point instead of the nearest along a line. A miss
    // gives nullptr.
    Collider2D* tapAt(Vec2 screenPoint) {
        const Ray ray = Camera::main(world)->screenPointToRay(screenPoint);
        return Physics2D::of(world).raycast(ray.origin.xy(), ray.direction.xy()).collider;
    }
};

TEST_F(TopmostTest, HighestSortingOrderThenLastDrawnWins) {
    Collider2D* low = stacked("low", 0);
    Collider2D* high = stacked("high", 3);
    Collider2D* highLater = stacked("highLater", 3);
    Collider2D* bare = stacked("bare", 0, false);
    EXPECT_EQ(tapAt({500, 500}), highLater);
    highLater->gameObject().getComponent<SpriteRenderer>()->setSortingOrder(1);
    EXPECT_EQ(tapAt({500, 500}), high);
    // Switches off the collider alone; the renderer keeps its order of 3, yet the object can no
    // longer be hit.
    high->setEnabled(false);
    EXPECT_EQ(tapAt({500, 500}), highLater);
    highLater->gameObject().setActive(false);
    EXPECT_EQ(tapAt({500, 500}), low);  // a collider without a sprite ranks below sprites of order 0
    // Together with the check above this places a bare collider between sprites of order -1 and
    // those of order 0.
    low->gameObject().getComponent<SpriteRenderer>()->setSortingOrder(-1);
    EXPECT_EQ(tapAt({500, 500}), bare);
    // Pixel 700 is x = 2 in the world, well past the colliders' edge at 0.5.
    EXPECT_EQ(tapAt({700, 500}), nullptr);
}

TEST_F(TopmostTest, AnInterfaceElementThatTakesThePointerCoversTheWorld) {
    Collider2D* dish = stacked("dish", 0);
    GameObject* canvas = world.createObject("Canvas");
    // The reference resolution equals the screen, so one interface unit is one pixel and the
    // panel's 50 units are 50 pixels.
    canvas->addComponent<Canvas>()->setReferenceResolution({1000, 1000});
    GameObject* panel = world.createObject("Panel", canvas);
    auto* img = panel->addComponent<Image>();
    panel->getComponent<RectTransform>()->setSizeDelta({50, 50});  // 475..525 on screen
    // No frame runs in this test, so the layout is done by hand; the checks on the draw list and
    // on the covered point need the panel in place.
    UiService::of(world).layout();
    ASSERT_EQ(UiService::of(world).drawList().size(), 1u);
    EXPECT_TRUE(UiService::of(world).coversScreenPoint({500, 500}));
    EXPECT_EQ(tapAt({500, 500}), nullptr);
    EXPECT_EQ(tapAt({460, 500}), dish);  // beside the panel, still on the dish
    // The panel is still there but lets the pointer through, and this counts without another
    // layout.
    img->setRaycastTarget(false);
    EXPECT_EQ(tapAt({500, 500}), dish);
    // Taking the pointer is turned on again first, so that the dish is reached below only because
    // the panel is inactive.
    img->setRaycastTarget(true);
    panel->setActive(false);
    EXPECT_EQ(tapAt({500, 500}), dish);
    // This call takes world coordinates: (0, 0) is the point under pixel (500, 500).
    EXPECT_EQ(Physics2D::of(world).raycastWorldOnly({0, 0}, {}).collider, dish);
}
