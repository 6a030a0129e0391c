#pragma once
// What an animation track can change, and how. Each property has a name ("localPosition",
// "alpha"), a value kind and one binder per kind of thing that carries it: the transform, the
// object itself, or a component type. A track is bound once, when its animator starts: the
// binder finds the thing on the target object and keeps a plain setter, so a frame never
// looks a name up or allocates.
//
// Modules add their components' properties once, at registration:
//   AnimatedProperties::instance().addFloat<SpriteRenderer, &setAlpha>("alpha", "SpriteRenderer");
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace motor {

class Sprite;
using SpriteRef = std::shared_ptr<Sprite>;

enum class AnimValueKind { Float, Vec3, Bool, Sprite };

struct PropertyBinder {
    std::string property;  // "localPosition"
    std::string owner;     // "Transform", "GameObject" or a component type name
    AnimValueKind kind = AnimValueKind::Float;
    // The thing on the object that carries the property, or null when it has none.
    void* (*find)(GameObject& object) = nullptr;
    // What must stay alive for `thing` to be valid: the object or the component.
    Handled* (*guard)(GameObject& object, void* thing) = nullptr;
    void (*setFloat)(void* thing, float value) = nullptr;
    void (*setVec3)(void* thing, Vec3 value) = nullptr;
    void (*setBool)(void* thing, bool value) = nullptr;
    void (*setSprite)(void* thing, const SpriteRef& value) = nullptr;
    // Where the thing counts the changes of what carries the property, or null: a held frame
    // then writes the property again only once something changed it (always, without one).
    ChangeCount* (*changeCount)(void* thing) = nullptr;
};

class AnimatedProperties {
public:
    static AnimatedProperties& instance();

    template <class T, void (*Set)(T&, float)>
    void addFloat(const std::string& property, const std::string& owner) {
        PropertyBinder b = componentBinder<T>(property, owner, AnimValueKind::Float);
        b.setFloat = [](void* t, float v) { Set(*static_cast<T*>(t), v); };
        add(std::move(b));
    }
    template <class T, void (*Set)(T&, Vec3)>
    void addVec3(const std::string& property, const std::string& owner) {
        PropertyBinder b = componentBinder<T>(property, owner, AnimValueKind::Vec3);
        b.setVec3 = [](void* t, Vec3 v) { Set(*static_cast<T*>(t), v); };
        add(std::move(b));
    }
    template <class T, void (*Set)(T&, bool)>
    void addBool(const std::string& property, const std::string& owner) {
        PropertyBinder b = componentBinder<T>(property, owner, AnimValueKind::Bool);
        b.setBool = [](void* t, bool v) { Set(*static_cast<T*>(t), v); };
        add(std::move(b));
    }
    template <class T, void (*Set)(T&, const SpriteRef&)>
    void addSprite(const std::string& property, const std::string& owner) {
        PropertyBinder b = componentBinder<T>(property, owner, AnimValueKind::Sprite);
        b.setSprite = [](void* t, const SpriteRef& v) { Set(*static_cast<T*>(t), v); };
        add(std::move(b));
    }
    // A binder made by hand (the transform and active ones). A second binder for the same
    // property and owner is ignored.
    void add(PropertyBinder binder);

    // The property's kind; false for a property nothing registered.
    bool kindOf(std::string_view property, AnimValueKind& kind) const;
    bool hasOwner(std::string_view property, std::string_view owner) const;
    // The first binder of the property (of that owner, when one is named) that finds its
    // thing on the object; null when none does.
    const PropertyBinder* bind(std::string_view property, std::string_view owner, GameObject& object, void*& thing) const;
    // "active, alpha, localPosition..." for error messages.
    std::string names() const;

private:
    template <class T>
    static PropertyBinder componentBinder(const std::string& property, const std::string& owner, AnimValueKind kind) {
        PropertyBinder b;
        b.property = property;
        b.owner = owner;
        b.kind = kind;
        b.find = [](GameObject& o) -> void* { return o.getComponent<T>(); };
        b.guard = [](GameObject&, void* t) -> Handled* { return static_cast<T*>(t); };
        if constexpr (requires(T & t) { t.changes(); })
            b.changeCount = [](void* t) -> ChangeCount* { return &static_cast<T*>(t)->changes(); };
        return b;
    }
    std::vector<std::unique_ptr<PropertyBinder>> m_binders;  // stable addresses: bindings keep them
};

// The transform's localPosition, localScale and localRotation and the object's "active".
void registerCoreAnimatedProperties();
// alpha, sprite and fillAmount of sprite renderers, images and text labels.
void registerComponentAnimatedProperties();

}  // namespace motor
