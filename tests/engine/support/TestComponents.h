/*
 * Components that leave evidence for a test to read afterwards: Recorder appends each hook it gets
 * to the shared hookLog, while Receiver keeps what reached it in its own calls. Thrower's update
 * and Receiver's Fail throw instead, for tests of a frame or a listener that fails.
 * registerTestTypes has to run before a scene can name these types or their registered fields.
 */
#pragma once
// Small components for engine tests: they record their hooks and count their frames.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Notification.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace enginetest {

// A static inside an inline function is one object for the whole program, so the log outlives
// worlds and tests. Nothing here empties it: a test that compares its contents has to start from a
// cleared log.
inline std::vector<std::string>& hookLog() {
    static std::vector<std::string> log;
    return log;
}

// The tag is read at each hook, so changing it mid-test changes the later entries; unlike updates,
// it is a registered field that a scene can set.
struct Recorder : motor::Component {
    std::string tag = "r";
    int updates = 0;
    void awake() override { hookLog().push_back(tag + ".awake"); }
    void onEnable() override { hookLog().push_back(tag + ".onEnable"); }
    void start() override { hookLog().push_back(tag + ".start"); }
    void update() override {
        ++updates;
        hookLog().push_back(tag + ".update");
    }
    void lateUpdate() override { hookLog().push_back(tag + ".lateUpdate"); }
    void onDisable() override { hookLog().push_back(tag + ".onDisable"); }
    void onDestroy() override { hookLog().push_back(tag + ".onDestroy"); }
};

struct Thrower : motor::Component {
    void update() override { throw std::runtime_error("boom"); }
};

// Fields of every kind, an event and operations to bind.
struct Receiver : motor::Component {
    int count = 0;
    float speed = 1.f;
    bool flag = false;
    std::string label;
    std::vector<int> numbers;
    motor::Ref<motor::GameObject> other;
    motor::Ref<Receiver> peer;
    motor::Notification<int> onValue;
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Take(int v) { calls.push_back("Take " + std::to_string(v)); }
    void Say(std::string s) { calls.push_back("Say " + s); }
    // Throws before anything is added to calls, so a failed delivery leaves no entry.
    void Fail(int) { throw std::runtime_error("listener failed"); }
    motor::Ref<motor::GameObject> pointed;
    motor::Ref<motor::Component> met;
    // An empty reference is accepted and recorded as "Point -".
    void Point(motor::Ref<motor::GameObject> o) {
        pointed = o;
        calls.push_back("Point " + (o ? o->name() : std::string("-")));
    }
    void Meet(motor::Ref<motor::Component> c) {
        met = c;
        calls.push_back("Meet " + (c ? c->name() : std::string("-")));
    }
};

inline void registerTestTypes() {
    auto& r = motor::Registry::instance();
    r.component<Recorder>("Recorder").field("tag", &Recorder::tag);
    r.component<Thrower>("Thrower");
    r.component<Receiver>("Receiver")
        .field("count", &Receiver::count)
        .field("speed", &Receiver::speed)
        .field("flag", &Receiver::flag)
        .field("label", &Receiver::label)
        .field("numbers", &Receiver::numbers)
        .field("other", &Receiver::other)
        .field("peer", &Receiver::peer)
        .field("onValue", &Receiver::onValue)
        .operation("Ping", &Receiver::Ping)
        .operation("Take", &Receiver::Take)
        .operation("Say", &Receiver::Say)
        .operation("Fail", &Receiver::Fail)
        .operation("Point", &Receiver::Point)
        .operation("Meet", &Receiver::Meet);
}

}  // namespace enginetest
