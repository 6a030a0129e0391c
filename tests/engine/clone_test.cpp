// Copying a live object under a parent (a shop row shown again in a confirmation panel),
// and the money text of the labels.
#include "engine/core/Misuse.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"
#include "support/EngineWorld.h"

using namespace motor;

namespace {
// A shop row: its stars (its own children), a level read on waking, and a target elsewhere.
struct Row : Component {
    std::vector<Ref<GameObject>> stars;
    Ref<GameObject> panel;
    int level = 0;
    int starsSeenOnAwake = -1;
    std::vector<std::string> opened;
    void awake() override { starsSeenOnAwake = static_cast<int>(stars.size()); }
    void Open(Ref<GameObject> row) { opened.push_back(row ? row->path() : "none"); }
};

class Clone : public enginetest::EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        Registry::instance()
            .component<Row>("Row")
            .field("stars", &Row::stars)
            .field("panel", &Row::panel)
            .field("level", &Row::level)
            .operation("Open", &Row::Open);
        ASSERT_TRUE(loadText(R"({"objects": [
          {"name": "Tienda", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}],
           "children": [
             {"name": "Fila", "scale": [0.5, 0.5, 1], "components": [
                {"type": "Row", "fields": {"stars": ["Tienda/Fila/Estrella0", "Tienda/Fila/Estrella1"],
                                           "panel": "Tienda/Panel", "level": 2}},
                {"type": "Image"},
                {"type": "Button", "fields": {"onClick": [
                   {"object": "Tienda/Panel", "component": "Row", "operation": "Open", "argument": {"object": "Tienda/Fila"}}]}}],
              "children": [
                {"name": "Estrella0", "components": [{"type": "Image"}]},
                {"name": "Estrella1", "active": false, "components": [{"type": "Image"}]},
                {"name": "Precio", "components": [{"type": "Text", "fields": {"text": "$ 1.500"}}]}]},
             {"name": "Panel", "components": [{"type": "Row", "fields": {"stars": []}}],
              "children": [{"name": "Contenedor"}]}]}]})"))
            << loadErrors();
    }
};
}  // namespace

TEST_F(Clone, ACopyCarriesFieldsAndChildrenAndPointsAtItself) {
    GameObject* original = world.find("Tienda/Fila");
    GameObject* container = world.find("Tienda/Panel/Contenedor");
    GameObject* copy = world.clone(*original, container);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Fila(Clone)");
    EXPECT_EQ(copy->parent(), container);
    EXPECT_EQ(copy->transform().localScale(), (Vec3{0.5f, 0.5f, 1}));
    ASSERT_EQ(copy->childCount(), 3u);
    EXPECT_FALSE(copy->child(1)->activeSelf());  // hidden children stay hidden
    EXPECT_EQ(copy->findChild("Precio")->getComponent<Text>()->text(), "$ 1.500");

    auto* row = copy->getComponent<Row>();
    EXPECT_EQ(row->level, 2);
    EXPECT_EQ(row->starsSeenOnAwake, 2);  // fields are in place when the copy wakes
    ASSERT_EQ(row->stars.size(), 2u);
    EXPECT_EQ(row->stars[0].get(), copy->child(0));           // its own stars, not the original's
    EXPECT_EQ(row->panel.get(), world.find("Tienda/Panel"));  // outside references stay

    // The copy's button opens the panel (outside) with the copy itself as argument.
    copy->getComponent<Button>()->click();
    original->getComponent<Button>()->click();
    EXPECT_EQ(world.find("Tienda/Panel")->getComponent<Row>()->opened,
              (std::vector<std::string>{"Tienda/Panel/Contenedor/Fila(Clone)", "Tienda/Fila"}));

    // The copy fills its container once its rectangle says so.
    RectTransform* rt = copy->getComponent<RectTransform>();
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({1, 1});
    rt->setOffsetMin({0, 0});
    rt->setOffsetMax({0, 0});
    EXPECT_EQ(rt->sizeDelta(), (Vec2{0, 0}));
    world.destroy(copy);
    step();
    EXPECT_EQ(container->childCount(), 0u);
    EXPECT_NE(world.find("Tienda/Fila"), nullptr);
}

TEST_F(Clone, NothingIsCopiedFromADestroyedObject) {
    GameObject* original = world.find("Tienda/Fila");
    world.destroy(original);
    motor::MisuseRecorder misuse;  // copying a destroyed object is the caller's mistake: reported
    EXPECT_EQ(world.clone(*original, nullptr), nullptr);
    ASSERT_EQ(misuse.reports().size(), 1u);
    EXPECT_NE(misuse.reports()[0].find("World::clone: the object 'Fila' is destroyed"), std::string::npos) << misuse.reports()[0];
}

TEST(CurrencyText, DigitsGroupedByDots) {
    const std::pair<long long, const char*> cases[] = {
        {0, "0"}, {950, "950"}, {1500, "1.500"}, {100000, "100.000"}, {1234567, "1.234.567"}, {-1500, "-1.500"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(formatCurrency(amount), text) << amount;
    EXPECT_EQ(formatCurrency(-9223372036854775807LL - 1), "-9.223.372.036.854.775.808");
}
