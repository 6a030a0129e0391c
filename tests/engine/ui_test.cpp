// The interface: canvas scaling, rectangle layout, images, labels, buttons, sliders and the
// pointer events that reach them.
#include <cmath>

#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"
#include "support/EngineWorld.h"

using namespace motor;

namespace {
// Tolerance for screen and canvas positions and for values worked out from them; results that
// should come out exact are compared with EXPECT_EQ instead.
constexpr float kEps = 1e-3f;

// Records the pointer events it receives, as a map-drag component would.
struct PointerLog : Component, BeginDragHandler, DragHandler, EndDragHandler, PointerClickHandler {
    // The two vectors run in parallel: record() pushes to both, so an index found in events also
    // gives the position of that event. The drag test relies on this to see where "end" happened.
    std::vector<std::string> events;
    std::vector<Vec2> positions;
    void onBeginDrag(const PointerEventData& e) override { record("begin", e.position); }
    void onDrag(const PointerEventData& e) override { record("drag", e.position); }
    void onEndDrag(const PointerEventData& e) override { record("end", e.position); }
    void onPointerClick(const PointerEventData& e) override { record("click", e.position); }
    void record(const char* what, Vec2 p) {
        events.push_back(what);
        positions.push_back(p);
    }
};

// Target for listeners that a scene binds by name: Count takes a button's onClick and Value takes
// a slider's float. last starts at -1, outside the sliders' 0 to 1 range, so a call that never
// came can't pass for a value of zero.
struct ClickCounter : Component {
    int clicks = 0;
    float last = -1.f;
    void Count() { ++clicks; }
    void Value(float v) { last = v; }
};

class Ui : public enginetest::EngineWorld {
protected:
    // The base set-up comes first, before the world and the screen are used. Screen and reference
    // resolution are both 1280x720, so the scale is 1: unless a test resizes the screen, canvas
    // units equal pixels and the canvas centre is (640, 360).
    void SetUp() override {
        EngineWorld::SetUp();
        // Scene JSON refers to the component and its operations by these strings, so they must
        // match the "component" and "operation" fields in the loaded scenes below.
        Registry::instance()
            .component<ClickCounter>("ClickCounter")
            .operation("Count", &ClickCounter::Count)
            .operation("Value", &ClickCounter::Value);
        Registry::instance().component<PointerLog>("PointerLog");
        screen().setSize(1280, 720);
        canvas = world.createObject("Canvas");
        canvas->addComponent<Canvas>()->setReferenceResolution({1280, 720});
    }
    // An element under a parent: anchors at the parent's centre unless given.
    template <class G = Image>
    G* element(const char* name, GameObject* parent, Vec2 size, Vec2 pos = {}) {
        // A null parent means the canvas root, which is how the tests ask for a top-level element.
        GameObject* o = world.createObject(name, parent ? parent : canvas);
        G* g = o->addComponent<G>();
        // The rectangle is fetched, not added, and is used without a check: adding G must already
        // have given the object a RectTransform.
        RectTransform* rt = o->getComponent<RectTransform>();
        // The size delta is the real size only while both anchors sit on one point. A test that
        // spreads the anchors afterwards gets the anchor span added to it.
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(pos);
        return g;
    }
    // Appends to the script, so several taps can be queued with rising times. The test must then
    // step the world past the last of them.
    void tap(Vec2 p, double at = 0.0) { ScriptedInput::of(world).add(InputStep::tap(at, InputTarget::screenPoint(p))); }
    GameObject* canvas = nullptr;
};
}  // namespace

// ---------------------------------------------------------------- canvas

TEST_F(Ui, CanvasScaleBlendsWidthAndHeightRatios) {
    struct Case {
        int w, h;
        float match, scale;
    };
    // At 2340x1080 the width ratio is 2340 / 1280 = 1.828125 and the height ratio is 1080 / 720 =
    // 1.5. Match 0 takes the first and match 1 the second. Halfway gives their geometric mean,
    // about 1.656, not the plain average of about 1.664; kEps is tight enough to tell them apart.
    const Case cases[] = {
        {1280, 720, 0.5f, 1.f},          {2560, 1440, 0.f, 2.f},       {2560, 1440, 1.f, 2.f},
        {2340, 1080, 1.f, 1.5f},         {2340, 1080, 0.f, 1.828125f}, {2340, 1080, 0.5f, std::sqrt(1.5f * 1.828125f)},
        {1024, 768, 1.f, 768.f / 720.f},
    };
    auto* c = canvas->getComponent<Canvas>();
    for (const Case& k : cases) {
        // No layout pass runs in this loop, so the scale has to follow the screen size and the
        // match value as soon as they are set.
        screen().setSize(k.w, k.h);
        c->setMatchWidthOrHeight(k.match);
        EXPECT_NEAR(c->scaleFactor(), k.scale, kEps) << k.w << "x" << k.h << " match " << k.match;
        // Canvas units times scale must give back the pixel width: 2340 pixels at scale 1.5 make a
        // canvas 1560 units wide.
        EXPECT_NEAR(c->canvasSize().x * c->scaleFactor(), static_cast<float>(k.w), 0.01f);
    }
}

// Each bad value must stop the load, and the message must say both which component failed and why.
TEST_F(Ui, ACanvasNeedsAReferenceResolution) {
    // In turn: no resolution at all, a width of zero, and an array with one number instead of two.
    // Entry i pairs with expected[i], so a new case needs an entry in both arrays and a higher
    // loop bound.
    const nlohmann::json bad[] = {
        nlohmann::json::object(), {{"referenceResolution", {0, 720}}}, {{"referenceResolution", {1280}}}};
    const char* expected[] = {"missing required field \"referenceResolution\" of Canvas",
                              "/fields/referenceResolution: expected a reference resolution [width, height] above zero",
                              "/fields/referenceResolution"};
    for (int i = 0; i < 3; ++i) {
        // The scene is parsed afresh on each pass, so the fields of one case don't carry over into
        // the next.
        nlohmann::json scene = nlohmann::json::parse(R"({"objects": [{"name": "HUD", "components": [{"type": "Canvas"}]}]})");
        scene["objects"][0]["components"][0]["fields"] = bad[i];
        EXPECT_FALSE(load(scene));
        // The message leads to the component by scene file and JSON pointer; the pointer's indices
        // match the single object and component built above.
        EXPECT_NE(loadErrors().find(std::string("scenes/Test.json: /objects/0/components/0")), std::string::npos);
        EXPECT_NE(loadErrors().find(expected[i]), std::string::npos) << loadErrors();
    }
}

// ---------------------------------------------------------------- layout

TEST_F(Ui, AnchorsPivotAndSizePlaceTheRectangleOnScreen) {
    screen().setSize(2560, 1440);  // scale 2
    auto* panel = element("Panel", nullptr, {0, 0});
    RectTransform* p = panel->gameObject().getComponent<RectTransform>();
    // Stretched over the right half of the canvas, 20 units in from its edges.
    p->setAnchorMin({0.5f, 0.f});
    // The anchors span 640x720 canvas units, x 640 to 1280 and y 0 to 720. The offsets then pull
    // each edge in by 20, leaving x 660 to 1260 and y 20 to 700, which is 600x680.
    p->setAnchorMax({1.f, 1.f});
    p->setOffsetMin({20, 20});
    p->setOffsetMax({-20, -20});
    EXPECT_EQ(p->size(), (Vec2{640 - 40, 720 - 40}));
    auto* icon = element("Icon", &panel->gameObject(), {100, 50});
    RectTransform* i = icon->gameObject().getComponent<RectTransform>();
    // With anchors and pivot all at the top-left, the anchored position runs from the panel's
    // top-left corner to the icon's. Y grows upwards, so -10 moves the icon down.
    i->setAnchorMin({0, 1});
    i->setAnchorMax({0, 1});
    i->setPivot({0, 1});
    i->setAnchoredPosition({10, -10});
    UiService::of(world).layout();
    Vec2 corners[4];
    // Index 1 is the top-left corner and index 3 the bottom-right. The icon covers x 670 to 770
    // and y 640 to 690 in canvas units, and scale 2 doubles these on screen.
    i->screenCorners(corners);
    // Panel's top-left is canvas (660, 700) -> screen (1320, 1400); the icon sits 10 in.
    EXPECT_NEAR(corners[1].x, 2 * (660 + 10), kEps);
    EXPECT_NEAR(corners[1].y, 2 * (700 - 10), kEps);
    EXPECT_NEAR(corners[3].x, 2 * (660 + 110), kEps);
    EXPECT_NEAR(corners[3].y, 2 * (700 - 60), kEps);
    // The pivot's world position is its screen position.
    EXPECT_NEAR(i->transform().position().x, corners[1].x, kEps);
    EXPECT_NEAR(i->transform().position().y, corners[1].y, kEps);
}

TEST_F(Ui, OffsetsAndSizeAlongAnAxisKeepTheAnchors) {
    auto* img = element("Barra", nullptr, {200, 40}, {30, 0});
    RectTransform* rt = img->gameObject().getComponent<RectTransform>();
    // Moving the pivot to the left edge leaves the anchored position at 30, so the rectangle now
    // extends to the right of it: x offsets 30 and 230 for a width of 200.
    rt->setPivot({0, 0.5f});
    EXPECT_EQ(rt->offsetMin(), (Vec2{30, -20}));
    EXPECT_EQ(rt->offsetMax(), (Vec2{230, 20}));
    rt->setAnchorMin({0, 0.5f});
    rt->setAnchorMax({1, 0.5f});  // now stretched horizontally
    // The requested size is the final one, whatever the anchors. They now span the canvas's 1280
    // units, so a width of 300 is stored as a size delta of 300 - 1280 = -980.
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 60);
    EXPECT_EQ(rt->anchorMin(), (Vec2{0, 0.5f}));
    EXPECT_EQ(rt->anchorMax(), (Vec2{1, 0.5f}));
    EXPECT_EQ(rt->size(), (Vec2{300, 60}));
    EXPECT_EQ(rt->sizeDelta(), (Vec2{300 - 1280, 60}));
    // The lower edge was already at -30, half of the height 60 below the pivot line, so only the
    // left edge moves and the height must stay 60.
    rt->setOffsetMin({10, -30});
    EXPECT_EQ(rt->offsetMin(), (Vec2{10, -30}));
    EXPECT_EQ(rt->size().y, 60.f);
}

// Does the fitting through the public calls, as game code would: compare the two aspects, fill the
// side that limits the picture and derive the other from it.
TEST_F(Ui, FittingAnImageInsideItsParentKeepsThePicturesAspect) {
    writeSvg("sprites/mapa.svg", 200, 100);
    std::string error;
    SpriteRef wide = SpriteLibrary::instance().load("sprites/mapa.svg", error);
    auto* frame = element("Marco", nullptr, {400, 300});
    auto* img = element("Mapa", &frame->gameObject(), {10, 10});
    img->setSprite(wide);
    RectTransform* rt = img->gameObject().getComponent<RectTransform>();
    const Vec2 parent = rt->parentSize();
    const float a = wide->rect().width / wide->rect().height;
    // The picture's aspect is 200 / 100 = 2 and the frame's is 400 / 300, about 1.33, so width is
    // the limit: 400 wide and 400 / 2 = 200 high. Filling the height instead would need 600 units
    // of width.
    const bool wider = a > parent.x / parent.y;
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, wider ? parent.x : parent.y * a);
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, wider ? parent.x / a : parent.y);
    EXPECT_EQ(rt->size(), (Vec2{400, 200}));
}

TEST_F(Ui, MovingAnElementsTransformMovesItsAnchoredPosition) {
    auto* img = element("Chiva", nullptr, {50, 50}, {100, 0});
    // The first layout gives the transform its world position, so the move below starts from an
    // element already in place.
    UiService::of(world).layout();
    Transform& t = img->transform();
    EXPECT_NEAR(t.position().x, 640 + 100, kEps);
    // Relative to the centre anchor at (640, 360), the point (800, 300) is (160, -60), which the
    // next layout must have turned into the anchored position.
    t.setPosition({800, 300, 0});
    UiService::of(world).layout();
    RectTransform* rt = img->gameObject().getComponent<RectTransform>();
    EXPECT_NEAR(rt->anchoredPosition().x, 160, kEps);
    EXPECT_NEAR(rt->anchoredPosition().y, -60, kEps);
    // The layout must adopt the moved transform, not put it back where the old anchored position
    // was.
    EXPECT_NEAR(t.position().x, 800, kEps);
}

// The elements overlap at the canvas centre, so one ray there shows which of them is on top.
TEST_F(Ui, DrawOrderIsCanvasOrderThenDepthFirst) {
    auto* back = element("Fondo", nullptr, {100, 100});
    element("Hijo", &back->gameObject(), {10, 10});
    element("Frente", nullptr, {100, 100});
    GameObject* top = world.createObject("Popup");
    top->addComponent<Canvas>()->setSortingOrder(5);
    element("Ventana", top, {100, 100});
    // The main canvas sorts at 1, below the popup's 5. The label is therefore drawn before
    // "Ventana", though it is created after it.
    canvas->getComponent<Canvas>()->setSortingOrder(1);
    element<Text>("Etiqueta", nullptr, {100, 20});
    UiService::of(world).layout();
    std::string order;
    for (const Graphic* g : UiService::of(world).drawList()) order += g->name() + " ";
    EXPECT_EQ(order, "Fondo Hijo Frente Etiqueta Ventana ");
    // The label takes no pointer by default: the top window does.
    EXPECT_EQ(UiService::of(world).raycast({640, 360})->name(), "Ventana");
    // An inactive canvas takes its elements out of the hit test. "Frente" is then on top, since it
    // comes after "Fondo" and its child, and the label over it is passed through.
    top->setActive(false);
    UiService::of(world).layout();
    EXPECT_EQ(UiService::of(world).raycast({640, 360})->name(), "Frente");
}

// ---------------------------------------------------------------- images and labels

TEST_F(Ui, AlphaHitThresholdUsesThePicturesMask) {
    writeSvg("sprites/region.svg", 100, 100);
    std::string error;
    SpriteRef s = SpriteLibrary::instance().load("sprites/region.svg", error);
    // The mask is two columns by one row. The second value is 10 / 255, about 0.04, which is above
    // zero but below the 0.1 threshold set later.
    s->setAlphaMask(2, 1, {255, 10});  // left half opaque, right half nearly clear
    auto* img = element("Region", nullptr, {200, 100});
    img->setSprite(s);
    UiService& ui = UiService::of(world);
    ui.layout();
    // The image covers x 540 to 740, so x 600 falls in the left, opaque half and x 700 in the
    // right one.
    EXPECT_EQ(ui.raycast({600, 360}), img);
    EXPECT_EQ(ui.raycast({700, 360}), img);  // threshold 0: the whole rectangle
    img->setAlphaHitThreshold(0.1f);
    EXPECT_EQ(ui.raycast({600, 360}), img);
    EXPECT_EQ(ui.raycast({700, 360}), nullptr);
    // Out-of-range fill amounts are clamped to 0 and 1, not rejected.
    img->setFillAmount(1.7f);
    EXPECT_EQ(img->fillAmount(), 1.f);
    img->setFillAmount(-1.f);
    EXPECT_EQ(img->fillAmount(), 0.f);
}

TEST_F(Ui, LabelsAndImagesLoadFromContent) {
    writeSvg("sprites/boton.svg", 80, 80);
    ASSERT_TRUE(loadText(R"({"objects": [{"name": "HUD",
        "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}],
        "children": [
          {"name": "Puntos", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [300, 40], "anchorMin": [0, 1]}},
            {"type": "Text", "fields": {"text": "¡Buen trabajo! $ 1.500", "fontSize": 32, "alignment": "MiddleRight",
                                        "color": "#FFCC00"}}]},
          {"name": "Reloj", "components": [
            {"type": "Image", "fields": {"sprite": "sprites/boton.svg", "type": "Filled", "fillMethod": "Radial360",
                                         "fillAmount": 0.25}}]}]}]})"))
        << loadErrors();
    auto* label = world.find("HUD/Puntos")->getComponent<Text>();
    EXPECT_EQ(label->text(), "¡Buen trabajo! $ 1.500");
    EXPECT_EQ(label->alignment(), TextAnchor::MiddleRight);
    EXPECT_EQ(label->fontSize(), 32);
    // The hex pair CC is 204, and 204 / 255 = 0.8. The string has no alpha digits, so alpha must
    // come out as 1.
    EXPECT_EQ(label->color(), (Color{1.f, 0.8f, 0.f, 1.f}));
    // The revision must rise when the text changes, so that whoever holds an earlier number can
    // tell that it is out of date.
    const auto rev = label->revision();
    label->setText("$ 2.000");
    EXPECT_GT(label->revision(), rev);
    auto* clock = world.find("HUD/Reloj")->getComponent<Image>();
    EXPECT_EQ(clock->type(), ImageType::Filled);
    EXPECT_EQ(clock->fillAmount(), 0.25f);
    EXPECT_EQ(clock->sprite()->textureSize(), (Vec2{80, 80}));
    // "Centre" is no TextAnchor name. The load must fail with a message about the enum, not fall
    // back to some default alignment.
    EXPECT_FALSE(
        loadText(R"({"objects": [{"name": "X", "components": [{"type": "Text", "fields": {"alignment": "Centre"}}]}]})"));
    EXPECT_NE(loadErrors().find("expected one of TextAnchor"), std::string::npos) << loadErrors();
}

// ---------------------------------------------------------------- pointer events

TEST_F(Ui, ATapOnAButtonClicksItOnceThroughItsAuthoredBinding) {
    ASSERT_TRUE(loadText(R"({"objects": [
      {"name": "HUD", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}],
       "children": [{"name": "Pausa", "components": [
           {"type": "Image"},
           {"type": "Button", "fields": {"onClick": [{"object": "Contador", "component": "ClickCounter", "operation": "Count"}]}}],
         "children": [{"name": "Etiqueta", "components": [{"type": "Text", "fields": {"text": "II"}}]}]}]},
      {"name": "Contador", "components": [{"type": "ClickCounter"}]}]})"))
        << loadErrors();
    auto* counter = world.find("Contador")->getComponent<ClickCounter>();
    // The three taps reach the same button by path, by the name of its label and by component
    // type. Three clicks in total mean that no tap was lost or counted twice.
    ScriptedInput::of(world).setSteps({InputStep::tap(0.1, InputTarget::path("HUD/Pausa")),
                                       InputStep::tap(0.5, InputTarget::name("Etiqueta")),
                                       InputStep::tap(1.0, InputTarget::component("Button", 0))});
    step(90);
    EXPECT_EQ(counter->clicks, 3);
    auto* button = world.find("HUD/Pausa")->getComponent<Button>();
    // A disabled button must show the disabled tint at once, with no step in between, and must
    // leave the count at 3 when it is tapped again.
    button->setInteractable(false);
    EXPECT_EQ(button->image()->drawColor().a, Button::kDisabledTint.a);
    ScriptedInput::of(world).setSteps({InputStep::tap(0.0, InputTarget::path("HUD/Pausa"))});
    step(10);
    EXPECT_EQ(counter->clicks, 3);
}

// Seen along x, the lower button covers 490 to 790, the upper one 590 to 690 and the icon 620 to
// 660. The taps at 640, 685 and 760 land on the icon, on the upper button alone and on the lower
// button alone.
TEST_F(Ui, TheTopmostElementTakesTheClickAndAChildPassesItToItsButton) {
    auto* under = element("Debajo", nullptr, {300, 300});
    auto* underButton = under->gameObject().addComponent<Button>();
    auto* over = element("Encima", nullptr, {100, 100});
    auto* overButton = over->gameObject().addComponent<Button>();
    auto* icon = element("Icono", &over->gameObject(), {40, 40});  // an image child of the top button
    int underClicks = 0, overClicks = 0;
    underButton->onClick.addListener([&] { ++underClicks; });
    overButton->onClick.addListener([&] { ++overClicks; });
    tap({640, 360});             // on the icon: bubbles up to the top button
    tap({640 + 45, 360}, 0.2);   // on the top button, beside the icon
    tap({640 + 120, 360}, 0.4);  // only the lower button is there
    step(40);
    EXPECT_EQ(overClicks, 2);
    EXPECT_EQ(underClicks, 1);
    (void)icon;
}

TEST_F(Ui, ADragBeginsPastTheThresholdAndIsNoClick) {
    // The element fills the screen, so each scripted point lands on it and the outcome depends on
    // the distance moved alone.
    auto* map = element("Mapa", nullptr, {1280, 720});
    auto* pointer = map->gameObject().addComponent<PointerLog>();
    // The first gesture travels 100 pixels and the second 5, which must stay under kDragThreshold
    // for the second to count as a click.
    ScriptedInput::of(world).setSteps(
        {InputStep::drag(0.0, InputTarget::screenPoint({600, 300}), InputTarget::screenPoint({700, 300}), 0.5),
         InputStep::drag(1.0, InputTarget::screenPoint({600, 300}), InputTarget::screenPoint({605, 300}), 0.1)});
    step(120);
    // An ASSERT, because front() and events[1] below would read past the end of a shorter list.
    ASSERT_GE(pointer->events.size(), 4u);
    EXPECT_EQ(pointer->events.front(), "begin");
    EXPECT_GE(pointer->positions.front().x - 600.f, kDragThreshold);
    EXPECT_EQ(pointer->events[1], "drag");
    // The first drag ends at its target; the small second one stays a click.
    const auto end = std::find(pointer->events.begin(), pointer->events.end(), "end");
    ASSERT_NE(end, pointer->events.end());
    EXPECT_NEAR(pointer->positions[static_cast<std::size_t>(end - pointer->events.begin())].x, 700.f, kEps);
    EXPECT_EQ(pointer->events.back(), "click");
    // One click and one begin over both gestures: the long one gave no click when it ended and the
    // short one began no drag.
    EXPECT_EQ(std::count(pointer->events.begin(), pointer->events.end(), "click"), 1);
    EXPECT_EQ(std::count(pointer->events.begin(), pointer->events.end(), "begin"), 1);
}

TEST_F(Ui, AReleaseOffThePressedElementIsNoClick) {
    // The button covers x 390 to 490. The press at 488 is inside and the release at 495 is
    // outside, so what rules out the click is where the finger lifts.
    auto* a = element("A", nullptr, {100, 100}, {-200, 0})->gameObject().addComponent<Button>();
    int clicks = 0;
    a->onClick.addListener([&] { ++clicks; });
    // Pressed on A, released 5 px off its edge (below the drag threshold, nothing to drag).
    ScriptedInput::of(world).setSteps(
        {InputStep::drag(0.0, InputTarget::screenPoint({440 + 48, 360}), InputTarget::screenPoint({440 + 55, 360}), 0.1)});
    step(30);
    EXPECT_EQ(clicks, 0);
}

// ---------------------------------------------------------------- several fingers

// Every touch is its own pointer. Each case feeds fingers straight to the input, frame by
// frame, over two buttons (left "A" at x 440, right "B" at x 840) and a drag area at the top.
struct FingerStep {
    // Steps with the same frame number are all fed before that frame's single world step, in the
    // order they are listed.
    int frame;
    char kind;  // 'b' began, 'm' moved, 'e' ended, 'c' canceled
    int finger;
    // Not used for a cancel, which passes on the finger alone.
    Vec2 at;
};
struct FingersCase {
    // Becomes the last part of the test's name, so it must be unique and hold just letters, digits
    // or underscores, as GoogleTest requires.
    const char* name;
    std::vector<FingerStep> steps;
    int clicksA, clicksB;
    std::string dragEvents;  // what the drag area saw, in order: b(egin) d(rag) e(nd) c(lick)
};

class SeveralFingers : public Ui, public ::testing::WithParamInterface<FingersCase> {};

TEST_P(SeveralFingers, EachTouchPressesDragsAndReleasesOnItsOwn) {
    // The buttons cover y 300 to 420 and the drag area y 520 to 720. A finger that slides to (440,
    // 500) is therefore above A but below the drag area, over neither.
    auto* a = element("A", nullptr, {120, 120}, {-200, 0})->gameObject().addComponent<Button>();
    auto* b = element("B", nullptr, {120, 120}, {200, 0})->gameObject().addComponent<Button>();
    auto* pointer = element("Mapa", nullptr, {1280, 200}, {0, 260})->gameObject().addComponent<PointerLog>();
    int clicksA = 0, clicksB = 0;
    a->onClick.addListener([&] { ++clicksA; });
    b->onClick.addListener([&] { ++clicksB; });
    Input& input = Input::of(world);
    int last = 0;
    for (const auto& s : GetParam().steps) last = std::max(last, s.frame);
    // Two frames run after the last step, leaving room for whatever its events still set off
    // before the results are read.
    for (int frame = 0; frame <= last + 2; ++frame) {
        for (const auto& s : GetParam().steps) {
            if (s.frame != frame) continue;
            if (s.kind == 'b') input.feedBegan(s.finger, s.at);
            if (s.kind == 'm') input.feedMoved(s.finger, s.at);
            if (s.kind == 'e') input.feedEnded(s.finger, s.at);
            if (s.kind == 'c') input.feedCanceled(s.finger);
        }
        step();
    }
    std::string seen;
    // The four event names begin with different letters, so the first letter is enough to identify
    // each one.
    for (const auto& e : pointer->events) seen += e[0];
    EXPECT_EQ(clicksA, GetParam().clicksA);
    EXPECT_EQ(clicksB, GetParam().clicksB);
    EXPECT_EQ(seen, GetParam().dragEvents);
}

// Centres of the two buttons, and a point inside the drag area, whose lower edge is at y 520.
constexpr Vec2 kOnA{440, 360}, kOnB{840, 360}, kTop{300, 620};

// In the map-drag case, two moves of 40 pixels must give "bdde": one begin, two drags and one end,
// with no click for the area. The second finger taps B between them and still gets its own click.
INSTANTIATE_TEST_SUITE_P(
    Touches, SeveralFingers,
    ::testing::Values(
        FingersCase{"TwoTouchesInOneFrameOnTwoButtonsPressBoth",
                    {{0, 'b', 1, kOnA}, {0, 'b', 2, kOnB}, {1, 'e', 1, kOnA}, {1, 'e', 2, kOnB}},
                    1,
                    1,
                    ""},
        FingersCase{"ASecondFingerLandingDoesNotCancelTheFirst",
                    {{0, 'b', 1, kOnA}, {1, 'b', 2, kOnB}, {2, 'e', 1, kOnA}, {3, 'e', 2, kOnB}},
                    1,
                    1,
                    ""},
        FingersCase{
            "FingersLiftInTheOtherOrder", {{0, 'b', 1, kOnA}, {1, 'b', 2, kOnB}, {2, 'e', 2, kOnB}, {4, 'e', 1, kOnA}}, 1, 1, ""},
        // The release is judged where each finger lifts, not where the other finger is.
        FingersCase{"AFingerThatSlidesOffItsButtonClicksNothingWhileTheOtherClicks",
                    {{0, 'b', 1, kOnA}, {0, 'b', 2, kOnB}, {1, 'm', 1, {440, 500}}, {2, 'e', 1, {440, 500}}, {2, 'e', 2, kOnB}},
                    0,
                    1,
                    ""},
        FingersCase{"AButtonTappedWhileAnotherFingerDragsTheMap",
                    {{0, 'b', 1, kTop},
                     {1, 'm', 1, {340, 620}},
                     {2, 'b', 2, kOnB},
                     {3, 'm', 1, {380, 620}},
                     {3, 'e', 2, kOnB},
                     {5, 'e', 1, {380, 620}}},
                    0,
                    1,
                    "bdde"},
        FingersCase{"AFingerTakenAwayByTheSystemClicksNothing",
                    {{0, 'b', 1, kOnA}, {0, 'b', 2, kOnB}, {1, 'c', 1, kOnA}, {1, 'e', 2, kOnB}},
                    0,
                    1,
                    ""}),
    [](const ::testing::TestParamInfo<FingersCase>& testCase) { return testCase.param.name; });

// ---------------------------------------------------------------- sliders

TEST_F(Ui, SliderValuesStayInRangeAndNotifyOnChange) {
    auto* track = element("Volumen", nullptr, {400, 40});
    auto* slider = track->gameObject().addComponent<Slider>();
    auto* fill = element("Relleno", &track->gameObject(), {0, 0});
    std::vector<float> seen;
    slider->onValueChanged.addListener([&](float v) { seen.push_back(v); });
    slider->setValue(0.75f);
    slider->setValue(0.75f);  // no change, no call
    // Clamped to the top of the range, so listeners receive 1, not 3. The silent 0.2 that follows
    // changes the value but must be missing from the recorded calls.
    slider->setValue(3.f);
    slider->setValueWithoutNotify(0.2f);
    EXPECT_EQ(seen, (std::vector<float>{0.75f, 1.f}));
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    slider->setRange(0, 10);
    slider->setWholeNumbers(true);
    // With whole numbers on, 4.4 is rounded to 4. The mode is switched off again below, since 0.75
    // could not be held otherwise.
    slider->setValue(4.4f);
    EXPECT_FLOAT_EQ(slider->value(), 4.f);
    (void)fill;
    // A tap on the track's 3/4 point sets the value there.
    slider->setWholeNumbers(false);
    slider->setRange(0, 1);
    // The track is 400 wide and starts at x 440, so x 740 is 300 / 400 = 0.75 of the way along.
    tap({440 + 300, 360});
    step(5);
    EXPECT_NEAR(slider->value(), 0.75f, kEps);
}

// The whole chain from authored data: the slider finds its fill by path and its listener by
// object, component and operation name.
TEST_F(Ui, SliderMovesItsFillAndCallsItsAuthoredListener) {
    ASSERT_TRUE(loadText(R"({"objects": [
      {"name": "HUD", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}],
       "children": [{"name": "Volumen", "components": [
           {"type": "RectTransform", "fields": {"sizeDelta": [400, 40]}},
           {"type": "Image"},
           {"type": "Slider", "fields": {"value": 0.75, "fillRect": "HUD/Volumen/Relleno",
              "onValueChanged": [{"object": "Mixer", "component": "ClickCounter", "operation": "Value"}]}}],
         "children": [{"name": "Relleno", "components": [{"type": "Image"}]}]}]},
      {"name": "Mixer", "components": [{"type": "ClickCounter"}]}]})"))
        << loadErrors();
    auto* slider = world.find("HUD/Volumen")->getComponent<Slider>();
    auto* fill = world.find("HUD/Volumen/Relleno")->getComponent<RectTransform>();
    step();  // placed by the slider's first frame
    // The fill is sized through its right anchor, which equals the slider's value in the 0 to 1
    // range, so it keeps its share of the track at any width.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.75f);
    ScriptedInput::of(world).setSteps(
        {InputStep::drag(0.0, InputTarget::path("HUD/Volumen"), InputTarget::screenPoint({440 + 100, 360}), 0.2)});
    step(30);
    // The drag ends 100 pixels into the 400-pixel track, so value, listener and fill must all
    // agree on 0.25. The listener's -1 would still be there if the binding had not been called.
    EXPECT_NEAR(slider->value(), 0.25f, kEps);
    EXPECT_NEAR(world.find("Mixer")->getComponent<ClickCounter>()->last, 0.25f, kEps);
    EXPECT_NEAR(fill->anchorMax().x, 0.25f, kEps);
}
