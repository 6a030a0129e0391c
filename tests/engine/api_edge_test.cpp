// The engine's edge: a destroyed, empty or foreign object handed to the engine is reported
// (a debug build stops there, a release build writes one error line) and the call does nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Misuse.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "support/TestComponents.h"

namespace {

using motor::GameObject;
using motor::World;

// Gives both tests a destroyed object and a foreign one. The pointers own nothing. No step may run
// before the last use of `gone`, because its memory is kept just for the frame it was destroyed
// in.
struct Worlds {
    World other;  // made first: `world` is the current one
    World world;
    GameObject* gone = nullptr;
    GameObject* foreign = nullptr;

    Worlds() {
        gone = world.createObject("Ido");
        world.destroy(gone);  // destroyed this frame: still in memory, and destroyed
        foreign = other.createObject("Ajeno");
        // Comes last, after both worlds have been used, so a test starts with `world` as the
        // current one.
        world.makeCurrent();
    }
};

TEST(ApiEdge, DestroyedEmptyOrForeignObjectsAreReportedAndChangeNothing) {
    Worlds w;
    GameObject* live = w.world.createObject("Vivo");
    auto* liveComponent = live->addComponent<enginetest::Recorder>();
    auto* foreignComponent = w.foreign->addComponent<enginetest::Recorder>();
    const motor::TemplateRef plantilla = w.world.templates().add("t", nlohmann::json{{"name", "T"}});
    // `call` labels a failure; `reported` is a fragment looked for inside the report, not its
    // whole text.
    struct Case {
        const char* call;
        std::function<void()> misuse;
        const char* reported;
    };
    // The casts pick between the two destroy overloads, which a bare nullptr would leave
    // ambiguous. Refused instantiate and clone calls return nullptr, but createObject under a
    // foreign parent still makes its object, as a root.
    const Case cases[] = {
        {"destroy(nothing)", [&] { w.world.destroy(static_cast<GameObject*>(nullptr)); }, "World::destroy: no object"},
        {"destroy(destroyed)", [&] { w.world.destroy(w.gone); }, "World::destroy: the object 'Ido' is destroyed"},
        {"destroy(foreign)", [&] { w.world.destroy(w.foreign); }, "'Ajeno' belongs to another world"},
        {"destroy(no component)", [&] { w.world.destroy(static_cast<motor::Component*>(nullptr)); }, "no component"},
        {"destroy(foreign component)", [&] { w.world.destroy(foreignComponent); }, "on 'Ajeno' belongs to another world"},
        {"keepAlive(nothing)", [&] { w.world.keepAlive(nullptr); }, "World::keepAlive: no object"},
        {"keepAlive(foreign)", [&] { w.world.keepAlive(w.foreign); }, "World::keepAlive: the object 'Ajeno' belongs"},
        {"instantiate under destroyed", [&] { EXPECT_EQ(w.world.instantiate(*plantilla, w.gone), nullptr); },
         "World::instantiate (parent)"},
        {"instantiate under foreign", [&] { EXPECT_EQ(w.world.instantiate(*plantilla, w.foreign), nullptr); },
         "belongs to another world"},
        {"clone destroyed", [&] { EXPECT_EQ(w.world.clone(*w.gone), nullptr); }, "World::clone: the object 'Ido'"},
        {"clone foreign", [&] { EXPECT_EQ(w.world.clone(*w.foreign), nullptr); }, "World::clone: the object 'Ajeno'"},
        {"setParent to foreign", [&] { live->setParent(w.foreign); }, "GameObject::setParent (parent)"},
        {"setParent of destroyed", [&] { w.gone->setParent(live); }, "GameObject::setParent: the object 'Ido'"},
        {"createObject under foreign", [&] { EXPECT_EQ(w.world.createObject("Hijo", w.foreign)->parent(), nullptr); },
         "World::createObject (parent)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Made anew for each row, so the count below belongs to this one call.
        motor::MisuseRecorder misuse;
        c.misuse();
        // An ASSERT, because the next line reads entry 0. Two reports from one call fail here as
        // well.
        ASSERT_EQ(misuse.reports().size(), 1u);
        EXPECT_NE(misuse.reports()[0].find(c.reported), std::string::npos) << misuse.reports()[0];
    }
    // Nothing was done to what was handed in.
    EXPECT_FALSE(w.foreign->isDestroyed());
    EXPECT_FALSE(foreignComponent->isDestroyed());
    // Four rows tried to hang something under the foreign object: instantiate, setParent,
    // createObject, and none may have left a child.
    EXPECT_EQ(w.foreign->childCount(), 0u);
    EXPECT_EQ(live->parent(), nullptr);
    EXPECT_EQ(w.gone->parent(), nullptr);
    // Both refused keepAlive calls must have left the list empty.
    EXPECT_EQ(w.world.persistentRoots().size(), 0u);
    EXPECT_FALSE(liveComponent->isDestroyed());
}

TEST(ApiEdge, TheSameCallsWithLiveObjectsOfTheWorldReportNothing) {
    Worlds w;
    motor::MisuseRecorder misuse;
    GameObject* parent = w.world.createObject("Padre");
    GameObject* child = w.world.createObject("Hijo", parent);
    const motor::TemplateRef plantilla = w.world.templates().add("t", nlohmann::json{{"name", "T"}});
    EXPECT_NE(w.world.instantiate(*plantilla, parent), nullptr);
    EXPECT_NE(w.world.instantiate(*plantilla), nullptr);  // no parent: a root
    EXPECT_NE(w.world.clone(*child, parent), nullptr);
    // Makes the child a root before its parent is destroyed, so it is still there to be the one
    // persistent root counted at the end.
    child->setParent(nullptr);
    w.world.keepAlive(child);
    w.world.destroy(child->addComponent<enginetest::Recorder>());
    w.world.destroy(parent);
    // Destruction takes effect at the end of a frame, so one step lets a late report show up too.
    w.world.step(1.0 / 60.0);
    // The streamed front() is evaluated when the check fails, and then the list has an entry.
    EXPECT_TRUE(misuse.reports().empty()) << misuse.reports().front();
    EXPECT_EQ(w.world.persistentRoots().size(), 1u);
}

}  // namespace
