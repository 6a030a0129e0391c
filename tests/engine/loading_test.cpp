/*
 * Checks how a World is filled from JSON, both as whole scenes and as templates instantiated again
 * and again. A document goes in directly or through a file in the content folder; if it is
 * refused, lastLoadErrors() gives file, JSON path and reason, and if it is accepted, the tests
 * look at the fields and calls its Receiver components hold. loadScene leaves the change to the
 * end of the frame, so a step() must follow, while loadSceneNow answers within the call. The
 * content folder is a setting shared by the tests, so those that point it at a folder of their own
 * by hand put the default back before deleting that folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/world/Sprite.h"
#include "support/TempContent.h"
#include "support/TestComponents.h"

using namespace motor;
using namespace enginetest;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {
struct Loading : ::testing::Test {
    LogCapture log;
    World world;
    void SetUp() override {
        registerTestTypes();
        hookLog().clear();
    }
    // The path given here is the one error messages begin with, and no file of that name has to
    // exist.
    bool load(const json& doc) { return world.loadSceneFromJson(doc, "scenes/Test.json", "Test"); }
    // Looks among hidden objects too, and gives null both when the object is missing and when it
    // has no Receiver.
    Receiver* receiver(const std::string& name) {
        GameObject* o = world.find(name, true);
        return o ? o->getComponent<Receiver>() : nullptr;
    }
};

// Mesa is always object 0 with its Receiver as component 0, so a fault in the given fields is
// reported under /objects/0/components/0/fields. Extra objects go to the end and leave those
// indices alone. The arrays are spelled out with json::array because the library turns a braced
// list of pairs that each start with a string into an object.
json sceneWith(json fields, json extraObjects = json::array()) {
    json objects = json::array({
        {{"name", "Mesa"},
         {"children", json::array({{{"name", "Plato0"}}})},
         {"components", json::array({{{"type", "Receiver"}, {"fields", fields}}})}},
        {{"name", "Otro"}, {"components", json::array({{{"type", "Receiver"}}})}},
    });
    for (auto& o : extraObjects) objects.push_back(o);
    return {{"objects", objects}};
}
}  // namespace

TEST_F(Loading, FieldsOfEveryKindAndReferencesResolve) {
    ASSERT_TRUE(load(sceneWith({{"count", 3},
                                {"speed", 2.5},
                                {"flag", true},
                                {"label", "¡Hola, señor!"},
                                {"numbers", {1, 2, 3}},
                                {"other", "Mesa/Plato0"},
                                {"peer", "Otro"}})))
        << (world.lastLoadErrors().empty() ? "" : world.lastLoadErrors()[0]);
    Receiver* r = receiver("Mesa");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->count, 3);
    EXPECT_FLOAT_EQ(r->speed, 2.5f);
    EXPECT_TRUE(r->flag);
    EXPECT_EQ(r->label, "¡Hola, señor!");
    EXPECT_EQ(r->numbers, (std::vector<int>{1, 2, 3}));
    // The same kind of text resolves by the field's type: other holds an object, while peer takes
    // the Receiver on the object named. Otro stands after Mesa in the document, so a reference may
    // also point forward.
    EXPECT_EQ(r->other.get(), world.find("Mesa/Plato0"));
    EXPECT_EQ(r->peer.get(), receiver("Otro"));
}

// expectedPath must match the error's JSON path in full, expectedText just some part of the
// reason.
struct BadCase {
    const char* what;
    json doc;
    const char* expectedPath;
    const char* expectedText;
};

TEST_F(Loading, BadFilesAreRefusedWithFileJsonPathAndReason) {
    // Some rows differ in where the search stops. Mesa/Plato9 does not exist, whereas Mesa/Plato0
    // does but lacks a Receiver, and each has its own message. A constant of the wrong type is
    // reported at the binding's operation, not at its argument, because it is the operation that
    // cannot take it.
    const BadCase cases[] = {
        {"wrong type", sceneWith({{"count", "tres"}}), "/objects/0/components/0/fields/count", "expected an integer"},
        {"unknown field", sceneWith({{"cuenta", 1}}), "/objects/0/components/0/fields/cuenta",
         "unknown field \"cuenta\" of Receiver"},
        {"dangling reference", sceneWith({{"other", "Mesa/Plato9"}}), "/objects/0/components/0/fields/other",
         "no object \"Mesa/Plato9\""},
        {"component missing", sceneWith({{"peer", "Mesa/Plato0"}}), "/objects/0/components/0/fields/peer",
         "has no Receiver component"},
        {"unknown component type",
         {{"objects", json::array({{{"name", "A"}, {"components", json::array({{{"type", "Nada"}}})}}})}},
         "/objects/0/components/0/type",
         "unknown component type \"Nada\""},
        {"object without a name", {{"objects", json::array({json::object()})}}, "/objects/0/name", "expected the object's name"},
        {"no objects", json::object(), "/objects", "expected an array of objects"},
        {"binding to an unknown object",
         sceneWith({{"onValue", json::array({{{"object", "Nadie"}, {"component", "Receiver"}, {"operation", "Take"}}})}}),
         "/objects/0/components/0/fields/onValue/0/object", "no object \"Nadie\""},
        {"binding to an unknown operation",
         sceneWith({{"onValue", json::array({{{"object", "Otro"}, {"component", "Receiver"}, {"operation", "Volar"}}})}}),
         "/objects/0/components/0/fields/onValue/0/operation", "no operation \"Volar\" on Receiver"},
        {"binding to an unknown component",
         sceneWith({{"onValue", json::array({{{"object", "Otro"}, {"component", "Recorder"}, {"operation", "Take"}}})}}),
         "/objects/0/components/0/fields/onValue/0/component", "has no Recorder component"},
        {"binding with a constant of the wrong type",
         sceneWith(
             {{"onValue",
               json::array(
                   {{{"object", "Otro"}, {"component", "Receiver"}, {"operation", "Take"}, {"argument", {{"string", "x"}}}}})}}),
         "/objects/0/components/0/fields/onValue/0/operation", "does not take (string)"},
    };
    // The cases share one world, which stays empty throughout because each load is refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(load(c.doc));
        const auto& errors = world.lastLoadErrors();
        ASSERT_FALSE(errors.empty());
        // The closing ": " pins the end of the path, so an error at a deeper path, such as one
        // below /objects, does not pass for this one.
        const std::string expected = std::string("scenes/Test.json: ") + c.expectedPath + ": ";
        bool found = false;
        // A refused document may report several errors, so the expected one can stand anywhere in
        // the list.
        for (const auto& e : errors)
            if (e.rfind(expected, 0) == 0 && e.find(c.expectedText) != std::string::npos) found = true;
        EXPECT_TRUE(found) << errors[0];
        EXPECT_TRUE(world.sceneRoots().empty()) << "nothing half-loaded";
        EXPECT_TRUE(hookLog().empty());
    }
}

TEST_F(Loading, ARefusedLoadKeepsTheCurrentScene) {
    ASSERT_TRUE(load({{"objects", json::array({{{"name", "Viejo"}, {"components", json::array({{{"type", "Recorder"}}})}}})}}));
    EXPECT_FALSE(load(sceneWith({{"count", false}})));
    // The refused document has no Viejo, so finding it shows that the old objects are still in
    // place.
    EXPECT_NE(world.find("Viejo"), nullptr);
    EXPECT_EQ(world.sceneName(), "Test");
}

TEST_F(Loading, AChangeOfSceneRefusedAtTheFramesEndIsHandedToTheGameAndTheSceneStays) {
    TempContent content;
    content.write("scenes/Bueno.json", json{{"objects", json::array({{{"name", "Viejo"}}})}}.dump());
    content.write("scenes/Roto.json", sceneWith({{"count", false}}).dump());
    std::vector<std::string> refused;
    // The reasons must still be readable while the callback runs, which is when a game would show
    // them.
    world.onRefusedScene([&](const std::string& name) {
        refused.push_back(name);
        EXPECT_FALSE(world.lastLoadErrors().empty()) << name;
    });
    // True means no more than that the change is accepted for later; the scene is read and swapped
    // in by the step that follows.
    ASSERT_TRUE(world.loadScene("Bueno"));
    world.step(0.02);
    EXPECT_EQ(world.sceneName(), "Bueno");
    // Roto has a file with a field of the wrong type and NoHay has no file at all. Both requests
    // are taken at first and refused at the frame's end.
    for (const char* name : {"Roto", "NoHay"}) {
        ASSERT_TRUE(world.loadScene(name));
        world.step(0.02);
        EXPECT_EQ(world.sceneName(), "Bueno");
        EXPECT_NE(world.find("Viejo"), nullptr);
    }
    // One call for each refusal, in order, and none for Bueno, which loaded.
    EXPECT_EQ(refused, (std::vector<std::string>{"Roto", "NoHay"}));
}

TEST_F(Loading, BindingsPassEventArgumentsOrAConstantAndContainFailures) {
    // The four bindings cover the event's own value (Take), a failing operation, a constant from
    // the document (Say) and an operation without arguments (Ping).
    ASSERT_TRUE(load(
        sceneWith({{"onValue",
                    json::array({
                        {{"object", "Otro"}, {"component", "Receiver"}, {"operation", "Take"}},
                        {{"object", "Otro"}, {"component", "Receiver"}, {"operation", "Fail"}},
                        {{"object", "Otro"}, {"component", "Receiver"}, {"operation", "Say"}, {"argument", {{"string", "hola"}}}},
                        {{"object", "Otro"}, {"component", "Receiver"}, {"operation", "Ping"}},
                    })}})));
    Receiver* mesa = receiver("Mesa");
    Receiver* otro = receiver("Otro");
    int runtime = 0;
    // A listener added in code gets the value alongside the bindings read from the document.
    mesa->onValue.addListener([&](int v) { runtime += v; });
    mesa->onValue.invoke(7);
    EXPECT_EQ(runtime, 7);
    // Fail stands between Take and Say, so seeing Say and Ping in the list shows that a failure
    // does not stop the bindings after it.
    EXPECT_EQ(otro->calls, (std::vector<std::string>{"Take 7", "Say hola", "Ping"}));
    // The one failure leaves one error, which names the component type, the operation and the
    // object, enough to find the binding.
    ASSERT_EQ(log.lines(LogSeverity::Error).size(), 1u);
    EXPECT_NE(log.lines(LogSeverity::Error)[0].find("Receiver.Fail on 'Otro'"), std::string::npos);
}

TEST_F(Loading, SceneNamesWithPathsAreRefused) {
    for (const char* bad : {"../secret", "a/b", "..", "", "a\\b", "/etc/passwd"}) {
        SCOPED_TRACE(bad);
        // Both ways of loading refuse these in the call itself. loadScene does accept a plain name
        // that has no file, as with NoHay above, so here the form of the name decides.
        EXPECT_FALSE(world.loadScene(bad));
        EXPECT_FALSE(world.loadSceneNow(bad));
    }
}

TEST_F(Loading, APersistentObjectSurvivesASceneLoadAndFindSearchesBoth) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("zampira-scenes-" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(dir / "scenes" / "Segunda.json")
        << R"({"objects": [{"name": "Cocina", "components": [{"type": "Recorder"}]}]})";
    ContentFolder::setPath(dir);

    ASSERT_TRUE(
        load({{"objects", json::array({{{"name", "Multiplicadores"}, {"components", json::array({{{"type", "Receiver"}}})}},
                                       {{"name", "Menu"}, {"components", json::array({{{"type", "Recorder"}}})}}})}}));
    // This has to come before the scene change, which takes away the objects that were not kept,
    // as Menu shows.
    world.keepAlive(world.find("Multiplicadores"));
    // A handle empties when its component is destroyed, so a full one after the change means this
    // very component survived and was not made again.
    Ref<Receiver> kept(receiver("Multiplicadores"));
    ASSERT_TRUE(world.loadScene("Segunda"));
    EXPECT_NE(world.find("Menu"), nullptr) << "the load waits for the end of the frame";
    // The end of this frame is where the old scene goes and Segunda comes in.
    world.step(1.0 / 60.0);
    EXPECT_EQ(world.sceneName(), "Segunda");
    EXPECT_EQ(world.find("Menu"), nullptr);
    EXPECT_NE(world.find("Cocina"), nullptr);
    EXPECT_TRUE(kept);
    EXPECT_EQ(world.findComponent<Receiver>(), kept.get());
    // The default is put back before the folder is deleted, so the setting never names a folder
    // that is gone.
    ContentFolder::setPath(ZAMPIRA_DEFAULT_CONTENT_DIR);
    fs::remove_all(dir);
}

TEST_F(Loading, TemplatesInstantiateAsClonesWithHooksInsideTheCall) {
    // The reference "Queso" is a path inside the template, so it must lead to the instance's own
    // child, which is hidden from the start.
    TemplateRef t = world.templates().add(
        "Plato",
        {{"name", "Plato"},
         {"position", {1, 0, 0}},
         {"children", json::array({{{"name", "Queso"}, {"active", false}}})},
         {"components", json::array({{{"type", "Receiver"}, {"fields", {{"other", "Queso"}}}}, {{"type", "Recorder"}}})}});
    GameObject* mesa = world.createObject("Mesa");
    mesa->transform().setLocalPosition({10, 0, 0});
    GameObject* a = world.instantiate(*t, mesa);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Plato(Clone)");
    EXPECT_EQ(a->parent(), mesa);
    // The template's position counts as local to the parent: 10 + 1 = 11.
    EXPECT_FLOAT_EQ(a->transform().position().x, 11.f);
    EXPECT_EQ(a->getComponent<Receiver>()->other.get(), a->findChild("Queso"));
    // No frame has run, so the hooks ran before instantiate returned. The Receiver adds nothing to
    // this log.
    EXPECT_EQ(hookLog(), (std::vector<std::string>{"r.awake", "r.onEnable"}));
    // A position passed in takes the place of the template's own: x is -3, not -3 + 1, and the
    // instance has no parent.
    GameObject* b = world.instantiate(*t, Vec3{-3, 2, 0});
    EXPECT_FLOAT_EQ(b->transform().position().x, -3.f);
    EXPECT_EQ(b->parent(), nullptr);
}

// The first instance of a template is read from its file; the next from what that first
// build found, and the later ones from the values its plan kept. All must make the same
// tree: names, what is active and enabled, transforms, every field, a nested template renamed
// and moved, and references into the instance's own objects (each instance's, not the first
// one's).
TEST_F(Loading, EveryInstanceOfATemplateIsBuiltAsTheFirstWas) {
    // The scale is set here and not where Plato nests this template, so finding 2 on Encima later
    // shows that the values not overridden come through.
    world.templates().add("Queso", {{"name", "Queso"},
                                    {"scale", {2, 2, 1}},
                                    {"components", json::array({{{"type", "Receiver"}, {"fields", {{"label", "queso"}}}}})}});
    TemplateRef t = world.templates().add(
        "Plato",
        {{"name", "Plato"},
         {"position", {1, 2, 0}},
         {"rotation", 30},
         {"children", json::array({{{"name", "Borde"}, {"active", false}, {"scale", {3, 1, 1}}},
                                   {{"template", "Queso"}, {"name", "Encima"}, {"position", {0, 4, 0}}}})},
         {"components",
          json::array({{{"type", "Receiver"},
                        {"fields",
                         {{"count", 7},
                          {"speed", 0.5},
                          {"flag", true},
                          {"numbers", {4, 5}},
                          {"other", "Borde"},
                          {"peer", "Encima"},
                          {"onValue", json::array({{{"object", "Encima"}, {"component", "Receiver"}, {"operation", "Take"}}})}}}},
                       {{"type", "Recorder"}, {"enabled", false}, {"fields", {{"tag", "p"}}}}})}});
    std::vector<GameObject*> made;
    std::vector<json> dumps;
    // Four instances cover the three ways of building described above, with the last way used
    // twice.
    for (int i = 0; i < 4; ++i) {
        GameObject* o = world.instantiate(*t);
        ASSERT_NE(o, nullptr) << i;
        made.push_back(o);
        // The newest root is last in the dump. It is copied at once, before the events fired below
        // change anything.
        dumps.push_back(world.dump()["objects"].back());
    }
    // The first dump is checked by itself, because the others are merely compared with it.
    EXPECT_EQ(dumps[0]["children"].size(), 2u);
    EXPECT_EQ(dumps[0]["children"][1]["name"], "Encima");
    EXPECT_EQ(dumps[1], dumps[0]);
    EXPECT_EQ(dumps[2], dumps[0]);
    EXPECT_EQ(dumps[3], dumps[0]);
    // Equal dumps cannot tell whose object a reference leads to, since the names are the same in
    // each instance, so the pointers are compared here.
    for (GameObject* o : made) {
        Receiver* r = o->getComponent<Receiver>();
        EXPECT_EQ(r->other.get(), o->findChild("Borde"));
        EXPECT_EQ(r->peer.get(), o->findChild("Encima")->getComponent<Receiver>());
        EXPECT_FALSE(o->findChild("Borde")->activeSelf());
        EXPECT_FALSE(o->getComponent<Recorder>()->enabled());
        EXPECT_FLOAT_EQ(o->findChild("Encima")->transform().localScale().x, 2.f);
        EXPECT_FLOAT_EQ(o->transform().localRotation(), 30.f);
        r->onValue.invoke(3);
        // A binding that led to another instance's Encima would leave this list empty or give some
        // list a second entry.
        EXPECT_EQ(r->peer->calls, (std::vector<std::string>{"Take 3"}));
    }
}

// An event's bindings in every later instance of a template call that instance's own
// objects, with the event's value, with no argument, or with each kind of constant.
TEST_F(Loading, EveryInstancesBindingsCallItsOwnObjects) {
    // A null argument leaves the key out altogether, and the operation then gets the event's
    // value, or nothing if it takes none.
    const auto binding = [](const char* object, const char* operation, json argument = nullptr) {
        json b = {{"object", object}, {"component", "Receiver"}, {"operation", operation}};
        if (!argument.is_null()) b["argument"] = std::move(argument);
        return b;
    };
    // Paths in bindings start from the instance: "." is the Mesa object itself and "Plato/Queso"
    // its grandchild. The constants cover a text, a number, an object and a component.
    TemplateRef t = world.templates().add(
        "Mesa",
        {{"name", "Mesa"},
         {"children", json::array({{{"name", "Plato"},
                                    {"components", json::array({{{"type", "Receiver"}}})},
                                    {"children", json::array({{{"name", "Queso"}}})}}})},
         {"components",
          json::array(
              {{{"type", "Receiver"},
                {"fields",
                 {{"onValue",
                   json::array({binding("Plato", "Take"), binding("Plato", "Ping"), binding(".", "Say", {{"string", "hola"}}),
                                binding("Plato", "Take", {{"int", 9}}), binding("Plato", "Point", {{"object", "Plato/Queso"}}),
                                binding(".", "Meet", {{"component", {{"object", "Plato"}, {"type", "Receiver"}}}})})}}}}})}});
    std::vector<GameObject*> made;
    for (int i = 0; i < 4; ++i) made.push_back(world.instantiate(*t));
    for (std::size_t i = 0; i < made.size(); ++i) {
        ASSERT_NE(made[i], nullptr) << i;
        Receiver* mesa = made[i]->getComponent<Receiver>();
        Receiver* plato = made[i]->findChild("Plato")->getComponent<Receiver>();
        mesa->onValue.invoke(3);
        // The six bindings run in the order written and split between two receivers. Take appears
        // as 3 from the event and as 9 from its constant.
        EXPECT_EQ(plato->calls, (std::vector<std::string>{"Take 3", "Ping", "Take 9", "Point Queso"})) << i;
        EXPECT_EQ(mesa->calls, (std::vector<std::string>{"Say hola", "Meet Plato"})) << i;
        // "Point Queso" reads the same in each instance, so the pointer is what shows that the
        // target is this one's.
        EXPECT_EQ(plato->pointed.get(), made[i]->findChild("Plato/Queso")) << i;
        EXPECT_EQ(mesa->met.get(), plato) << i;
    }
    // Index 3 is the fourth instance, built from the kept plan, and index 0 the first, read from
    // the document.
    EXPECT_EQ(world.dump()["objects"][3], world.dump()["objects"][0]) << "the bindings are written out as authored";
}

namespace {
// What a kitchen's templates hold that the plan keeps once read: numbers, texts, colours,
// places, an enumeration, pictures and assets, one by one and in lists.
struct KeptShelf : Asset {
    int count = 0;
};
enum class KeptTaste { Dulce, Salado };
// The shelves are held as pointers to const, so an instance can swap or drop them but cannot
// change the asset behind them.
struct KeptPantry : Component {
    std::string label;
    Color tint;
    Vec2 spot;
    Vec3 place;
    KeptTaste sabor = KeptTaste::Dulce;
    float weight = 0.f;
    std::vector<std::string> names;
    SpriteRef look;
    std::shared_ptr<const KeptShelf> shelf;
    std::vector<std::shared_ptr<const KeptShelf>> shelves;
};
}  // namespace

// A template's later instances copy the values the plan kept from one read: each instance
// gets its own copy (changing one changes no other), and once the assets are loaded again,
// later instances get the new ones.
TEST_F(Loading, ATemplatesKeptValuesAreEachInstancesOwnAndFollowTheAssetsLoadedAgain) {
    ContentFolder::setPath(ZAMPIRA_DEFAULT_CONTENT_DIR);  // the picture is the game's own, whatever ran before
    auto& r = Registry::instance();
    // The names registered here are the ones the JSON below uses for types, fields and enumeration
    // values.
    r.asset<KeptShelf>("KeptShelf").field("count", &KeptShelf::count);
    r.enumeration<KeptTaste>("KeptTaste", {{"Dulce", KeptTaste::Dulce}, {"Salado", KeptTaste::Salado}});
    r.component<KeptPantry>("KeptPantry")
        .field("label", &KeptPantry::label)
        .field("tint", &KeptPantry::tint)
        .field("spot", &KeptPantry::spot)
        .field("place", &KeptPantry::place)
        .field("sabor", &KeptPantry::sabor)
        .field("weight", &KeptPantry::weight, Range{0, 10})
        .field("names", &KeptPantry::names)
        .field("look", &KeptPantry::look)
        .field("shelf", &KeptPantry::shelf)
        .field("shelves", &KeptPantry::shelves);
    // Gives a file path with its document. The id, not the path, is what the template's shelf
    // fields refer to, so two assets can share one path.
    const auto shelfAsset = [](const char* id, int count) {
        return std::pair<std::string, json>{"assets/shelves.json",
                                            {{"type", "KeptShelf"}, {"id", id}, {"fields", {{"count", count}}}}};
    };
    ASSERT_TRUE(world.assets().loadDocuments({shelfAsset("alacena", 1)}, &world.templates()));
    // A second load adds to the library: the template uses nevera from this call and alacena from
    // the one before.
    ASSERT_TRUE(world.assets().loadDocuments({shelfAsset("nevera", 5)}, &world.templates()));
    TemplateRef t =
        world.templates().add("Despensa", {{"name", "Despensa"},
                                           {"components", json::array({{{"type", "KeptPantry"},
                                                                        {"fields",
                                                                         {{"label", "¡Ajiaco!"},
                                                                          {"tint", "#FF8000"},
                                                                          {"spot", {1, 2}},
                                                                          {"place", {3, 4, 5}},
                                                                          {"sabor", "Salado"},
                                                                          {"weight", 2.5},
                                                                          {"names", {"papa", "pollo"}},
                                                                          {"look", "sprites/dishes/ajiaco/cocinado.svg"},
                                                                          {"shelf", "alacena"},
                                                                          {"shelves", {"nevera", "alacena"}}}}}})}});
    // A missing shelf counts as -1, which no shelf here has, so it fails the comparison without a
    // null pointer being read.
    const auto shelfCount = [&](const std::shared_ptr<const KeptShelf>& s) { return s ? s->count : -1; };
    SpriteRef firstLook;
    for (int i = 0; i < 5; ++i) {
        // By now three instances exist and the kept values are in use. Alacena goes from 1 to 2
        // while nevera stays at 5, so an instance still holding the old assets shows up in
        // alacena's count.
        if (i == 3) {  // the assets read anew, as the content check does
            world.assets().clear();
            ASSERT_TRUE(world.assets().loadDocuments({shelfAsset("alacena", 2), shelfAsset("nevera", 5)}, &world.templates()));
        }
        GameObject* o = world.instantiate(*t);
        ASSERT_NE(o, nullptr) << i << ": " << (log.entries().empty() ? "" : std::string(log.entries().back().text));
        KeptPantry* p = o->getComponent<KeptPantry>();
        const int alacena = i < 3 ? 1 : 2;
        EXPECT_EQ(p->label, "¡Ajiaco!") << i;
        // The green part of #FF8000 is hexadecimal 80, which is 128 of 255, or about 0.502.
        EXPECT_FLOAT_EQ(p->tint.g, 128.f / 255.f) << i;
        EXPECT_FLOAT_EQ(p->spot.y, 2.f) << i;
        EXPECT_FLOAT_EQ(p->place.z, 5.f) << i;
        EXPECT_EQ(p->sabor, KeptTaste::Salado) << i;
        EXPECT_FLOAT_EQ(p->weight, 2.5f) << i;
        EXPECT_EQ(p->names, (std::vector<std::string>{"papa", "pollo"})) << i;
        ASSERT_TRUE(p->look) << i;
        if (i == 0) firstLook = p->look;
        // This also holds for the instances made after assets().clear(), so clearing the assets
        // must not replace the sprite.
        EXPECT_EQ(p->look, firstLook) << "the picture is the library's one sprite";
        EXPECT_EQ(shelfCount(p->shelf), alacena) << i;
        ASSERT_EQ(p->shelves.size(), 2u) << i;
        // The list keeps the order written in the template, nevera first and alacena second.
        EXPECT_EQ(shelfCount(p->shelves[0]), 5) << i;
        EXPECT_EQ(shelfCount(p->shelves[1]), alacena) << i;
        // What this instance does to its own values reaches no later one.
        p->label += " frío";
        p->names.push_back("mazorca");
        p->shelves.clear();
        p->sabor = KeptTaste::Dulce;
    }
}

TEST_F(Loading, MalformedJsonNamesTheFile) {
    const fs::path dir = fs::temp_directory_path() / ("zampira-bad-" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    // The text breaks off where the value of "name" should begin, so the error can give the path
    // reached, /objects/0/name.
    std::ofstream(dir / "scenes" / "Rota.json") << R"({"objects": [ {"name": )";
    ContentFolder::setPath(dir);
    EXPECT_FALSE(world.loadSceneNow("Rota"));
    // The assertion guards the [0] below, which would read past the end of an empty list.
    ASSERT_FALSE(world.lastLoadErrors().empty());
    EXPECT_EQ(world.lastLoadErrors()[0].rfind("scenes/Rota.json: /objects/0/name: malformed JSON", 0), 0u)
        << world.lastLoadErrors()[0];
    EXPECT_FALSE(world.loadSceneNow("NoExiste"));
    // The first entry is now about NoExiste, so each load starts its own list of errors and does
    // not add to the last one.
    EXPECT_NE(world.lastLoadErrors().at(0).find("there is no scene \"NoExiste\""), std::string::npos);
    ContentFolder::setPath(ZAMPIRA_DEFAULT_CONTENT_DIR);
    fs::remove_all(dir);
}
