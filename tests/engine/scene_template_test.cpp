// Scenes made from a scene template with overrides: what they build, and how a wrong override
// is refused with the file, the JSON path and what was expected.
#include <gtest/gtest.h>

#include "engine/core/SceneTemplate.h"
#include "engine/core/World.h"
#include "support/TestComponents.h"

using namespace motor;
using namespace enginetest;
using nlohmann::json;

namespace {

// Without an argument "fields" is still written, as an empty object, so a Receiver can be put on
// an object just to be found or pointed at.
json receiver(json fields = json::object()) { return {{"type", "Receiver"}, {"fields", std::move(fields)}}; }

// Base: a counter with a child shelf, a helper pointing at the shelf, a tip, and an instance
// of an object template.
json baseTemplate() {
    // The order matters to other tests: "Consejo" is at index 2, which they erase or break by
    // number. The lists are spelled json::array because a bare brace list made only of pairs that
    // start with a string becomes a JSON object instead.
    return {{"objects", json::array({
                            {{"name", "Mostrador"},
                             {"components", json::array({receiver({{"count", 1}, {"label", "base"}})})},
                             {"children", json::array({{{"name", "Estante"}, {"components", json::array({receiver()})}}})}},
                            {{"name", "Ayudante"}, {"components", json::array({receiver({{"other", "Mostrador/Estante"}})})}},
                            {{"name", "Consejo"}, {"components", json::array({receiver({{"count", 9}})})}},
                            {{"template", "Taza"}, {"name", "Taza"}},
                        })}};
}

// Each test gets a new world with both templates already added. The log is declared before the
// world, so it is built first and destroyed last.
struct SceneTemplates : ::testing::Test {
    LogCapture log;
    World world;
    // Runs before each test; the component types are registered first, ahead of any load that
    // names "Receiver".
    void SetUp() override {
        registerTestTypes();
        world.templates().add("Base", baseTemplate());
        // Written as one object with its own name, not as a list under "objects". The tests count
        // on that difference: it can be instanced inside a scene but is refused as the template of
        // one.
        world.templates().add("Taza", {{"name", "Taza"}, {"children", json::array({{{"name", "Asa"}}})}});
    }
    // Hands the document over in memory under a fixed file name. Faults written in the scene
    // itself are expected to begin with that name.
    bool load(const json& doc) { return world.loadSceneFromJson(doc, "scenes/Region.json", "Region"); }
    // Gives null both when the path finds nothing and when the object found has no Receiver.
    Receiver* on(const std::string& path) {
        GameObject* o = world.find(path, true);
        return o ? o->getComponent<Receiver>() : nullptr;
    }
    // Keeps the order of the scene's roots, so a comparison checks where objects stand as well as
    // which ones exist.
    std::vector<std::string> topNames() const {
        std::vector<std::string> names;
        for (const auto& r : world.sceneRoots()) names.push_back(r->name());
        return names;
    }
};

// Writes "overrides" even when the list is empty, but leaves "objects" out unless there is
// something to add. The expansion is thus tried with and without that key.
json scene(json overrides, json objects = json::array()) {
    json s = {{"template", "Base"}, {"overrides", std::move(overrides)}};
    if (!objects.empty()) s["objects"] = std::move(objects);
    return s;
}

}  // namespace

// The first override points at "Mostrador/Estante/Extra", which only the second one adds, so
// references can be resolved only after all the overrides are applied. The scene's own objects
// take part too: "Propio" points at an object that comes from the template.
TEST_F(SceneTemplates, OverridesSetFieldsAddAndRemoveObjects) {
    ASSERT_TRUE(load(scene(
        json::array({
            {{"object", "Mostrador"}, {"component", "Receiver"}, {"fields", {{"count", 5}, {"peer", "Mostrador/Estante/Extra"}}}},
            {{"object", "Mostrador/Estante"},
             {"children", json::array({{{"name", "Extra"}, {"components", json::array({receiver()})}}})}},
            {{"object", "Consejo"}, {"remove", true}},
        }),
        json::array({{{"name", "Propio"}, {"components", json::array({receiver({{"other", "Ayudante"}})})}}}))))
        << ::testing::PrintToString(world.lastLoadErrors());
    // The template's four objects lose "Consejo", the rest keep their order, and the scene's own
    // object comes after them.
    EXPECT_EQ(topNames(), (std::vector<std::string>{"Mostrador", "Ayudante", "Taza", "Propio"}));
    Receiver* mostrador = on("Mostrador");
    ASSERT_NE(mostrador, nullptr);
    EXPECT_EQ(mostrador->count, 5) << "the override's value";
    EXPECT_EQ(mostrador->label, "base") << "fields the override leaves alone keep the template's value";
    EXPECT_EQ(mostrador->peer.get(), on("Mostrador/Estante/Extra")) << "a template object points at an added child";
    // This reference was written in the template and no override touches it; it must lead to the
    // shelf built in this scene.
    EXPECT_EQ(on("Ayudante")->other.get(), world.find("Mostrador/Estante"));
    EXPECT_EQ(on("Propio")->other.get(), world.find("Ayudante")) << "an added object points into the template's";
    EXPECT_NE(world.find("Taza/Asa"), nullptr) << "object templates inside the scene template are built as usual";
}

// Loads two scenes from "Base" in the same world. If the first expansion edited the stored
// template instead of a copy, the second scene would show a count of 5 and no "Consejo".
TEST_F(SceneTemplates, TheSharedTemplateIsNotChangedByTheScenesMadeFromIt) {
    ASSERT_TRUE(load(scene(json::array({{{"object", "Mostrador"}, {"component", "Receiver"}, {"fields", {{"count", 5}}}},
                                        {{"object", "Consejo"}, {"remove", true}}}))));
    ASSERT_TRUE(load(scene(json::array())));
    EXPECT_EQ(on("Mostrador")->count, 1);
    EXPECT_NE(world.find("Consejo"), nullptr);
}

// Checks the expansion by itself, with no scene built. The result must be an ordinary scene
// document with no "template" or "overrides" key left at its top, and with the "Taza" entry still
// an unexpanded instance.
TEST_F(SceneTemplates, TheExpandedSceneIsThePlainSceneItStandsFor) {
    const json doc = scene(json::array({{{"object", "Consejo"}, {"remove", true}}}), json::array({{{"name", "Propio"}}}));
    ExpandedScene expanded;
    std::vector<std::string> errors;
    ASSERT_TRUE(expandSceneTemplate(doc, "scenes/Region.json", world.templates(), expanded, errors));
    json plain = baseTemplate();
    // Index 2 is "Consejo", the object the override removes. JSON equality ignores the order of
    // keys but not that of arrays, so the added object has to go last.
    plain["objects"].erase(2);
    plain["objects"].push_back({{"name", "Propio"}});
    EXPECT_EQ(expanded.doc, plain);
}

// One faulty scene and the error it must give: the file and JSON path have to match exactly, while
// the text is only a piece of the message.
struct BadOverride {
    const char* what;
    json doc;
    const char* file;  // where the fault was written
    const char* path;
    const char* text;
};

TEST_F(SceneTemplates, AnOverrideThatDoesNotFitIsRefusedWhereItWasWritten) {
    // The count is a string where an integer is expected, two levels down in an added child, so
    // the expected path has to run through the override's own "children" list.
    const json children = json::array({{{"name", "Extra"}, {"components", json::array({receiver({{"count", "dos"}})})}}});
    // Paths count positions as the scene's author wrote them, not as they stand after expansion.
    // The nameless added object is "/objects/0" although four template objects come before it, and
    // the wrong type after a valid removal is "/overrides/1". In the case of children that are not
    // a list, the braces around the single name pair make a JSON object, which is the fault
    // wanted.
    const BadOverride cases[] = {
        {"no such object", scene(json::array({{{"object", "Mostrador/Nada"}, {"remove", true}}})), "scenes/Region.json",
         "/overrides/0/object", "no object \"Mostrador/Nada\" in the template \"Base\" (templates/Base.json)"},
        {"no such component",
         scene(json::array({{{"object", "Mostrador"}, {"component", "Recorder"}, {"fields", {{"tag", "x"}}}}})),
         "scenes/Region.json", "/overrides/0/component", "has no component \"Recorder\" (it has: Receiver)"},
        {"a value of the wrong type",
         scene(json::array({{{"object", "Consejo"}, {"remove", true}},
                            {{"object", "Mostrador"}, {"component", "Receiver"}, {"fields", {{"count", "tres"}}}}})),
         "scenes/Region.json", "/overrides/1/fields/count", "expected an integer"},
        {"an unknown field",
         scene(json::array({{{"object", "Mostrador"}, {"component", "Receiver"}, {"fields", {{"cuenta", 3}}}}})),
         "scenes/Region.json", "/overrides/0/fields/cuenta", "unknown field \"cuenta\" of Receiver"},
        {"a reference to nothing",
         scene(json::array({{{"object", "Mostrador"}, {"component", "Receiver"}, {"fields", {{"other", "Nadie"}}}}})),
         "scenes/Region.json", "/overrides/0/fields/other", "no object \"Nadie\""},
        {"a bad added child", scene(json::array({{{"object", "Mostrador"}, {"children", children}}})), "scenes/Region.json",
         "/overrides/0/children/0/components/0/fields/count", "expected an integer"},
        {"a bad added object", scene(json::array(), json::array({json::object()})), "scenes/Region.json", "/objects/0/name",
         "expected the object's name"},
        {"fields without a component", scene(json::array({{{"object", "Mostrador"}, {"fields", {{"count", 3}}}}})),
         "scenes/Region.json", "/overrides/0", "expected \"component\""},
        {"fields that are not an object",
         scene(json::array({{{"object", "Mostrador"}, {"component", "Receiver"}, {"fields", json::array()}}})),
         "scenes/Region.json", "/overrides/0/fields", "expected an object of field values, got an array"},
        {"children that are not a list", scene(json::array({{{"object", "Mostrador"}, {"children", {{"name", "X"}}}}})),
         "scenes/Region.json", "/overrides/0/children", "expected an array of objects to add"},
        {"remove that is not true", scene(json::array({{{"object", "Mostrador"}, {"remove", false}}})), "scenes/Region.json",
         "/overrides/0/remove", "expected \"remove\": true"},
        {"an override without a path", scene(json::array({{{"remove", true}}})), "scenes/Region.json", "/overrides/0/object",
         "expected the path of an object of the template"},
        {"an override that changes nothing", scene(json::array({{{"object", "Mostrador"}}})), "scenes/Region.json",
         "/overrides/0", "expected what to change"},
        {"an unknown key in an override", scene(json::array({{{"object", "Mostrador"}, {"remove", true}, {"borrar", true}}})),
         "scenes/Region.json", "/overrides/0/borrar", "unknown key \"borrar\" in an override"},
        {"overrides that are not a list",
         {{"template", "Base"}, {"overrides", json::object()}},
         "scenes/Region.json",
         "/overrides",
         "expected an array of overrides"},
        {"an unknown key in the scene",
         {{"template", "Base"}, {"objetos", json::array()}},
         "scenes/Region.json",
         "/objetos",
         "unknown key \"objetos\" in a scene made from a template"},
        {"inside a removed object",
         scene(json::array({{{"object", "Mostrador"}, {"remove", true}},
                            {{"object", "Mostrador/Estante"}, {"component", "Receiver"}, {"fields", {{"count", 2}}}}})),
         "scenes/Region.json", "/overrides/1/object", "the object \"Mostrador/Estante\" is removed by another override"},
        {"inside an object template's instance", scene(json::array({{{"object", "Taza/Asa"}, {"remove", true}}})),
         "scenes/Region.json", "/overrides/0/object", "\"Taza\" is an instance of the template \"Taza\""},
        {"a template that is one object",
         {{"template", "Taza"}},
         "scenes/Region.json",
         "/template",
         "is one object, not a scene"},
        {"a template that does not exist",
         {{"template", "Nada"}},
         "scenes/Region.json",
         "/template",
         "template \"Nada\" cannot be used"},
        {"a scene template used as an object",
         {{"objects", json::array({{{"template", "Base"}}})}},
         "scenes/Region.json",
         "/objects/0/template",
         "is a whole scene"},
    };
    // All the cases share one world, so each refused load must also replace the errors left by the
    // one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(load(c.doc));
        const auto& errors = world.lastLoadErrors();
        ASSERT_FALSE(errors.empty());
        // For the first case this is "scenes/Region.json: /overrides/0/object: ". The closing
        // colon stops a longer path from passing for a shorter one.
        const std::string expected = std::string(c.file) + ": " + c.path + ": ";
        bool found = false;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the message begins with the expected place. Other errors may stand beside it; one match
        // is enough.
        for (const auto& e : errors)
            if (e.rfind(expected, 0) == 0 && e.find(c.text) != std::string::npos) found = true;
        EXPECT_TRUE(found) << ::testing::PrintToString(errors);
        EXPECT_TRUE(world.sceneRoots().empty()) << "nothing half-loaded";
    }
}

// The counterpart of the cases above: here the scene is right and the template is wrong, so the
// error must name the template's file.
TEST_F(SceneTemplates, AFaultOfTheTemplateItselfNamesTheTemplateAtItsOwnPath) {
    json broken = baseTemplate();
    broken["objects"][2]["components"][0]["fields"]["count"] = "nueve";
    world.templates().add("Rota", broken);
    // The first object removed: the faulty one is the second object built but still the third written.
    EXPECT_FALSE(load(
        {{"template", "Rota"},
         {"overrides", json::array({{{"object", "Mostrador"}, {"remove", true}},
                                    {{"object", "Ayudante"}, {"component", "Receiver"}, {"fields", {{"other", "Consejo"}}}}})}}));
    // Just one error is allowed. The override of "Ayudante" helps here: its template value points
    // at the shelf under "Mostrador", which this scene removes, so it is sent to "Consejo"
    // instead.
    ASSERT_EQ(world.lastLoadErrors().size(), 1u) << ::testing::PrintToString(world.lastLoadErrors());
    EXPECT_EQ(
        world.lastLoadErrors()[0].rfind("templates/Rota.json: /objects/2/components/0/fields/count: expected an integer", 0), 0u)
        << world.lastLoadErrors()[0];
}

// An override finds its target by path and its component by type, so either one being ambiguous
// must refuse the load instead of picking the first match.
TEST_F(SceneTemplates, AnOverrideMustNameOneObject) {
    json twins = {{"objects", json::array({{{"name", "Gemelo"}, {"components", json::array({receiver()})}},
                                           {{"name", "Gemelo"}, {"components", json::array({receiver()})}}})}};
    world.templates().add("Gemelos", twins);
    EXPECT_FALSE(
        load({{"template", "Gemelos"},
              {"overrides", json::array({{{"object", "Gemelo"}, {"component", "Receiver"}, {"fields", {{"count", 2}}}}})}}));
    // Stops the test here if there are no errors, since the next check reads the first one.
    ASSERT_FALSE(world.lastLoadErrors().empty());
    EXPECT_NE(
        world.lastLoadErrors()[0].find("scenes/Region.json: /overrides/0/object: two objects of the template are \"Gemelo\""),
        std::string::npos)
        << world.lastLoadErrors()[0];
    // A component named by type must be the only one of its type on the object.
    world.templates().add(
        "Doble", {{"objects", json::array({{{"name", "Doble"}, {"components", json::array({receiver(), receiver()})}}})}});
    // The path now fits one object, but that object carries two Receivers, so the fault moves from
    // "object" to "component".
    EXPECT_FALSE(
        load({{"template", "Doble"},
              {"overrides", json::array({{{"object", "Doble"}, {"component", "Receiver"}, {"fields", {{"count", 2}}}}})}}));
    ASSERT_FALSE(world.lastLoadErrors().empty());
    EXPECT_NE(world.lastLoadErrors()[0].find("/overrides/0/component: the object \"Doble\" of the template has 2 components"),
              std::string::npos)
        << world.lastLoadErrors()[0];
}
