/*
 * Keeps one process-wide table that turns a property name and an optional owner into plain
 * functions working on an untyped pointer. Registration fills the table; clip loading asks it
 * which kind of value a property takes, and binding picks the entry whose thing exists on a given
 * object. The core entries for the transform and the object's active flag are built here by hand.
 */
#include "engine/anim/AnimatedProperty.h"

#include <algorithm>
#include <set>

namespace motor {

AnimatedProperties& AnimatedProperties::instance() {
    static AnimatedProperties properties;
    return properties;
}

void AnimatedProperties::add(PropertyBinder binder) {
    // Dropping a repeated property and owner pair lets registration run twice without growing the
    // table; the first binder stays in force.
    for (const auto& b : m_binders)
        if (b->property == binder.property && b->owner == binder.owner) return;
    m_binders.push_back(std::make_unique<PropertyBinder>(std::move(binder)));
}

// The first binder with this name decides the kind, so owners sharing a property name must share
// its kind too. On failure `kind` is left untouched.
bool AnimatedProperties::kindOf(std::string_view property, AnimValueKind& kind) const {
    for (const auto& b : m_binders)
        if (b->property == property) {
            kind = b->kind;
            return true;
        }
    return false;
}

bool AnimatedProperties::hasOwner(std::string_view property, std::string_view owner) const {
    return std::any_of(m_binders.begin(), m_binders.end(),
                       [&](const auto& b) { return b->property == property && b->owner == owner; });
}

const PropertyBinder* AnimatedProperties::bind(std::string_view property, std::string_view owner, GameObject& object,
                                               void*& thing) const {
    for (const auto& b : m_binders) {
        // An empty owner matches every owner. A binder whose thing is absent from the object
        // doesn't end the search, so with several candidates the order of registration decides.
        if (b->property != property || (!owner.empty() && b->owner != owner)) continue;
        if (void* t = b->find(object)) {
            thing = t;
            return b.get();
        }
    }
    thing = nullptr;
    return nullptr;
}

std::string AnimatedProperties::names() const {
    // The set drops names repeated by several owners and sorts the rest.
    std::set<std::string> unique;
    for (const auto& b : m_binders) unique.insert(b->property);
    std::string out;
    for (const auto& n : unique) out += (out.empty() ? "" : ", ") + n;
    return out;
}

namespace {
// Fills in all but the setter: the caller must add the one that fits `kind`. The setters cast back
// to Transform, the type `find` returns.
PropertyBinder transformBinder(const char* property, AnimValueKind kind) {
    PropertyBinder b;
    b.property = property;
    b.owner = "Transform";
    b.kind = kind;
    b.find = [](GameObject& o) -> void* { return &o.transform(); };
    b.guard = [](GameObject& o, void*) -> Handled* { return &o; };
    b.changeCount = [](void* t) -> ChangeCount* { return &static_cast<Transform*>(t)->changes(); };
    return b;
}
}  // namespace

void registerCoreAnimatedProperties() {
    auto& props = AnimatedProperties::instance();

    PropertyBinder position = transformBinder("localPosition", AnimValueKind::Vec3);
    position.setVec3 = [](void* t, Vec3 v) { static_cast<Transform*>(t)->setLocalPosition(v); };
    props.add(std::move(position));

    PropertyBinder scale = transformBinder("localScale", AnimValueKind::Vec3);
    scale.setVec3 = [](void* t, Vec3 v) { static_cast<Transform*>(t)->setLocalScale(v); };
    props.add(std::move(scale));

    PropertyBinder rotation = transformBinder("localRotation", AnimValueKind::Float);
    rotation.setFloat = [](void* t, float v) { static_cast<Transform*>(t)->setLocalRotation(v); };
    props.add(std::move(rotation));

    PropertyBinder active;
    active.property = "active";
    active.owner = "GameObject";
    active.kind = AnimValueKind::Bool;
    active.find = [](GameObject& o) -> void* { return &o; };
    active.guard = [](GameObject& o, void*) -> Handled* { return &o; };
    active.setBool = [](void* t, bool v) { static_cast<GameObject*>(t)->setActive(v); };
    active.changeCount = [](void* t) -> ChangeCount* { return &static_cast<GameObject*>(t)->activeChanges(); };
    props.add(std::move(active));
}

}  // namespace motor
