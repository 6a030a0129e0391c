/*
 * Drives a World frame by frame and checks, largely through a log of hook names, when components
 * are woken, started, updated, disabled and destroyed. Recorder components write to the one list
 * behind hookLog(), so tests clear it to leave earlier hooks out of a comparison. What a test sees
 * straight after a call is the immediate effect; what it sees after step() includes the work left
 * for the end of the frame. The later tests turn to lookups by name, path and type, and to
 * changing an object's parent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "support/TestComponents.h"

using namespace motor;
using namespace enginetest;

namespace {
struct Lifecycle : ::testing::Test {
    // Declared before the world, so it is constructed first and destroyed last: whatever the world
    // does while being torn down, the capture still exists.
    LogCapture log;
    World world;
    void SetUp() override {
        registerTestTypes();
        // The log outlives a single test, and the tests compare it whole, so it has to start
        // empty.
        hookLog().clear();
    }
    // A fixed sixtieth of a second per frame keeps the results independent of the real clock.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(1.0 / 60.0);
    }
};
}  // namespace

TEST_F(Lifecycle, HooksRunInContractOrder) {
    GameObject* o = world.createObject("A");
    auto* r = o->addComponent<Recorder>();
    // No frame has run yet, so awake and onEnable must have happened inside addComponent.
    EXPECT_EQ(hookLog(), (std::vector<std::string>{"r.awake", "r.onEnable"}));
    step();
    EXPECT_EQ(hookLog(), (std::vector<std::string>{"r.awake", "r.onEnable", "r.start", "r.update", "r.lateUpdate"}));
    hookLog().clear();
    // The frame run while the object is inactive must add nothing: the list checked at the end
    // holds no update between onDisable and onEnable.
    o->setActive(false);
    step();
    o->setActive(true);
    world.destroy(o);
    // The handle is made from the raw pointer after destroy. That works because the component is
    // still there until the step below, where its last hooks run.
    EXPECT_FALSE(Ref<Recorder>(r));  // destroy empties handles at once
    step();
    EXPECT_EQ(hookLog(), (std::vector<std::string>{"r.onDisable", "r.onEnable", "r.onDisable", "r.onDestroy"}));
}

// One component destroyed on its own, its object staying: the hooks it is owed run at the end
// of that frame, each once, and its neighbour on the object is left alone.
TEST_F(Lifecycle, ASingleDestroyedComponentGetsTheHooksItIsOwed) {
    struct Case {
        const char* what;
        bool started, disabled, objectHidden;
        std::vector<std::string> hooks;
    };
    // onDisable is owed just to a component that is still enabled and visible. In the hidden row
    // setActive(false) has already caused it, before the log is cleared, so onDestroy alone is
    // left.
    const std::vector<Case> cases = {
        {"running", true, false, false, {"gone.onDisable", "gone.onDestroy"}},
        {"enabled, not yet started", false, false, false, {"gone.onDisable", "gone.onDestroy"}},
        {"disabled", true, true, false, {"gone.onDestroy"}},
        {"on a hidden object", true, false, true, {"gone.onDestroy"}},
    };
    for (const Case& c : cases) {
        GameObject* o = world.createObject(c.what);
        auto* gone = o->addComponent<Recorder>();
        // The tag is set after addComponent has returned, so the waking hooks are logged under the
        // default "r." and the "gone." filter does not see them.
        gone->tag = "gone";
        auto* stays = o->addComponent<Recorder>();
        stays->tag = "stays";
        if (c.started) step();
        if (c.disabled) gone->setEnabled(false);
        if (c.objectHidden) o->setActive(false);
        hookLog().clear();
        world.destroy(gone);
        EXPECT_TRUE(hookLog().empty()) << c.what << ": the hooks wait for the end of the frame";
        step();
        // The neighbour writes to the same log, so its lines are filtered out. rfind with position
        // 0 can match at the very start alone, which makes it a test for a prefix.
        std::vector<std::string> goneHooks;
        for (const std::string& h : hookLog())
            if (h.rfind("gone.", 0) == 0) goneHooks.push_back(h);
        EXPECT_EQ(goneHooks, c.hooks) << c.what;
        // Both components are Recorders, so a lookup by type could return either; getting stays
        // shows that the destroyed one has left the object.
        EXPECT_EQ(o->getComponent<Recorder>(), stays) << c.what;
        hookLog().clear();
        // Two more frames would show a hook run a second time, or an update of a component already
        // gone.
        step(2);
        for (const std::string& h : hookLog()) EXPECT_NE(h.rfind("gone.", 0), 0u) << c.what << ": " << h;
        // All cases share one world, so the object goes before the next case begins.
        world.destroy(o);
        step();
    }
}

TEST_F(Lifecycle, HandlesGoEmptyOnDestroyAndObjectStopsUpdating) {
    GameObject* parent = world.createObject("P");
    GameObject* child = world.createObject("C", parent);
    auto* r = child->addComponent<Recorder>();
    Ref<GameObject> hp(parent), hc(child);
    Ref<Recorder> hr(r);
    step();
    ASSERT_EQ(r->updates, 1);
    // Just the parent is destroyed, yet the handles to the child and to the child's component must
    // empty too, before any frame ends.
    world.destroy(parent);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    EXPECT_EQ(world.find("C"), nullptr);
    // After these frames the raw pointers may dangle, so the check asks the world and does not
    // touch parent, child or r.
    step(3);
    EXPECT_TRUE(world.sceneRoots().empty());
}

TEST_F(Lifecycle, ComponentCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        void update() override {
            // The flag limits this to one object over both frames, so the hooks checked below
            // belong to a single Recorder.
            if (!spawned) {
                spawned = true;
                world().createObject("late")->addComponent<Recorder>()->tag = "late";
            }
        }
        bool spawned = false;
    };
    world.createObject("S")->addComponent<Spawner>();
    step();
    // Woken inside the call (before its tag was set), not started or updated this frame.
    EXPECT_EQ(hookLog(), (std::vector<std::string>{"r.awake", "r.onEnable"}));
    step();
    // The second frame both starts and updates the newcomer, once each, now under the tag it was
    // given after waking.
    EXPECT_EQ(std::count(hookLog().begin(), hookLog().end(), "late.start"), 1);
    EXPECT_EQ(std::count(hookLog().begin(), hookLog().end(), "late.update"), 1);
}

TEST_F(Lifecycle, AThrowingComponentDoesNotStopTheOthers) {
    world.createObject("Bad")->addComponent<Thrower>();
    auto* r = world.createObject("Good")->addComponent<Recorder>();
    // Bad is created before Good, and Good must still get its update in each of the three frames.
    step(3);
    EXPECT_EQ(r->updates, 3);
    const auto errors = log.lines(LogSeverity::Error);
    // Three errors for three frames: the failing component goes on being called and reported. The
    // assertion stops the test here if the list is short, since errors[0] is read next.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("Thrower"), std::string::npos);
    EXPECT_NE(errors[0].find("'Bad'"), std::string::npos);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(Lifecycle, FindByNameAndPathAcrossSceneAndPersistentRoot) {
    GameObject* mesa = world.createObject("Mesa");
    world.createObject("Plato0", mesa);
    GameObject* keep = world.createObject("Multiplicadores");
    keep->addComponent<Receiver>();
    world.keepAlive(keep);
    // A bare name finds an object at any depth, while path() spells out the way from the root.
    EXPECT_EQ(world.find("Plato0")->path(), "Mesa/Plato0");
    EXPECT_EQ(world.find("Mesa/Plato0"), mesa->findChild("Plato0"));
    EXPECT_EQ(world.find("Multiplicadores"), keep);
    EXPECT_NE(world.findComponent<Receiver>(), nullptr);
    // Hiding the parent hides Plato0 as well, though Plato0 itself was not switched off. The
    // second argument of find lets hidden objects count.
    mesa->setActive(false);
    EXPECT_EQ(world.find("Plato0"), nullptr);
    EXPECT_NE(world.find("Plato0", true), nullptr);
}

TEST_F(Lifecycle, SetParentKeepsWorldPosition) {
    GameObject* a = world.createObject("A");
    a->transform().setLocalPosition({2.f, 1.f, 0.f});
    a->transform().setLocalScale({2.f, 2.f, 1.f});
    GameObject* b = world.createObject("B");
    b->transform().setLocalPosition({5.f, 5.f, 0.f});
    b->setParent(a, true);
    EXPECT_NEAR(b->transform().position().x, 5.f, 1e-5);
    EXPECT_NEAR(b->transform().position().y, 5.f, 1e-5);
    // With the world position kept, the local one is worked out from the parent: (5 - 2) / 2 = 1.5
    // for x.
    EXPECT_NEAR(b->transform().localPosition().x, 1.5f, 1e-5);
    // With false the local values are kept instead, so the local x of 1.5 becomes the world x once
    // there is no parent.
    b->setParent(nullptr, false);
    EXPECT_NEAR(b->transform().position().x, 1.5f, 1e-5);
    EXPECT_EQ(world.sceneRoots().size(), 2u);
}

namespace {
// Its awake makes a child with a Recorder: inside a scene being loaded, the walk over the new
// objects meets that child again.
struct MakesAChild : Component {
    void awake() override {
        GameObject* child = world().createObject("Hijo", &gameObject());
        child->addComponent<Recorder>()->tag = "hijo";
    }
};

// The tags come back in the order the world gives the components, hidden ones included, so a
// comparison checks order and duplicates as well as presence.
std::vector<std::string> recordersOf(const World& world) {
    std::vector<Recorder*> found;
    world.findComponents(found, true);
    std::vector<std::string> tags;
    for (const Recorder* r : found) tags.push_back(r->tag);
    return tags;
}
}  // namespace

// The world's list of its components, which the lookups by type walk, follows them as they
// come and go, in creation order, each once, never one whose memory has gone.
TEST_F(Lifecycle, TheLookupsByTypeFollowComponentsAsTheyComeAndGo) {
    Registry::instance().component<MakesAChild>("MakesAChild");
    // S stands before A in the scene, and the child S makes while waking is expected ahead of A's
    // own Recorder.
    ASSERT_TRUE(world.loadSceneFromJson(nlohmann::json::parse(R"({"objects": [
        {"name": "S", "components": [{"type": "MakesAChild"}]},
        {"name": "A", "components": [{"type": "Recorder", "fields": {"tag": "a"}}]}]})"),
                                        "scenes/T.json", "T"));
    std::map<std::string, GameObject*> objects;
    // The map keeps raw pointers and entries are not removed on destroy, so a step may use a name
    // only while its object lives.
    const auto make = [&](const std::string& tag, GameObject* parent = nullptr) {
        GameObject* o = world.createObject(tag, parent);
        o->addComponent<Recorder>()->tag = tag;
        objects[tag] = o;
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    // The steps build on one another in one world: each expected list is what the earlier steps
    // left, changed by this one.
    const Step steps[] = {
        {"a scene whose awake makes a child", [] {}, {"hijo", "a"}},
        {"objects made one by one",
         [&] {
             for (const char* t : {"b", "c"}) make(t);
             make("c1", objects["c"]);
             for (const char* t : {"d", "e", "f"}) make(t);
         },
         {"hijo", "a", "b", "c", "c1", "d", "e", "f"}},
        {"one component destroyed",
         [&] { world.destroy(objects["b"]->getComponent<Recorder>()); },
         {"hijo", "a", "c", "c1", "d", "e", "f"}},
        {"an object and its child", [&] { world.destroy(objects["c"]); }, {"hijo", "a", "d", "e", "f"}},
        {"most of the rest in one frame",
         [&] {
             // Three of the five Recorders left at this point go in the same frame, and the two
             // that remain must keep their order.
             for (const char* t : {"d", "e", "f"}) world.destroy(objects[t]);
         },
         {"hijo", "a"}},
        {"a newcomer after the list closed up", [&] { make("g"); }, {"hijo", "a", "g"}},
        {"the object that made the child", [&] { world.destroy(world.find("S")); }, {"a", "g"}},
    };
    for (const Step& s : steps) {
        s.act();
        step();
        EXPECT_EQ(recordersOf(world), s.expected) << s.what;
        // The first one, counting hidden ones (asked twice: the second answer is remembered).
        for (int ask = 0; ask < 2; ++ask) {
            const Recorder* first = world.findComponent<Recorder>(true);
            ASSERT_NE(first, nullptr) << s.what;
            EXPECT_EQ(first->tag, s.expected.front()) << s.what;
        }
    }
    // None found stays none only until one is added; a hidden one counts only when asked.
    EXPECT_EQ(world.findComponent<MakesAChild>(true), nullptr);
    EXPECT_EQ(world.findComponent<MakesAChild>(true), nullptr);
    // Waking the maker also adds a new "hijo" Recorder under "g". It is younger than g's own, so
    // "g" still comes first below.
    auto* maker = objects["g"]->addComponent<MakesAChild>();
    EXPECT_EQ(world.findComponent<MakesAChild>(true), maker);
    // A came from the scene and not from make(), so the map does not hold it yet.
    objects["a"] = world.find("A");
    objects["a"]->setActive(false);
    EXPECT_EQ(world.findComponent<Recorder>()->tag, "g");
    EXPECT_EQ(world.findComponent<Recorder>(true)->tag, "a");
    objects["a"]->setActive(true);
    // Each took one update a frame: "a" lived through every frame.
    ASSERT_NE(world.findComponent<Recorder>(true), nullptr);
    EXPECT_EQ(world.findComponent<Recorder>(true)->tag, "a");
    // One frame ran for each of the seven steps and none after the loop, so "a" has seven updates;
    // hiding it for a moment between frames cost it none.
    EXPECT_EQ(world.findComponent<Recorder>(true)->updates, static_cast<int>(std::size(steps)));
}
