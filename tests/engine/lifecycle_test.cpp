#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/TestComponents.h"

using namespace motor;
using namespace enginetest;

namespace {
struct Lifecycle : ::testing::Test {
    LogCapture log;
    World world;
    void SetUp() override {
        registerTestTypes();
        hookLog().clear();
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(1.0 / 60.0);
    }
};
}  // namespace

TEST_F(Lifecycle, HooksRunInContractOrder) {
    GameObject* o = world.createObject("A");
    auto* r = o->addComponent<Recorder>();
    EXPECT_EQ(hookLog(), (std::vector<std::string>{"r.awake", "r.onEnable"}));
    step();
    EXPECT_EQ(hookLog(), (std::vector<std::string>{"r.awake", "r.onEnable", "r.start", "r.update", "r.lateUpdate"}));
    hookLog().clear();
    o->setActive(false);
    step();
    o->setActive(true);
    world.destroy(o);
    EXPECT_FALSE(Ref<Recorder>(r));  // destroy empties handles at once
    step();
    EXPECT_EQ(hookLog(), (std::vector<std::string>{"r.onDisable", "r.onEnable", "r.onDisable", "r.onDestroy"}));
}

TEST_F(Lifecycle, HandlesGoEmptyOnDestroyAndObjectStopsUpdating) {
    GameObject* parent = world.createObject("P");
    GameObject* child = world.createObject("C", parent);
    auto* r = child->addComponent<Recorder>();
    Ref<GameObject> hp(parent), hc(child);
    Ref<Recorder> hr(r);
    step();
    ASSERT_EQ(r->updates, 1);
    world.destroy(parent);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    EXPECT_EQ(world.find("C"), nullptr);
    step(3);
    EXPECT_TRUE(world.sceneRoots().empty());
}

TEST_F(Lifecycle, ComponentCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        void update() override {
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
    EXPECT_EQ(std::count(hookLog().begin(), hookLog().end(), "late.start"), 1);
    EXPECT_EQ(std::count(hookLog().begin(), hookLog().end(), "late.update"), 1);
}

TEST_F(Lifecycle, AThrowingComponentDoesNotStopTheOthers) {
    world.createObject("Bad")->addComponent<Thrower>();
    auto* r = world.createObject("Good")->addComponent<Recorder>();
    step(3);
    EXPECT_EQ(r->updates, 3);
    const auto errors = log.lines(LogSeverity::Error);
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
    EXPECT_EQ(world.find("Plato0")->path(), "Mesa/Plato0");
    EXPECT_EQ(world.find("Mesa/Plato0"), mesa->findChild("Plato0"));
    EXPECT_EQ(world.find("Multiplicadores"), keep);
    EXPECT_NE(world.findComponent<Receiver>(), nullptr);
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
    EXPECT_NEAR(b->transform().localPosition().x, 1.5f, 1e-5);
    b->setParent(nullptr, false);
    EXPECT_NEAR(b->transform().position().x, 1.5f, 1e-5);
    EXPECT_EQ(world.sceneRoots().size(), 2u);
}
