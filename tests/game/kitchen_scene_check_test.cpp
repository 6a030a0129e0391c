// What validate checks of a region's kitchen scene, on the game's own kitchens: each passes,
// and each promise of tools/content/GUIA.md broken once is reported with the file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Infraestructure/Content/Validation/KitchenScenes.h"
#include "Presentation/Kitchen/ArranqueCocina.h"
#include "engine/core/JsonRead.h"
#include "support/RealKitchen.h"

using Infraestructure::Validation::CheckKitchenScene;
using nlohmann::json;

namespace {

// Runs the kitchen check on scene documents held in memory. A test can damage its parsed copy
// freely, because the game's own files are only read.
class KitchenSceneCheck : public zampira_test::RealKitchenTest {
protected:
    static json sceneFile(const std::string& name) {
        json doc;
        std::string why;
        EXPECT_TRUE(motor::readJsonFile(zampira_test::contenidoDelJuego() / "scenes" / (name + ".json"), doc, why)) << why;
        return doc;
    }
    std::vector<std::string> check(const json& doc, const std::string& name = "Caribe") {
        // The path and name are passed beside the document, so a changed copy is still checked and
        // reported as the real scene.
        return CheckKitchenScene(*world, doc, "scenes/" + name + ".json", name);
    }
};

// Returns a pointer into the document, so edits made through it change the document itself. It is
// null when no override has that object name, and it must not be kept once overrides are added or
// erased.
json* overrideOf(json& doc, const std::string& object) {
    for (json& o : doc["overrides"])
        if (o["object"] == object) return &o;
    return nullptr;
}

// Removes the first button with that name and stops, since erasing shifts the later ones. A name
// that is not found fails the test, so a renamed button cannot turn a case into one that breaks
// nothing. FAIL needs the function to return void.
void dropButton(json& doc, const std::string& name) {
    json& buttons = (*overrideOf(doc, "Botones"))["children"];
    for (std::size_t k = 0; k < buttons.size(); ++k)
        if (buttons[k]["name"] == name) {
            buttons.erase(k);
            return;
        }
    FAIL() << "no button " << name;
}

}  // namespace

TEST_F(KitchenSceneCheck, EveryKitchenOfTheGameKeepsTheGuidesPromises) {
    for (const auto& escena : Presentation::Kitchen::EscenasDeCocina()) {
        SCOPED_TRACE(escena);
        EXPECT_EQ(check(sceneFile(escena), escena), std::vector<std::string>{});
    }
}

TEST_F(KitchenSceneCheck, EachBrokenPromiseIsReportedWithTheFile) {
    // One way to break a good scene, with a piece of the message it must cause. Set alone to false
    // when the same change rightly brings further problems.
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        const char* expected;
        bool alone = true;  // the only problem
    };
    // Each entry changes as little as it can. Changing only the customers' region makes them
    // disagree with the kitchen, while changing both regions makes them agree with each other and
    // leaves the clash with the region the map opens here.
    const Case cases[] = {
        {"no level region", [](json& d) { (*overrideOf(d, "GameManager"))["fields"].erase("regionSO"); },
         "expected the region this kitchen plays"},
        {"customers of another region", [](json& d) { (*overrideOf(d, "Clientes"))["fields"]["regionSO"] = "region_pacifico"; },
         "must come from the kitchen's region \"region_caribe\", not \"region_pacifico\""},
        {"another region than the map opens here",
         [](json& d) {
             (*overrideOf(d, "GameManager"))["fields"]["regionSO"] = "region_pacifico";
             (*overrideOf(d, "Clientes"))["fields"]["regionSO"] = "region_pacifico";
         },
         "the map opens the scene \"Caribe\" for the region \"region_caribe\"", false},
        {"a wall without its picture",
         [](json& d) {
             auto& list = d["overrides"];
             for (std::size_t k = 0; k < list.size(); ++k)
                 if (list[k]["object"] == "Fondo") list.erase(k);
         },
         "expected the region's picture of the wall \"Fondo\""},
        {"a retry that plays another scene",
         [](json& d) { (*overrideOf(d, "HUD/MenuNivel/Reintentar"))["fields"]["onClick"][0]["argument"]["string"] = "Pacifico"; },
         "\"HUD/MenuNivel/Reintentar\" must play this scene again"},
        {"a dish without its button", [](json& d) { dropButton(d, "Plato_arroz_con_coco"); },
         "no button of Botones raises \"arroz_con_coco\", which level 1 of region_caribe needs"},
        {"a side without its button", [](json& d) { dropButton(d, "Mesa_queso"); }, "no button of Botones raises \"ing_queso\""},
        {"a juice without its button", [](json& d) { dropButton(d, "Jugo_corozo"); },
         "no button of Botones pours \"jugo_corozo\", which level 1 of region_caribe serves"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reads the scene again for each case, so one case's damage does not carry over to the
        // next.
        json doc = sceneFile("Caribe");
        c.breakIt(doc);
        const auto problems = check(doc);
        // Stops before the first problem is read from an empty list.
        ASSERT_FALSE(problems.empty());
        if (c.alone) {
            EXPECT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
        }
        // A backward search from position 0 can match only at the very start, so this tests that
        // the message begins with the file and the place in it.
        EXPECT_EQ(problems[0].rfind("scenes/Caribe.json: /overrides: ", 0), 0u) << problems[0];
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    }
}

TEST_F(KitchenSceneCheck, AKitchenWrittenOutInFullIsToldToStartFromTheSharedOne) {
    // Has a GameManager but lists its objects directly instead of overriding the shared kitchen,
    // which must give exactly one problem.
    const json plain = {
        {"objects", json::array({{{"name", "GameManager"}, {"components", json::array({{{"type", "GameManager"}}})}}})}};
    const auto problems = check(plain);
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("scenes/Caribe.json: /: a kitchen scene (it has a GameManager) starts from the shared kitchen"),
              std::string::npos)
        << problems[0];
    // The scene name passed is still "Caribe", yet nothing is reported: without a GameManager the
    // document does not count as a kitchen, whatever its name.
    EXPECT_EQ(check({{"objects", json::array({{{"name", "Mapa"}}})}}), std::vector<std::string>{}) << "not a kitchen";
}
