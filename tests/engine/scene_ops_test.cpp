// Scene-object calls the game makes that other tests use only in passing: children by index,
// components of descendants, every descendant with hidden ones, parents, instantiating at a
// world position, and the local time text.
#include <regex>

#include "engine/core/Platform.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "support/EngineWorld.h"

using namespace motor;

namespace {
class SceneOps : public enginetest::EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        ASSERT_TRUE(loadText(R"({"objects": [
          {"name": "Cliente", "position": [1, 2], "children": [
            {"name": "Cuerpo", "components": [{"type": "SpriteRenderer"}], "children": [
              {"name": "Burbuja", "active": false, "components": [{"type": "Text", "fields": {"text": "¡Hola!"}}]}]},
            {"name": "Sombra", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": -1}}]}]}]})"))
            << loadErrors();
        world.templates().add("Plato", nlohmann::json::parse(R"({"name": "Plato", "rotation": 30,
            "components": [{"type": "SpriteRenderer"}]})"));
    }
};
}  // namespace

TEST_F(SceneOps, ChildrenDescendantsAndParents) {
    GameObject* cliente = world.find("Cliente");
    EXPECT_EQ(cliente->child(0)->name(), "Cuerpo");
    EXPECT_EQ(cliente->child(5), nullptr);
    GameObject* burbuja = cliente->findChild("Cuerpo/Burbuja");
    ASSERT_NE(burbuja, nullptr);
    EXPECT_EQ(burbuja->parent()->name(), "Cuerpo");
    std::vector<GameObject*> all;
    cliente->collectDescendants(all);
    std::string names;
    for (const GameObject* o : all) names += o->name() + " ";
    EXPECT_EQ(names, "Cuerpo Burbuja Sombra ");                   // the hidden bubble included
    EXPECT_EQ(cliente->getComponentInChildren<Text>(), nullptr);  // hidden: not found by default
    EXPECT_EQ(cliente->getComponentInChildren<Text>(true)->text(), "¡Hola!");
    EXPECT_EQ(cliente->getComponentInChildren<SpriteRenderer>()->name(), "Cuerpo");
    burbuja->setActive(true);
    EXPECT_EQ(burbuja->getComponentInParent<SpriteRenderer>()->name(), "Cuerpo");
}

TEST_F(SceneOps, InstantiateAtAWorldPositionAndReparent) {
    std::vector<std::string> errors;
    TemplateRef plato = world.templates().get("Plato", errors);
    ASSERT_TRUE(plato);
    GameObject* suelto = world.instantiate(*plato, Vec3{4, 5, 0});
    EXPECT_EQ(suelto->name(), "Plato(Clone)");
    EXPECT_EQ(suelto->parent(), nullptr);
    EXPECT_EQ(suelto->transform().position(), (Vec3{4, 5, 0}));
    EXPECT_EQ(suelto->transform().rotation(), 0.f);  // "with no rotation", whatever the template says
    GameObject* cliente = world.find("Cliente");
    suelto->transform().setLocalRotation(0.f);
    suelto->setParent(cliente, false);  // keeps its local values: now relative to the customer
    EXPECT_EQ(suelto->transform().position(), (Vec3{5, 7, 0}));
    suelto->setParent(nullptr, true);
    EXPECT_EQ(suelto->transform().position(), (Vec3{5, 7, 0}));
}

TEST(LocalTime, FormattedWithStrftimeCodes) {
    EXPECT_TRUE(std::regex_match(localTimeText("%Y-%m-%d %H:%M:%S"), std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})")));
}
