/*
 * Keeps the scene tree in order: passes ownership of children between parents and the world,
 * attaches components and spreads activation downward. Each object caches whether it is active in
 * the hierarchy, so a change to its own flag or its parent ends in refreshActiveInHierarchy. The
 * world hears of activations and new components only for live objects.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Misuse.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace motor {

GameObject::GameObject(World& world, std::string name) : m_world(&world), m_name(std::move(name)), m_transform(*this) {}

GameObject::~GameObject() {
    // Children first, then components: nothing refers upward while it is freed.
    m_children.clear();
    m_components.clear();
}

void GameObject::setActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    m_activeChanges.bump();
    m_world->markLayoutChanged();
    refreshActiveInHierarchy(m_parent ? m_parent->activeInHierarchy() : true);
}

// Recomputes the cached flag for the whole subtree, a parent before its children. A child switched
// off itself stays inactive when its parent turns on (true && false), so it is not reported.
void GameObject::refreshActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && m_activeSelf;
    const bool changed = now != m_activeInHierarchy;
    // Stored before the world is told, so code run by that call already reads the new state of
    // this object.
    m_activeInHierarchy = now;
    if (changed && m_live && !m_destroyed) m_world->onActivationChanged(*this, now);
    for (auto& c : m_children) c->refreshActiveInHierarchy(now);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
    if (!usableObject(*m_world, this, "GameObject::setParent")) return;
    if (parent && !usableObject(*m_world, parent, "GameObject::setParent (parent)")) return;
    if (parent == m_parent || parent == this) return;
    for (GameObject* p = parent; p; p = p->m_parent)
        if (p == this) return;  // would make a loop
    // Read before detaching, while m_parent still leads to the old parent.
    const Vec3 worldPos = m_transform.position();
    const float worldRot = m_transform.rotation();
    const Vec3 worldScale = m_transform.lossyScale();
    // Between the two owners this local pointer alone keeps the object alive.
    std::unique_ptr<GameObject> self = m_world->detach(this);
    if (!self) return;
    m_parent = parent;
    if (parent) {
        m_persistent = false;
        parent->m_children.push_back(std::move(self));
    } else {
        m_world->attachRoot(std::move(self));
    }
    if (keepWorldPosition) {
        float parentRot = 0.f;
        Vec3 parentScale = Vec3::one();
        if (parent) {
            parentRot = parent->transform().rotation();
            parentScale = parent->transform().lossyScale();
        }
        // World rotation 90 under a parent at 30 becomes local 60. World scale 6 under parent
        // scale 2 becomes 3; a parent scale of 0 cannot be divided out, so 6 is kept.
        m_transform.setLocalRotation(worldRot - parentRot);
        auto safeDiv = [](float a, float b) { return b == 0.f ? a : a / b; };
        m_transform.setLocalScale(
            {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y), safeDiv(worldScale.z, parentScale.z)});
        m_transform.setPosition(worldPos);
    }
    refreshActiveInHierarchy(parent ? parent->activeInHierarchy() : true);
}

void GameObject::adoptBuiltChild(std::unique_ptr<GameObject> child) {
    child->m_parent = this;
    m_world->markLayoutChanged();
    GameObject* raw = child.get();
    m_children.push_back(std::move(child));
    raw->refreshActiveInHierarchy(m_activeInHierarchy);
}

GameObject* GameObject::child(std::size_t index) const { return index < m_children.size() ? m_children[index].get() : nullptr; }

// Takes one name per round: "Mesa/Plato0" looks for Mesa here, then Plato0 inside it. Among
// siblings of the same name the first one not destroyed wins, with no return to the others if the
// rest of the path fails.
GameObject* GameObject::findChild(std::string_view nameOrPath) const {
    const GameObject* at = this;
    while (!nameOrPath.empty() && at) {
        const std::size_t slash = nameOrPath.find('/');
        const std::string_view part = nameOrPath.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : at->m_children)
            if (!c->m_destroyed && c->m_name == part) {
                next = c.get();
                break;
            }
        at = next;
        nameOrPath = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    }
    // Still at the start means the text was empty, which finds nothing.
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

void GameObject::collectDescendants(std::vector<GameObject*>& out, bool includeDestroyed) const {
    for (const auto& c : m_children) {
        // Skips the destroyed child's whole subtree too.
        if (c->m_destroyed && !includeDestroyed) continue;
        out.push_back(c.get());
        c->collectDescendants(out, includeDestroyed);
    }
}

std::string GameObject::path() const { return m_parent ? m_parent->path() + "/" + m_name : m_name; }

Component* GameObject::addComponent(std::unique_ptr<Component> component, const TypeInfo* type) {
    Component* raw = component.get();
    raw->m_object = this;
    raw->m_class = componentClassOf(typeid(*raw));
    // Without a type, the hooks set by the templated addComponent stay in place.
    if (type) {
        raw->m_type = type;
        raw->m_frameHooks = type->frameHooks;
    }
    m_components.push_back(std::move(component));
    // Comes last, so the world receives a component that already has its owner, class and hooks.
    if (m_live) m_world->componentAdded(raw);
    return raw;
}

Component* GameObject::getComponent(std::string_view typeName) const {
    for (const auto& c : m_components)
        if (!c->isDestroyed() && c->typeName() == typeName) return c.get();
    return nullptr;
}

}  // namespace motor
