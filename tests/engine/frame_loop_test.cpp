// The frame loop walks only the components that take a per-frame hook, kept as they start,
// are enabled, disabled, hidden and destroyed; lookups by type answer for base classes and
// interfaces as before.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/world/Screen.h"
#include "support/TestComponents.h"

using namespace motor;
using namespace enginetest;

namespace {
// Overrides one hook, so its mask must come out as kUpdateHook alone. The lookup test also uses it
// as a type that its object does not carry, where the answer must be null.
struct OnlyUpdates : Component {
    void update() override {}
};
struct OnlyLate : Component {
    void lateUpdate() override {}
};
// Declares nothing itself: its update comes from OnlyUpdates. A check that looked just at what a
// type declares would give it no hook and leave its update out of the loop.
struct Inherits : OnlyUpdates {};
// Overrides start, which is not a per-frame hook, so the mask stays at kNoFrameHook even though
// the type does override something.
struct Quiet : Component {
    void start() override {}
};
// A class is private by default, so this update cannot be named from outside. The mask must count
// it all the same, because a virtual call through Component still reaches it.
class Secretive : public Component {
    void update() override {}
};

// Appends its tag each frame; the first one switches another on or off in its update.
struct Tagger : Component {
    std::string tag;
    Ref<Component> toggle;
    // Left at true by the tests that switch a component on; the switching-off test sets it to
    // false.
    bool toggleTo = true;
    void update() override {
        // Logged before the switch below, so this tag stands ahead of that of a component which
        // the switch lets into the same walk.
        hookLog().push_back(tag);
        if (toggle) toggle->setEnabled(toggleTo);
        // Makes the switch happen once. If the reference stayed set, later frames would repeat the
        // setEnabled and undo what a test had done in between.
        toggle.reset();
    }
};

// A tap reader: its update only matters in frames where a touch began.
struct TouchTagger : Tagger {
    // Turns the inherited update into a touch update: the mask holds kTouchUpdateHook in place of
    // kUpdateHook, although the function itself is still Tagger's.
    static constexpr bool kUpdatesOnlyWhenATouchBegins = true;
};
// Inherits the flag and adds a lateUpdate. The flag concerns update alone, so the mask is
// kTouchUpdateHook | kLateUpdateHook.
struct TouchTaggerWithLate : TouchTagger {
    void lateUpdate() override {}
};

// Logs "tag" in its update and "tag'" in its lateUpdate; in its update it may resume another
// one, then rest (by itself, or until the screen changes).
struct Rester : Component {
    std::string tag;
    Ref<Component> resume;
    bool restNow = false;
    bool restForTheScreen = false;
    void update() override {
        hookLog().push_back(tag);
        // Comes after the log line and before the rests below, so one frame can resume another
        // component and then put this one to rest.
        if (Component* other = resume.get()) other->resumeFrames();
        resume.reset();
        // The exchange clears the flag as it reads it, so one request gives one rest. A flag left
        // set would put the component back to rest in the very update that follows its return, and
        // its lateUpdate would be missing from that frame.
        if (std::exchange(restForTheScreen, false)) Screen::of(world()).restUntilChanged(*this);
        if (std::exchange(restNow, false)) restFromFrames();
    }
    void lateUpdate() override { hookLog().push_back(tag + "'"); }
};

// Not a Component, so a lookup for it has to cross from the component to its other base. That base
// may lie at another address inside Derived, which is why the lookup test also calls clicks()
// instead of just comparing with null.
struct Clickable {
    virtual ~Clickable() = default;
    virtual int clicks() const = 0;
};
struct Base : Component {};
struct Derived : Base, Clickable {
    int clicks() const override { return 3; }
};

struct FrameLoop : ::testing::Test {
    World world;
    // The log is shared by the tests and outlives the fixture, so it is emptied here to keep the
    // tags of an earlier test out of this one. Tests that do not use the fixture clear it
    // themselves.
    void SetUp() override { hookLog().clear(); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(1.0 / 60.0);
    }
    // The tag is set after the component is added; that is early enough, since it is first read in
    // an update, during a later step.
    Tagger* tagger(GameObject* o, std::string tag) {
        auto* t = o->addComponent<Tagger>();
        t->tag = std::move(tag);
        return t;
    }
};
}  // namespace

TEST(FrameHooks, OnlyTheHooksATypeOverridesAreCalled) {
    struct Case {
        const char* name;
        std::uint8_t hooks;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {"no per-frame hook", Component::frameHooksOf<Quiet>(), kNoFrameHook},
        {"update only", Component::frameHooksOf<OnlyUpdates>(), kUpdateHook},
        {"lateUpdate only", Component::frameHooksOf<OnlyLate>(), kLateUpdateHook},
        {"both", Component::frameHooksOf<Recorder>(), kEveryFrameHook},
        {"inherited from a base that overrides", Component::frameHooksOf<Inherits>(), kUpdateHook},
        {"a hidden override still counts", Component::frameHooksOf<Secretive>(), kUpdateHook},
        {"an update for touches only", Component::frameHooksOf<TouchTagger>(), kTouchUpdateHook},
        {"touches only, and a lateUpdate", Component::frameHooksOf<TouchTaggerWithLate>(), kTouchUpdateHook | kLateUpdateHook},
    };
    // The masks were already worked out while the table was being built. This loop compares them
    // and names the row that differs.
    for (const Case& c : cases) EXPECT_EQ(c.hooks, c.expected) << c.name;
}

// The log is not cleared between the steps, so the expected list is three frames joined: a b c,
// then a c while b is off, then a b c. Had b been put back at the end, the last frame would read a
// c b.
TEST_F(FrameLoop, UpdatesRunInCreationOrderThroughEnableAndDisable) {
    GameObject* o = world.createObject("O");
    tagger(o, "a");
    Tagger* b = tagger(o, "b");
    tagger(o, "c");
    step();
    b->setEnabled(false);
    step();
    b->setEnabled(true);  // back in its place, not at the end
    step();
    EXPECT_EQ(hookLog(), (std::vector<std::string>{"a", "b", "c", "a", "c", "a", "b", "c"}));
}

TEST_F(FrameLoop, AComponentSwitchedOnDuringTheUpdateRunsWhenItComesLater) {
    struct Case {
        const char* name;
        int toggled;  // index of the tagger switched back on by tagger 1
        std::vector<std::string> frame;
    };
    const Case cases[] = {
        {"a later one runs in the same frame", 2, {"t0", "t1", "t2"}},
        {"an earlier one waits for the next frame", 0, {"t1", "t2"}},
    };
    // Tagger 1 does the switching, in the middle of the walk. With index 2 the walk has yet to
    // reach t2, so the frame is t0 t1 t2. With index 0 the place of t0 has already gone by, so the
    // frame is t1 t2 and t0 has to wait.
    for (const Case& c : cases) {
        World w;
        GameObject* o = w.createObject("O");
        std::vector<Tagger*> t;
        for (int i = 0; i < 3; ++i) {
            t.push_back(o->addComponent<Tagger>());
            t.back()->tag = "t" + std::to_string(i);
        }
        w.step(1.0 / 60.0);
        t[c.toggled]->setEnabled(false);
        w.step(1.0 / 60.0);  // the loop forgets it
        t[1]->toggle = t[c.toggled];
        // Drops the five tags of the two frames above (three, then two), so that the comparison
        // sees just the frame in which the switch happens.
        hookLog().clear();
        w.step(1.0 / 60.0);
        EXPECT_EQ(hookLog(), c.frame) << c.name;
    }
}

// Both components are in the loop when the frame begins, and a switches b off before its turn. The
// walk therefore has to notice a change made after it started: the frame logs a and nothing for b.
TEST_F(FrameLoop, AComponentSwitchedOffDuringTheUpdateMissesThatFrame) {
    GameObject* o = world.createObject("O");
    Tagger* a = tagger(o, "a");
    Tagger* b = tagger(o, "b");
    step();
    a->toggle = b;
    a->toggleTo = false;
    hookLog().clear();
    step();
    EXPECT_EQ(hookLog(), (std::vector<std::string>{"a"}));
}

// The component "c" sits on a child of the destroyed object, so destroying a parent must take the
// components below it out of the loop too. Hiding is reversible: "h" is silent for two frames and
// logs again in the first frame after setActive(true).
TEST_F(FrameLoop, HiddenAndDestroyedObjectsLeaveTheLoopAndHiddenOnesComeBack) {
    GameObject* hidden = world.createObject("H");
    GameObject* doomed = world.createObject("D");
    GameObject* child = world.createObject("C", doomed);
    tagger(hidden, "h");
    tagger(child, "c");
    step();
    hidden->setActive(false);
    world.destroy(doomed);
    hookLog().clear();
    step(2);
    EXPECT_TRUE(hookLog().empty());
    hidden->setActive(true);
    step();
    EXPECT_EQ(hookLog(), (std::vector<std::string>{"h"}));
}

TEST(FrameLoopTouches, ATouchReaderUpdatesInItsPlaceOnlyInFramesWhereATouchBegan) {
    struct Case {
        const char* name;
        bool touch;                 // a finger lands before the frame
        bool readerDisabled;        // the reader "r" is switched off before the frame
        bool readerSwitchedOnByT0;  // ... and "t0" switches it back on in its update
        std::vector<std::string> frame;
    };
    const Case cases[] = {
        {"no touch: the reader is left out", false, false, false, {"t0", "t2"}},
        {"a touch began: the reader in creation order", true, false, false, {"t0", "r", "t2"}},
        {"a touch began on a disabled reader", true, true, false, {"t0", "t2"}},
        {"a reader switched on earlier in a touch frame runs in it", true, true, true, {"t0", "r", "t2"}},
        {"a reader switched on in a frame without a touch waits", false, true, true, {"t0", "t2"}},
    };
    // Each row gets its own world, so neither a finger still down nor a disabled reader carries
    // over to the next row. In the fourth row r is off, a touch begins and t0 switches r on before
    // its place is reached: t0, r, t2. In the fifth the same switch happens without a touch, and r
    // stays out.
    for (const Case& c : cases) {
        World w;
        installInputSystems(w);
        Input& input = Input::of(w);
        GameObject* o = w.createObject("O");
        auto* t0 = o->addComponent<Tagger>();
        auto* r = o->addComponent<TouchTagger>();
        auto* t2 = o->addComponent<Tagger>();
        t0->tag = "t0";
        r->tag = "r";
        t2->tag = "t2";
        // A touch down and up again first: the frames after a touch leave the reader out again.
        input.feedBegan(0, {5, 5});
        w.step(1.0 / 60.0);
        input.feedEnded(0, {5, 5});
        w.step(1.0 / 60.0);
        if (c.readerDisabled) r->setEnabled(false);
        if (c.readerSwitchedOnByT0) t0->toggle = r;
        // Finger 1 is a new finger; finger 0 was lifted two lines of feeding earlier. The feed
        // comes before the step because the step is what turns it into a touch that began.
        if (c.touch) input.feedBegan(1, {5, 5});
        hookLog().clear();
        w.step(1.0 / 60.0);
        EXPECT_EQ(hookLog(), c.frame) << c.name;
        // The finger stays down: no touch begins in the next frame.
        hookLog().clear();
        w.step(1.0 / 60.0);
        // The same list holds for all rows, including those where r is enabled by now: a finger
        // that merely stays down does not call a touch reader.
        EXPECT_EQ(hookLog(), (std::vector<std::string>{"t0", "t2"})) << c.name << ", the frame after";
    }
}

// The first frame both starts the two readers and carries the touch, so they must be in the walk
// at once: t0, fresh, gone. After "gone" is destroyed a second finger lands, and the readers
// called for it must no longer include that one.
TEST(FrameLoopTouches, AReaderStartedOrDestroyedInATouchFrameIsTreatedAsAnyOther) {
    World w;
    installInputSystems(w);
    Input& input = Input::of(w);
    GameObject* o = w.createObject("O");
    auto* t0 = o->addComponent<Tagger>();
    t0->tag = "t0";
    auto* fresh = o->addComponent<TouchTagger>();  // starts in the first frame, a touch frame
    fresh->tag = "fresh";
    GameObject* doomed = w.createObject("D");
    auto* gone = doomed->addComponent<TouchTagger>();
    gone->tag = "gone";
    input.feedBegan(0, {5, 5});
    hookLog().clear();
    w.step(1.0 / 60.0);
    EXPECT_EQ(hookLog(), (std::vector<std::string>{"t0", "fresh", "gone"}));
    w.destroy(doomed);
    input.feedEnded(0, {5, 5});
    // A frame without a new touch lies between the two touches, so the reader's removal has to
    // hold across a frame in which readers are not called.
    w.step(1.0 / 60.0);
    input.feedBegan(1, {5, 5});
    hookLog().clear();
    w.step(1.0 / 60.0);
    EXPECT_EQ(hookLog(), (std::vector<std::string>{"t0", "fresh"}));
}

TEST_F(FrameLoop, ARestingComponentMissesBothWalksUntilItIsResumedInItsPlace) {
    GameObject* o = world.createObject("O");
    Rester* r[3];
    for (int i = 0; i < 3; ++i) {
        r[i] = o->addComponent<Rester>();
        r[i]->tag = std::string(1, static_cast<char>('a' + i));
    }
    Rester *a = r[0], *b = r[1], *c = r[2];
    using Frame = std::vector<std::string>;
    // The updates of all components come before the first lateUpdate. That is why a component can
    // miss one walk of a frame and still take part in the other.
    const Frame all{"a", "b", "c", "a'", "b'", "c'"};
    const Frame withoutB{"a", "c", "a'", "c'"};
    struct Step {
        const char* name;
        std::function<void()> before;
        Frame frame;
    };
    // The rows are one running story, not separate cases: each starts from the state the row
    // before it left, so they cannot be reordered. When c resumes b, the place of b in the update
    // walk has passed but the lateUpdate walk is still to come: a, c, a', b', c'. When a resumes
    // b, its place is still ahead and the frame is complete.
    const Step steps[] = {
        {"every hook runs", [] {}, all},
        {"b rests in its update: from its lateUpdate on", [&] { b->restNow = true; }, {"a", "b", "c", "a'", "c'"}},
        {"resting", [] {}, withoutB},
        {"switched off and on again, it still rests", [&] { b->setEnabled(false), b->setEnabled(true); }, withoutB},
        {"resumed by a later update: its lateUpdate in this frame", [&] { c->resume = b; }, {"a", "c", "a'", "b'", "c'"}},
        {"and its update from the next frame", [] {}, all},
        {"rests again", [&] { b->restNow = true; }, {"a", "b", "c", "a'", "c'"}},
        {"resumed by an earlier update: in this very walk", [&] { a->resume = b; }, all},
        {"rests again", [&] { b->restNow = true; }, {"a", "b", "c", "a'", "c'"}},
        {"resumed between frames", [&] { b->resumeFrames(); }, all},
        {"rests again", [&] { b->restNow = true; }, {"a", "b", "c", "a'", "c'"}},
        {"resumed while switched off: nothing yet", [&] { b->setEnabled(false), b->resumeFrames(); }, withoutB},
        {"switched on: back", [&] { b->setEnabled(true); }, all},
    };
    // One frame ahead of the table, so that the three are started and in the loop before the first
    // row is measured.
    step();
    for (const Step& s : steps) {
        // Runs before the log is cleared and outside a step, so a resume or switch made here
        // counts as made between frames. Changes meant for the middle of a walk are just set up
        // here and carried out by a Rester in its update.
        s.before();
        hookLog().clear();
        step();
        EXPECT_EQ(hookLog(), s.frame) << s.name;
    }
}

TEST(FrameLoopRest, AComponentRestingForTheScreenComesBackAtItsNextChange) {
    struct Case {
        const char* name;
        std::function<void(Screen&)> change;
        bool comesBack;
    };
    const Case cases[] = {
        {"nothing changes", [](Screen&) {}, false},
        {"a new size", [](Screen& s) { s.setSize(720, 1280); }, true},
        {"the same size set again", [](Screen& s) { s.setSize(1280, 720); }, true},
        {"a safe area",
         [](Screen& s) {
             s.setSafeArea({40, 0, 1200, 720});
         },
         true},
        {"insets", [](Screen& s) { s.setSafeAreaInsets(40, 0, 40, 0); }, true},
        {"the pacing only", [](Screen& s) { s.setTargetFrameRate(30); }, false},
    };
    // The first frame puts the follower to rest, the second shows that it rests, and the change is
    // then made between frames. Setting the same size again wakes it too, so what counts is the
    // call and not a difference in the numbers; the frame rate does not count.
    for (const Case& c : cases) {
        World w;
        GameObject* o = w.createObject("O");
        auto* first = o->addComponent<Rester>();
        auto* follower = o->addComponent<Rester>();
        first->tag = "first";
        follower->tag = "f";
        follower->restForTheScreen = true;
        w.step(1.0 / 60.0);
        hookLog().clear();
        w.step(1.0 / 60.0);
        EXPECT_EQ(hookLog(), (std::vector<std::string>{"first", "first'"})) << c.name;
        c.change(Screen::of(w));
        hookLog().clear();
        w.step(1.0 / 60.0);
        const std::vector<std::string> back{"first", "f", "first'", "f'"}, without{"first", "first'"};
        EXPECT_EQ(hookLog(), c.comesBack ? back : without) << c.name;
        // Once back it runs until it rests again.
        hookLog().clear();
        w.step(1.0 / 60.0);
        // Two components with two tags each give 4 when the follower is back; 2 means that "first"
        // runs alone. The follower's request was used up in its first update, so it must not rest
        // again by itself.
        EXPECT_EQ(hookLog().size(), c.comesBack ? 4u : 2u) << c.name;
    }
    // A resting one destroyed before the change is passed over.
    World w;
    GameObject* o = w.createObject("O");
    auto* f = o->addComponent<Rester>();
    f->restForTheScreen = true;
    w.step(1.0 / 60.0);
    w.destroy(o);
    w.step(1.0 / 60.0);
    // The destroyed component was the one thing in this world that logs, so a tag found after the
    // size change could come from nothing else.
    hookLog().clear();
    Screen::of(w).setSize(800, 600);
    w.step(1.0 / 60.0);
    EXPECT_TRUE(hookLog().empty());
}

TEST_F(FrameLoop, LookupsByTypeFindBasesAndInterfacesAndNothingElse) {
    GameObject* o = world.createObject("O");
    // Stands ahead of Derived on the object, so the lookups must pass over a component that does
    // not match before they find d.
    o->addComponent<Quiet>();
    Derived* d = o->addComponent<Derived>();
    // Twice each: the second answer comes from what the first one learnt.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(o->getComponent<Derived>(), d);
        EXPECT_EQ(o->getComponent<Base>(), d);
        ASSERT_NE(o->getComponent<Clickable>(), nullptr);
        EXPECT_EQ(o->getComponent<Clickable>()->clicks(), 3);
        EXPECT_EQ(o->getComponent<OnlyUpdates>(), nullptr);
        EXPECT_EQ(world.findComponent<Base>(), d);
    }
    // Removes the component and leaves its object alive. No frame runs before the next lookup, so
    // the component must be out of reach at once, even though the lookups above had found it for
    // this type.
    world.destroy(static_cast<Component*>(d));
    EXPECT_EQ(o->getComponent<Base>(), nullptr);
}

namespace {
// A system that notes its tag in each phase it runs in; once, it adds or removes another.
struct TaggingSystem : System {
    std::string tag;
    System* toAdd = nullptr;
    FramePhase addTo = FramePhase::AfterUpdate;
    System* toRemove = nullptr;
    void onPhase(World& world, FramePhase) override {
        hookLog().push_back(tag);
        // The pointer is set to null while the argument is being made, before addSystem runs, so
        // the change happens in the first frame and is not repeated in the second.
        if (toAdd) world.addSystem(addTo, std::exchange(toAdd, nullptr));
        if (toRemove) world.removeSystem(std::exchange(toRemove, nullptr));
    }
};
}  // namespace

TEST(FrameSystems, ASystemAddedOrRemovedInAPhaseCountsFromThatVeryPhase) {
    struct SystemsCase {
        const char* name;
        bool add;     // the first adds the newcomer to its own phase; otherwise removes the last
        int systems;  // in the phase before the change (the first is the one that changes it)
        std::vector<std::string> firstFrame;
        std::vector<std::string> secondFrame;
    };
    const SystemsCase cases[] = {
        {"one adds a newcomer: it runs in the same phase", true, 1, {"s0", "new"}, {"s0", "new"}},
        {"added behind others: after them", true, 3, {"s0", "s1", "s2", "new"}, {"s0", "s1", "s2", "new"}},
        {"one removes the last: it runs no more", false, 3, {"s0", "s1"}, {"s0", "s1"}},
        {"removes the only other", false, 2, {"s0"}, {"s0"}},
    };
    for (const SystemsCase& c : cases) {
        World w;
        // Made at its full size and not grown afterwards: the world is given the addresses of its
        // elements, and a reallocation would leave those pointing at freed memory.
        std::vector<TaggingSystem> systems(static_cast<std::size_t>(c.systems));
        TaggingSystem newcomer;
        newcomer.tag = "new";
        for (int i = 0; i < c.systems; ++i) {
            systems[static_cast<std::size_t>(i)].tag = "s" + std::to_string(i);
            w.addSystem(FramePhase::AfterUpdate, &systems[static_cast<std::size_t>(i)]);
        }
        // A system in another phase grows that phase's list too, so a stale length shows.
        TaggingSystem other;
        other.tag = "late";
        w.addSystem(FramePhase::AfterFrame, &other);
        if (c.add)
            systems[0].toAdd = &newcomer;
        else
            systems[0].toRemove = &systems.back();
        // The first frame holds the change itself, the second shows that it lasts and is made
        // once. With three systems and a removal, s0 takes out s2 before its turn, so both frames
        // read s0, s1 and then "late" from the other phase.
        for (const auto* expected : {&c.firstFrame, &c.secondFrame}) {
            hookLog().clear();
            w.step(1.0 / 60.0);
            std::vector<std::string> want = *expected;
            want.push_back("late");
            EXPECT_EQ(hookLog(), want) << c.name;
        }
    }
}
