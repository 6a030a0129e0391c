// The interface is laid out again only when something it depends on changed: every kind of
// change reaches the next frame's layout, and a frame where nothing changed skips it.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"
#include "support/EngineWorld.h"

using namespace motor;

namespace {

// A 200 x 100 panel in the middle of a 1280 x 720 canvas, and an icon pinned by its top-right
// corner to the panel's top-right corner: the icon's pivot is where the panel's corner was at
// the last layout pass (a rectangle's setter lays out the element itself, its children wait
// for the pass).
class LayoutChanges : public enginetest::EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        screen().setSize(1280, 720);
        canvasObject = world.createObject("Canvas");
        canvas = canvasObject->addComponent<Canvas>();
        canvas->setReferenceResolution({1280, 720});
        panel = world.createObject("Panel", canvasObject)->addComponent<Image>();
        panelRect()->setSizeDelta({200, 100});
        icon = world.createObject("Icon", &panel->gameObject())->addComponent<Image>();
        RectTransform* i = iconRect();
        i->setAnchorMin({1, 1});
        i->setAnchorMax({1, 1});
        i->setPivot({1, 1});
        i->setSizeDelta({20, 20});
        step(3);
    }
    RectTransform* panelRect() const { return panel->gameObject().getComponent<RectTransform>(); }
    RectTransform* iconRect() const { return icon->gameObject().getComponent<RectTransform>(); }
    Vec2 iconAt() const { return icon->transform().position().xy(); }
    bool drawn(const Graphic* g) {
        const auto& list = UiService::of(world).drawList();
        return std::find(list.begin(), list.end(), g) != list.end();
    }
    std::size_t drawIndex(const Graphic* g) {
        const auto& list = UiService::of(world).drawList();
        return static_cast<std::size_t>(std::find(list.begin(), list.end(), g) - list.begin());
    }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    Image* panel = nullptr;
    Image* icon = nullptr;
};

TEST_F(LayoutChanges, TheIconStartsOnThePanelsCorner) {
    enginetest::expectNear(iconAt(), {640 + 100, 360 + 50});
    EXPECT_TRUE(drawn(panel));
    EXPECT_TRUE(drawn(icon));
}

struct Change {
    const char* name;
    // Done between two frames; the check reads the world after the next one.
    std::function<void(LayoutChanges&)> make;
    std::function<void(LayoutChanges&)> check;
};
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class EveryChange : public LayoutChanges, public ::testing::WithParamInterface<Change> {
public:
    // The fixture's parts, for the table's functions.
    using LayoutChanges::canvas;
    using LayoutChanges::canvasObject;
    using LayoutChanges::drawIndex;
    using LayoutChanges::drawn;
    using LayoutChanges::icon;
    using LayoutChanges::iconAt;
    using LayoutChanges::iconRect;
    using LayoutChanges::panel;
    using LayoutChanges::panelRect;
    using LayoutChanges::screen;
    using LayoutChanges::step;
    using LayoutChanges::world;
};

TEST_P(EveryChange, ReachesTheNextFramesLayout) {
    GetParam().make(*this);
    step();
    GetParam().check(*this);
}

const Change kChanges[] = {
    {"RectangleSetter",
     [](LayoutChanges& t) {
         static_cast<EveryChange&>(t).panelRect()->setSizeDelta({400, 200});
     },
     [](LayoutChanges& t) {
         enginetest::expectNear(static_cast<EveryChange&>(t).iconAt(), {640 + 200, 360 + 100});
     }},
    {"TransformMovedByHand",
     [](LayoutChanges& t) {
         auto& e = static_cast<EveryChange&>(t);
         const Vec3 p = e.panel->transform().localPosition();
         e.panel->transform().setLocalPosition({p.x + 50, p.y, p.z});
     },
     // The layout turns the move into the anchored position.
     [](LayoutChanges& t) {
         enginetest::expectNear(static_cast<EveryChange&>(t).panelRect()->anchoredPosition(), {50, 0});
     }},
    {"WorldPositionSetByHand",
     [](LayoutChanges& t) {
         auto& e = static_cast<EveryChange&>(t);
         e.panel->transform().setPosition({640, 300, 0});
     },
     [](LayoutChanges& t) {
         enginetest::expectNear(static_cast<EveryChange&>(t).panelRect()->anchoredPosition(), {0, -60});
     }},
    {"CanvasRootTurnedAndScaledByHand",
     [](LayoutChanges& t) {
         auto& e = static_cast<EveryChange&>(t);
         e.canvasObject->transform().setLocalRotation(30.f);
         e.canvasObject->transform().setLocalScale({3, 3, 1});
     },
     // The canvas is fitted to the screen again: upright, at its own scale.
     [](LayoutChanges& t) {
         auto& e = static_cast<EveryChange&>(t);
         EXPECT_FLOAT_EQ(e.canvasObject->transform().localRotation(), 0.f);
         EXPECT_FLOAT_EQ(e.canvasObject->transform().localScale().x, 1.f);
         enginetest::expectNear(e.iconAt(), {640 + 100, 360 + 50});
     }},
    {"Activation",
     [](LayoutChanges& t) {
         auto& e = static_cast<EveryChange&>(t);
         e.icon->gameObject().setActive(false);
         e.step();
         e.icon->gameObject().setActive(true);
     },
     [](LayoutChanges& t) { EXPECT_TRUE(static_cast<EveryChange&>(t).drawn(static_cast<EveryChange&>(t).icon)); }},
    {"ParentActivation",
     [](LayoutChanges& t) {
         auto& e = static_cast<EveryChange&>(t);
         e.panel->gameObject().setActive(false);
         e.step();
         e.panel->gameObject().setActive(true);
     },
     [](LayoutChanges& t) {
         auto& e = static_cast<EveryChange&>(t);
         EXPECT_TRUE(e.drawn(e.panel));
         EXPECT_TRUE(e.drawn(e.icon));
     }},
    {"NewParent",
     [](LayoutChanges& t) {
         auto& e = static_cast<EveryChange&>(t);
         e.icon->gameObject().setParent(e.canvasObject, false);
     },
     // Now pinned to the canvas's top-right corner.
     [](LayoutChanges& t) {
         enginetest::expectNear(static_cast<EveryChange&>(t).iconAt(), {1280, 720});
     }},
    {"Enabling",
     [](LayoutChanges& t) {
         auto& e = static_cast<EveryChange&>(t);
         e.icon->setEnabled(false);
         e.step();
         e.icon->setEnabled(true);
     },
     [](LayoutChanges& t) { EXPECT_TRUE(static_cast<EveryChange&>(t).drawn(static_cast<EveryChange&>(t).icon)); }},
    {"ScreenSize", [](LayoutChanges& t) { static_cast<EveryChange&>(t).screen().setSize(2560, 1440); },
     [](LayoutChanges& t) {
         enginetest::expectNear(static_cast<EveryChange&>(t).iconAt(), {2 * 740, 2 * 410});
     }},
    {"CanvasReferenceResolution",
     [](LayoutChanges& t) {
         static_cast<EveryChange&>(t).canvas->setReferenceResolution({640, 360});
     },
     // Twice the scale: the panel is 400 x 200 screen pixels around the screen's centre.
     [](LayoutChanges& t) {
         enginetest::expectNear(static_cast<EveryChange&>(t).iconAt(), {640 + 200, 360 + 100});
     }},
    {"CanvasMatch",
     [](LayoutChanges& t) {
         auto& e = static_cast<EveryChange&>(t);
         e.screen().setSize(1280, 1440);
         e.step();
         e.canvas->setMatchWidthOrHeight(1.f);  // scale 2, from the height
     },
     [](LayoutChanges& t) {
         enginetest::expectNear(static_cast<EveryChange&>(t).iconAt(), {640 + 200, 720 + 100});
     }},
    {"CanvasSortingOrder",
     [](LayoutChanges& t) {
         auto& e = static_cast<EveryChange&>(t);
         GameObject* top = e.world.createObject("Top");
         top->addComponent<Canvas>()->setReferenceResolution({1280, 720});
         e.world.createObject("Hoja", top)->addComponent<Image>();
         e.step();
         e.canvas->setSortingOrder(5);
     },
     [](LayoutChanges& t) {
         auto& e = static_cast<EveryChange&>(t);
         const auto& list = UiService::of(e.world).drawList();
         ASSERT_EQ(list.size(), 3u);
         EXPECT_EQ(e.drawIndex(e.panel), 1u);
         EXPECT_EQ(e.drawIndex(e.icon), 2u);
     }},
    {"NewElement",
     [](LayoutChanges& t) {
         auto& e = static_cast<EveryChange&>(t);
         e.world.createObject("Nueva", &e.panel->gameObject())->addComponent<Image>();
     },
     [](LayoutChanges& t) { EXPECT_EQ(UiService::of(static_cast<EveryChange&>(t).world).drawList().size(), 3u); }},
    {"NewComponent",
     [](LayoutChanges& t) {
         auto& e = static_cast<EveryChange&>(t);
         GameObject* bare = e.world.createObject("Marco", &e.panel->gameObject());
         bare->addComponent<RectTransform>();
         e.step();
         bare->addComponent<Image>();
     },
     [](LayoutChanges& t) { EXPECT_EQ(UiService::of(static_cast<EveryChange&>(t).world).drawList().size(), 3u); }},
    {"DestroyedElement",
     [](LayoutChanges& t) {
         auto& e = static_cast<EveryChange&>(t);
         e.world.destroy(&e.icon->gameObject());
     },
     [](LayoutChanges& t) { EXPECT_EQ(UiService::of(static_cast<EveryChange&>(t).world).drawList().size(), 1u); }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, EveryChange, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& p) { return std::string(p.param.name); });

TEST_F(LayoutChanges, StillFramesSkipTheLayout) {
    UiService& ui = UiService::of(world);
    const std::uint64_t before = ui.layoutPasses();
    // A label's text, an image's colour and fill are drawn as they are, and an element turns
    // and grows about its own pivot (a clock's hand, a pulsing icon): no layout needed.
    Text* label = world.createObject("Etiqueta", &panel->gameObject())->addComponent<Text>();
    step();
    const std::uint64_t afterNew = ui.layoutPasses();
    EXPECT_GT(afterNew, before);
    for (int i = 0; i < 10; ++i) {
        label->setText("Pedido " + std::to_string(i));
        panel->setColor({1, 0, 0, 1});
        icon->setFillAmount(0.1f * static_cast<float>(i));
        icon->transform().setLocalRotation(-36.f * static_cast<float>(i));
        icon->transform().setLocalScale({1.f + 0.05f * static_cast<float>(i), 1.f, 1.f});
        step();
    }
    EXPECT_EQ(ui.layoutPasses(), afterNew);
    // A change lays out once (at the frame's start), and the next frames are still again.
    panelRect()->setAnchoredPosition({10, 0});
    step(5);
    EXPECT_EQ(ui.layoutPasses(), afterNew + 1);
    enginetest::expectNear(iconAt(), {640 + 110, 360 + 50});
}

}  // namespace
