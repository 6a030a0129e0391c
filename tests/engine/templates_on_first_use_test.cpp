// Templates named by assets and checked on first use: a broken one refuses the scene that
// reaches it, with the very errors the asset load gives when it checks everything at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Templates.h"
#include "support/TempContent.h"
#include "support/TestComponents.h"

using namespace motor;
using namespace enginetest;
using nlohmann::json;

namespace {

// A dish with its look on the stove, and a menu of dishes; a stall shows one menu.
struct DishAsset : Asset {
    TemplateRef look;
};
struct MenuAsset : Asset {
    std::vector<std::shared_ptr<const DishAsset>> dishes;
};
struct Stall : Component {
    std::shared_ptr<const MenuAsset> menu;
    std::shared_ptr<const DishAsset> dish;
};

json asset(const std::string& type, const std::string& id, json fields) {
    return {{"type", type}, {"id", id}, {"fields", std::move(fields)}};
}

json stallScene(json fields) {
    return {
        {"objects", json::array({{{"name", "Puesto"}, {"components", json::array({{{"type", "Stall"}, {"fields", fields}}})}}})}};
}

struct TemplatesOnFirstUse : ::testing::Test {
    LogCapture log;
    TempContent content;
    World world;

    void SetUp() override {
        registerTestTypes();
        auto& r = Registry::instance();
        r.asset<DishAsset>("DishAsset").field("look", &DishAsset::look);
        r.asset<MenuAsset>("MenuAsset").field("dishes", &MenuAsset::dishes);
        r.component<Stall>("Stall").field("menu", &Stall::menu).field("dish", &Stall::dish);
        content.write("templates/sopa.json", json{{"name", "Sopa"}}.dump());
        content.write(
            "templates/puesto.json",
            json{{"name", "Puesto"}, {"components", json::array({{{"type", "Stall"}, {"fields", {{"dish", "guiso"}}}}})}}.dump());
    }
    // Two menus: one of sound dishes, one with the stew whose look `stew` names.
    std::vector<std::pair<std::string, json>> assets(const std::string& stew) const {
        return {{"assets/platos.json",
                 {{"assets", json::array({asset("DishAsset", "sopa", {{"look", "sopa"}}),
                                          asset("MenuAsset", "almuerzo", {{"dishes", {"sopa"}}}),
                                          asset("DishAsset", "guiso", {{"look", stew}}),
                                          asset("MenuAsset", "cena", {{"dishes", {"sopa", "guiso"}}})})}}}};
    }
    bool load(const json& scene, const std::string& name) {
        return world.loadSceneFromJson(scene, "scenes/" + name + ".json", name);
    }
};

}  // namespace

TEST_F(TemplatesOnFirstUse, ABrokenTemplateRefusesOnlyTheScenesThatReachItWithTheErrorsOfACheckAtOnce) {
    struct Case {
        const char* name;
        const char* look;  // the stew's template id
        const char* file;  // written as templates/<look>.json, unless empty
    };
    const Case cases[] = {
        {"no such file", "nada", ""},
        {"an unknown component", "roto", R"({"name": "Roto", "components": [{"type": "Vapor"}]})"},
        {"malformed JSON", "cortado", R"({"name": "Cortado", )"},
        {"not an object", "lista", R"([1, 2])"},
        {"a whole scene", "escena", R"({"objects": []})"},
        {"a template inside itself", "eco", R"({"name": "Eco", "children": [{"template": "eco"}]})"},
        {"not a template id", "../fuera", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.file) content.write(std::string("templates/") + c.look + ".json", c.file);

        // Checked at once, as `zampira validate` and the tests do: the whole load is refused.
        World atOnce;
        ASSERT_FALSE(atOnce.assets().loadDocuments(assets(c.look), &atOnce.templates()));
        const std::vector<std::string> expected = atOnce.assets().errors();
        ASSERT_FALSE(expected.empty());

        // Checked on first use: the assets load, and so does every scene that never reaches the stew.
        World lazy;
        lazy.templates().setCheckOnFirstUse(true);
        ASSERT_TRUE(lazy.assets().loadDocuments(assets(c.look), &lazy.templates())) << lazy.assets().errors().front();
        ASSERT_TRUE(lazy.loadSceneFromJson(stallScene({{"menu", "almuerzo"}}), "scenes/Almuerzo.json", "Almuerzo"));

        // Reaching it directly, through a menu or through a template's own field, refuses the
        // scene with the same errors; the scene before stays. Asked again, it says the same.
        const struct {
            const char* how;
            json scene;
            bool exact;  // through a template, its own "cannot be used" line comes first
        } routes[] = {
            {"directly", stallScene({{"dish", "guiso"}}), true},
            {"through a menu", stallScene({{"menu", "cena"}}), true},
            {"through a template", {{"objects", json::array({{{"template", "puesto"}}})}}, false},
        };
        for (const auto& route : routes) {
            SCOPED_TRACE(route.how);
            for (int attempt = 0; attempt < 2; ++attempt) {
                ASSERT_FALSE(lazy.loadSceneFromJson(route.scene, "scenes/Cena.json", "Cena"));
                EXPECT_EQ(lazy.sceneName(), "Almuerzo");
                const auto& found = lazy.lastLoadErrors();
                if (route.exact) {
                    EXPECT_EQ(found, expected);
                } else {
                    for (const auto& e : expected)
                        EXPECT_NE(std::find(found.begin(), found.end(), e), found.end())
                            << e << " in " << ::testing::PrintToString(found);
                }
            }
        }
    }
}

TEST_F(TemplatesOnFirstUse, OnlyTheTemplatesASceneReachesAreReadAndEveryHolderSharesTheCheckedOne) {
    world.templates().setCheckOnFirstUse(true);
    content.write("templates/guiso.json", json{{"name", "Guiso"}}.dump());
    ASSERT_TRUE(world.assets().loadDocuments(assets("guiso"), &world.templates()));
    const auto sopa = world.assets().get<DishAsset>("sopa");
    const auto guiso = world.assets().get<DishAsset>("guiso");
    ASSERT_TRUE(sopa && guiso && sopa->look && guiso->look);
    EXPECT_TRUE(sopa->look->unread);
    EXPECT_TRUE(guiso->look->unread);

    ASSERT_TRUE(load(stallScene({{"menu", "almuerzo"}}), "Almuerzo"));
    EXPECT_FALSE(sopa->look->unread);
    EXPECT_EQ(sopa->look->rootName(), "Sopa");
    EXPECT_TRUE(guiso->look->unread) << "a template no scene reached was read";
    // The library hands out the very template the asset holds.
    std::vector<std::string> errors;
    EXPECT_EQ(world.templates().get("sopa", errors), sopa->look);

    // Instantiated before any scene reached it: read and checked then.
    GameObject* stew = world.instantiate(*guiso->look);
    ASSERT_NE(stew, nullptr);
    EXPECT_EQ(stew->name(), "Guiso(Clone)");
    EXPECT_FALSE(guiso->look->unread);
    EXPECT_EQ(world.templates().get("guiso", errors), guiso->look);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TemplatesOnFirstUse, ABrokenTemplateInstantiatedBeforeItsCheckCreatesNothingAndSaysWhy) {
    world.templates().setCheckOnFirstUse(true);
    content.write("templates/roto.json", R"({"name": "Roto", "components": [{"type": "Vapor"}]})");
    ASSERT_TRUE(world.assets().loadDocuments(assets("roto"), &world.templates()));
    const auto guiso = world.assets().get<DishAsset>("guiso");
    ASSERT_TRUE(guiso && guiso->look);
    const std::size_t before = world.sceneRoots().size();
    EXPECT_EQ(world.instantiate(*guiso->look), nullptr);
    EXPECT_EQ(world.sceneRoots().size(), before);
    const auto errors = log.lines(LogSeverity::Error);
    EXPECT_NE(
        std::find(errors.begin(), errors.end(), "templates/roto.json: /components/0/type: unknown component type \"Vapor\""),
        errors.end())
        << ::testing::PrintToString(errors);
}

TEST_F(TemplatesOnFirstUse, ABrokenTemplateWhoseOwnBuildNamesTheAssetHoldingItStillRefusesWhatReachesThatAsset) {
    // The stew's look builds a stall that shows the stew itself, and has a part that does not
    // exist. Placed in a scene first, its dry build reaches the stew while it is still being
    // read: the stew must not pass as checked on the strength of a check that has not ended.
    content.write("templates/plato.json",
                  json{{"name", "Plato"},
                       {"components", json::array({{{"type", "Stall"}, {"fields", {{"dish", "guiso"}}}}, {{"type", "Vapor"}}})}}
                      .dump());
    World atOnce;
    ASSERT_FALSE(atOnce.assets().loadDocuments(assets("plato"), &atOnce.templates()));
    const std::vector<std::string>& expected = atOnce.assets().errors();
    World lazy;
    lazy.templates().setCheckOnFirstUse(true);
    ASSERT_TRUE(lazy.assets().loadDocuments(assets("plato"), &lazy.templates()));
    EXPECT_FALSE(lazy.loadSceneFromJson({{"objects", json::array({{{"template", "plato"}}})}}, "scenes/Mesa.json", "Mesa"));
    ASSERT_FALSE(lazy.loadSceneFromJson(stallScene({{"dish", "guiso"}}), "scenes/Cena.json", "Cena"));
    const std::vector<std::string> found = lazy.lastLoadErrors();
    ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
    for (const auto& e : found)  // the check at once also finds the stall's way back to the stew
        EXPECT_NE(std::find(expected.begin(), expected.end(), e), expected.end()) << e;
}
