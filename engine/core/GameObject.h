#pragma once
// A scene object: a name, an active flag, a transform, components and children. Its
// parent (or the world, for a root) owns it; everything else holds a Ref.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ChangeCount.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace motor {

class World;

class GameObject : public Handled {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    World& world() const { return *m_world; }
    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    bool activeSelf() const { return m_activeSelf; }
    std::uint32_t activeChangeCount() const { return m_activeChanges.value(); }
    ChangeCount& activeChanges() { return m_activeChanges; }
    bool activeInHierarchy() const { return m_activeInHierarchy && !m_destroyed; }
    // Shows or hides the object and its children; components get onEnable/onDisable.
    void setActive(bool active);
    bool isDestroyed() const { return m_destroyed; }

    // Parent and children. setParent keeps the world position when asked.
    GameObject* parent() const { return m_parent; }
    void setParent(GameObject* parent, bool keepWorldPosition = true);
    std::size_t childCount() const { return m_children.size(); }
    GameObject* child(std::size_t index) const;
    // A direct child by name, or a path of names ("Mesa/Plato0"); null when missing.
    GameObject* findChild(std::string_view nameOrPath) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return m_children; }
    // Every descendant, depth first, hidden ones included (destroyed ones only when asked).
    void collectDescendants(std::vector<GameObject*>& out, bool includeDestroyed = false) const;
    // Slash-separated names from the root ("Cocina/Estufa1/Slot0").
    std::string path() const;

    // Components.
    template <class T, class... A>
    T* addComponent(A&&... args);
    Component* addComponent(std::unique_ptr<Component> component, const TypeInfo* type);
    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    Component* getComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Used while a file is built, before anything is live.
    void adoptBuiltChild(std::unique_ptr<GameObject> child);
    // Room for what a plan says the object will hold, taken once instead of grown.
    void reserveBuilt(std::size_t components, std::size_t children) {
        m_components.reserve(components);
        m_children.reserve(children);
    }

private:
    friend class World;
    friend class Component;
    void refreshActiveInHierarchy(bool parentActive);

    World* m_world;
    std::string m_name;
    Transform m_transform;
    GameObject* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_activeSelf = true;
    ChangeCount m_activeChanges;  // counts the changes of activeSelf (see Transform::changeCount)
    bool m_activeInHierarchy = true;
    bool m_destroyed = false;
    bool m_live = false;  // hooks run from now on (false while a file is still being built)
    bool m_persistent = false;
};

template <class T, class... A>
T* GameObject::addComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    raw->m_frameHooks = Component::frameHooksOf<T>();
    addComponent(std::move(c), nullptr);
    return raw;
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : m_components)
        if (!c->isDestroyed())
            if (auto* t = componentAs<T>(c.get())) return t;
    return nullptr;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (const auto& ch : m_children)
        if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

inline bool Component::isActiveAndEnabled() const {
    return m_enabled && !isDestroyed() && m_object && m_object->activeInHierarchy();
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->m_parent)
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

template <class T>
void GameObject::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : m_components)
        if (!c->isDestroyed())
            if (auto* t = componentAs<T>(c.get())) out.push_back(t);
    for (const auto& ch : m_children) ch->getComponentsInChildren(out, includeInactive);
}

}  // namespace motor
