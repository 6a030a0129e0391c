#pragma once
// The base of every behaviour attached to a scene object. The world calls the hooks at
// fixed moments: awake (on creation), onEnable, start (just before the first update),
// update (each frame), lateUpdate (after each frame), onDisable, onDestroy.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace motor {

class GameObject;
class Transform;
class World;
struct TypeInfo;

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
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;

    // The registered type name ("EstufaUI"), used in logs and dumps.
    const std::string& typeName() const;
    const TypeInfo* typeInfo() const { return m_type; }

    // Timed sequences owned by this component: the first step runs inside the call; they
    // all stop when the object is deactivated or destroyed.
    SequenceHandle startSequence(Sequence sequence);
    void stopSequence(SequenceHandle handle);
    void stopAllSequences();

private:
    friend class GameObject;
    friend class World;
    GameObject* m_object = nullptr;
    mutable const TypeInfo* m_type = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_startQueued = false;
    bool m_enabledCalled = false;  // onEnable ran and onDisable has not yet
    bool m_destroyed = false;
};

}  // namespace motor
