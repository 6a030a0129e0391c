#pragma once
// The base of every behaviour attached to a scene object. The world calls the hooks at
// fixed moments: awake (on creation), onEnable, start (just before the first update),
// update (each frame), lateUpdate (after each frame), onDisable, onDestroy.
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/ComponentClass.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace motor {

class GameObject;
class Transform;
class World;
struct TypeInfo;

// Where a component is in its life. Each hook moves it one way, so no hook runs twice for
// the same move: awake once, onEnable and onDisable in pairs, start once, onDestroy once.
enum class ComponentState : std::uint8_t {
    Created,       // built; no hook has run yet
    Asleep,        // awake ran; not enabled, never started
    Waiting,       // onEnable ran; its start comes before its first update
    Running,       // started and enabled: it takes its per-frame hooks
    Paused,        // started, then disabled or hidden
    DyingEnabled,  // destroyed while enabled: onDisable and onDestroy still to run
    DyingAwake,    // destroyed: onDestroy still to run
    Dead,          // every hook it was owed has run
};

// The per-frame hooks a component's type overrides; the frame loop calls only these. A type
// whose update looks at nothing but touches that began in the frame (a tap reader) says so
// with `static constexpr bool kUpdatesOnlyWhenATouchBegins = true`: its update is then called,
// in its place among the others, only in frames where a touch began.
enum FrameHook : std::uint8_t {
    kNoFrameHook = 0,
    kUpdateHook = 1,
    kLateUpdateHook = 2,
    kEveryFrameHook = 3,
    kTouchUpdateHook = 4,
};

class Component : public Handled {
public:
    ~Component() override = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    GameObject& gameObject() const { return *m_object; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;  // the object's name

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed (defined with the
    // object, in GameObject.h: the frame asks it of many components).
    inline bool isActiveAndEnabled() const;
    ComponentState state() const { return m_state; }
    bool isDestroyed() const { return m_state >= ComponentState::DyingEnabled; }

    // The registered type name ("EstufaUI"), used in logs and dumps.
    const std::string& typeName() const;
    const TypeInfo* typeInfo() const { return m_type; }

    // Timed sequences owned by this component: the first step runs inside the call; they
    // all stop when the object is deactivated or destroyed.
    SequenceHandle startSequence(Sequence sequence);
    void stopSequence(SequenceHandle handle);
    void stopAllSequences();

    // A component whose per-frame hooks have nothing to do until something it follows changes
    // (the screen's size, a dish put on a stove) leaves the frame walks with restFromFrames and
    // comes back with resumeFrames, in its place by creation order: in the same frame while
    // the walk has not reached it yet. Whatever it follows must call resumeFrames when it
    // changes. Disabling and enabling it keep the choice; its start runs as ever.
    void restFromFrames();
    void resumeFrames();
    bool restsFromFrames() const { return m_restsFromFrames; }

    // The per-frame hooks type T overrides, seen from its declarations. A hook T declares
    // where this cannot see it (private) counts as overridden: asking too often is harmless.
    template <class T>
    static constexpr std::uint8_t frameHooksOf() {
        std::uint8_t hooks = kNoFrameHook;
        if constexpr (requires { &T::update; }) {
            if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) hooks |= kUpdateHook;
        } else {
            hooks |= kUpdateHook;
        }
        if constexpr (requires { &T::lateUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) hooks |= kLateUpdateHook;
        } else {
            hooks |= kLateUpdateHook;
        }
        if constexpr (requires { requires T::kUpdatesOnlyWhenATouchBegins; })
            if (hooks & kUpdateHook) hooks = static_cast<std::uint8_t>((hooks & ~kUpdateHook) | kTouchUpdateHook);
        return hooks;
    }

private:
    friend class GameObject;
    friend class World;
    friend class FrameList;
    friend class Scheduler;
    template <class T>
    friend T* componentAs(Component* c);
    GameObject* m_object = nullptr;
    mutable const TypeInfo* m_type = nullptr;
    std::uint64_t m_serial = 0;   // creation order in its world
    std::uint32_t m_knownAt = 0;  // its place in the world's list of components
    ComponentClassId m_class = kUnknownComponentClass;
    std::uint8_t m_frameHooks = kEveryFrameHook;  // until its type says otherwise
    ComponentState m_state = ComponentState::Created;
    bool m_enabled = true;
    bool m_restsFromFrames = false;   // out of the frame walks until resumeFrames
    bool m_startedSequences = false;  // ever: a component that never did has none to stop
};

// The component as a T, or null: one table read per concrete type once it has been asked,
// instead of a dynamic_cast on every lookup.
template <class T>
T* componentAs(Component* c) {
    if (!c) return nullptr;
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        const ComponentClassId id = c->m_class;
        if (id == kUnknownComponentClass) return dynamic_cast<T*>(c);
        auto& known = ComponentKinship<T>::table[id];
        std::uint8_t k = known.load(std::memory_order_relaxed);
        if (k == kKinUnknown) {
            k = dynamic_cast<T*>(c) ? kKinYes : kKinNo;
            known.store(k, std::memory_order_relaxed);
        }
        if (k == kKinNo) return nullptr;
        if constexpr (requires(Component * p) { static_cast<T*>(p); })
            return static_cast<T*>(c);
        else
            return dynamic_cast<T*>(c);
    }
}

}  // namespace motor
