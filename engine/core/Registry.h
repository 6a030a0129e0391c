#pragma once
// The type registry: every component and asset type registers its name, a factory, its
// authored fields (typed, read and written through FieldCodec) and its bindable operations.
// Scene, template and asset loading is driven by it.
//
//   registry.component<Estufa>("EstufaUI")
//       .field("tiempoCoccion", &Estufa::tiempoCoccion)
//       .field("utensilio", &Estufa::utensilio, Required)
//       .operation("Emplatar", &Estufa::Emplatar);
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"

namespace motor {

struct LoadContext;
using Json = nlohmann::json;

enum class TypeKind { Component, Asset };
enum FieldFlag { Optional = 0, Required = 1 };

// A field's value as a read left it, kept by a template's plan (TemplatePlan.h): later
// instances get a copy without reading the JSON again.
struct KeptFieldValue {
    virtual ~KeptFieldValue() = default;
    virtual void setInto(void* object, LoadContext& ctx) const = 0;
};

struct FieldInfo {
    std::string name;
    bool required = false;
    // `object` is the Component* or Asset* of the registered type.
    std::function<bool(void* object, const Json& value, LoadContext& ctx, const std::string& path)> read;
    std::function<Json(const void* object)> write;
    // What to keep after `read` gave the object's field its value from `value`: the value
    // itself for a field whose read depends on nothing but what is written
    // (kFieldKeepsItsValue), what the codec keeps of it for some others (bindings), else null.
    std::function<std::shared_ptr<const KeptFieldValue>(const void* object, const Json& value, const std::string& path)> keep;
    // The codec keeps what is written rather than the value read (bindings, object paths):
    // kept before any read, then set as any later instance's is.
    bool keepsWhatIsWritten = false;
};

struct OperationInfo {
    std::string name;
    std::vector<std::type_index> params;
    // `target` is the Component*; `args` point to values of the parameter types, in order.
    std::function<void(Component* target, void* const* args)> invoke;
};

struct TypeInfo {
    std::string name;
    TypeKind kind = TypeKind::Component;
    std::type_index cppType = typeid(void);
    std::function<std::unique_ptr<Component>()> makeComponent;
    std::uint8_t frameHooks = kEveryFrameHook;  // the per-frame hooks the type overrides
    std::function<std::shared_ptr<Asset>()> makeAsset;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* field(const std::string& fieldName) const;
    // The operation of that name taking exactly these parameter types.
    const OperationInfo* operation(const std::string& opName, const std::vector<std::type_index>& params) const;
    bool hasOperation(const std::string& opName) const;
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
    const std::string* nameOf(int value) const;
    const int* valueOf(const std::string& valueName) const;
};

template <class T, class Base>
class TypeBuilder;

// Reports `what` ("field", "operation", "enumeration"...) named `name` (of `typeName`) given to
// a sealed registry.
void reportLateRegistration(const char* what, const std::string& name, const std::string& typeName = "");

class Registry {
public:
    static Registry& instance();

    template <class T>
    TypeBuilder<T, Component> component(const std::string& name);
    template <class T>
    TypeBuilder<T, Asset> asset(const std::string& name);
    template <class E>
    void enumeration(const std::string& name, std::vector<std::pair<std::string, E>> values);

    const TypeInfo* find(const std::string& name) const;
    const TypeInfo* find(std::type_index type) const;
    const EnumInfo* findEnum(std::type_index type) const;
    std::vector<const TypeInfo*> all() const;

    // Registers (or re-registers, keeping the same entry) a type. Once sealed, the same name
    // for the same type gives the entry unchanged; anything new is reported and not kept.
    TypeInfo& entry(const std::string& name, TypeKind kind, std::type_index type);

    // Read-only from now on: the game seals the registry once its types are in, so worlds on
    // several threads read it without locks. Registering the same types again (as every test
    // set-up does) stays allowed and changes nothing.
    void seal() { m_sealed = true; }
    bool sealed() const { return m_sealed; }

private:
    bool m_sealed = false;
    TypeInfo m_refused;  // what a refused registration writes into, never looked up
    std::map<std::string, std::unique_ptr<TypeInfo>> m_types;
    std::map<std::type_index, TypeInfo*> m_byCpp;
    std::map<std::type_index, EnumInfo> m_enums;
};

}  // namespace motor

#include "engine/core/FieldCodec.h"
#include "engine/core/NotificationField.h"
#include "engine/core/Templates.h"
#include "engine/core/FieldRange.h"

namespace motor {

template <class T, class Base>
class TypeBuilder {
public:
    // `readOnly`: the registry is sealed, so only what is registered already may be named again.
    TypeBuilder(TypeInfo& info, bool readOnly) : m_info(info), m_readOnly(readOnly) {}

    template <class M, class Owner>
    TypeBuilder& field(const std::string& name, M Owner::*member, FieldFlag flag = Optional) {
        static_assert(std::is_base_of_v<Owner, T>);
        for (auto& f : m_info.fields)
            if (f.name == name) return *this;  // registered already
        if (refusedAfterSeal("field", name)) return *this;
        FieldInfo f;
        f.name = name;
        f.required = flag == Required;
        f.read = [member](void* object, const Json& value, LoadContext& ctx, const std::string& path) {
            T* t = static_cast<T*>(static_cast<Base*>(object));
            return FieldCodec<M>::read(value, static_cast<Owner&>(*t).*member, ctx, path);
        };
        f.write = [member](const void* object) {
            const T* t = static_cast<const T*>(static_cast<const Base*>(object));
            return FieldCodec<M>::write(static_cast<const Owner&>(*t).*member);
        };
        if constexpr (kFieldKeepsItsValue<M>) {
            f.keep = [member](const void* object, const Json&, const std::string&) -> std::shared_ptr<const KeptFieldValue> {
                const T* t = static_cast<const T*>(static_cast<const Base*>(object));
                return std::make_shared<const Kept<M, Owner>>(member, static_cast<const Owner&>(*t).*member);
            };
        } else if constexpr (requires(const Json& j, const std::string& p) { FieldCodec<M>::keepAuthored(j, p); }) {
            f.keep = [member](const void*, const Json& value, const std::string& path) -> std::shared_ptr<const KeptFieldValue> {
                auto authored = FieldCodec<M>::keepAuthored(value, path);
                if (!authored) return nullptr;
                return std::make_shared<const KeptAuthored<M, Owner, decltype(authored)>>(member, std::move(authored));
            };
            f.keepsWhatIsWritten = true;
        }
        m_info.fields.push_back(std::move(f));
        return *this;
    }

    // A number field (or a Vec2, or a list of numbers) whose every value must lie in `range`.
    template <class M, class Owner>
    TypeBuilder& field(const std::string& name, M Owner::*member, Range range, FieldFlag flag = Optional) {
        field(name, member, flag);
        for (auto& f : m_info.fields) {
            if (f.name != name) continue;
            f.read = [member, range](void* object, const Json& value, LoadContext& ctx, const std::string& path) {
                T* t = static_cast<T*>(static_cast<Base*>(object));
                M& target = static_cast<Owner&>(*t).*member;
                return FieldCodec<M>::read(value, target, ctx, path) && withinRange(target, range, ctx, path);
            };
        }
        return *this;
    }

    template <class R, class Owner, class... P>
    TypeBuilder& operation(const std::string& name, R (Owner::*fn)(P...)) {
        static_assert(std::is_base_of_v<Owner, T>);
        static_assert(std::is_same_v<Base, Component>, "operations are bound on components");
        std::vector<std::type_index> params{std::type_index(typeid(std::decay_t<P>))...};
        for (auto& op : m_info.operations)
            if (op.name == name && op.params == params) return *this;
        if (refusedAfterSeal("operation", name)) return *this;
        OperationInfo op;
        op.name = name;
        op.params = std::move(params);
        op.invoke = [fn](Component* target, void* const* args) {
            invokeWith(static_cast<Owner&>(*static_cast<T*>(target)), fn, args, std::index_sequence_for<P...>{});
        };
        m_info.operations.push_back(std::move(op));
        return *this;
    }

    TypeInfo& info() { return m_info; }

private:
    template <class M, class Owner>
    struct Kept final : KeptFieldValue {
        Kept(M Owner::*m, const M& v) : member(m), value(v) {}
        // The assets a kept value holds need no check before the instance goes live: the
        // template's first clean build checked them, and a kept value is dropped once the
        // assets are loaded again.
        void setInto(void* object, LoadContext&) const override {
            T* t = static_cast<T*>(static_cast<Base*>(object));
            static_cast<Owner&>(*t).*member = value;
        }
        M Owner::*member;
        M value;
    };
    // What the field's codec keeps of a read (its bindings, for an event), set by the codec.
    template <class M, class Owner, class K>
    struct KeptAuthored final : KeptFieldValue {
        KeptAuthored(M Owner::*m, K k) : member(m), kept(std::move(k)) {}
        void setInto(void* object, LoadContext& ctx) const override {
            T* t = static_cast<T*>(static_cast<Base*>(object));
            FieldCodec<M>::setKept(kept, static_cast<Owner&>(*t).*member, ctx);
        }
        M Owner::*member;
        K kept;
    };
    bool refusedAfterSeal(const char* what, const std::string& name) {
        if (!m_readOnly) return false;
        if (m_info.cppType == typeid(void)) return true;  // a refused type: reported once already
        reportLateRegistration(what, name, m_info.name);
        return true;
    }
    template <class Owner, class R, class... P, std::size_t... I>
    static void invokeWith(Owner& target, R (Owner::*fn)(P...), void* const* args, std::index_sequence<I...>) {
        (void)args;
        (target.*fn)(*static_cast<std::decay_t<P>*>(args[I])...);
    }
    TypeInfo& m_info;
    bool m_readOnly;
};

template <class T>
TypeBuilder<T, Component> Registry::component(const std::string& name) {
    static_assert(std::is_base_of_v<Component, T>);
    TypeInfo& info = entry(name, TypeKind::Component, typeid(T));
    if (!m_sealed) {
        info.makeComponent = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        info.frameHooks = Component::frameHooksOf<T>();
    }
    return TypeBuilder<T, Component>(info, m_sealed);
}

template <class T>
TypeBuilder<T, Asset> Registry::asset(const std::string& name) {
    static_assert(std::is_base_of_v<Asset, T>);
    TypeInfo& info = entry(name, TypeKind::Asset, typeid(T));
    if (!m_sealed) info.makeAsset = [] { return std::shared_ptr<Asset>(std::make_shared<T>()); };
    return TypeBuilder<T, Asset>(info, m_sealed);
}

template <class E>
void Registry::enumeration(const std::string& name, std::vector<std::pair<std::string, E>> values) {
    if (m_sealed) {
        if (!m_enums.contains(typeid(E))) reportLateRegistration("enumeration", name);
        return;
    }
    EnumInfo info;
    info.name = name;
    for (auto& [n, v] : values) info.values.emplace_back(n, static_cast<int>(v));
    m_enums[typeid(E)] = std::move(info);
}

}  // namespace motor

namespace motor {

template <class E>
bool FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>>::read(const Json& j, E& out, LoadContext& ctx, const std::string& path) {
    const EnumInfo* info = Registry::instance().findEnum(typeid(E));
    if (!info) {
        ctx.error(path, "enumeration type is not registered");
        return false;
    }
    if (j.is_string()) {
        if (const int* v = info->valueOf(j.get<std::string>())) {
            out = static_cast<E>(*v);
            return true;
        }
    } else if (j.is_number_integer()) {
        const int v = j.get<int>();
        if (info->nameOf(v)) {
            out = static_cast<E>(v);
            return true;
        }
    }
    std::string names;
    for (const auto& [n, v] : info->values) names += (names.empty() ? "" : ", ") + n;
    ctx.error(path, "expected one of " + info->name + " (" + names + "), got " + j.dump());
    return false;
}

template <class E>
Json FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>>::write(const E& v) {
    const EnumInfo* info = Registry::instance().findEnum(typeid(E));
    const std::string* n = info ? info->nameOf(static_cast<int>(v)) : nullptr;
    return n ? Json(*n) : Json(static_cast<int>(v));
}

}  // namespace motor
