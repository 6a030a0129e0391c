#pragma once
// How each C++ field type is read from and written to content JSON. Engine modules add
// specialisations for their own resource types (sprites, sounds...).
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"

namespace motor {

using Json = nlohmann::json;

const struct EnumInfo* findEnumInfo(std::type_index type);
std::shared_ptr<Asset> findAssetForField(LoadContext& ctx, const std::string& id);
const std::string& registeredTypeName(std::type_index type);

template <class T, class = void>
struct FieldCodec {
    static_assert(sizeof(T) == 0, "no FieldCodec for this field type");
};

// A codec says `kKeepsItsValue = true` when what it reads depends on nothing but the value
// written (and the process's picture and sound caches): a template's plan then keeps the
// value one read gave and copies it into every later instance (Registry.h, TemplatePlan.h).
// Object and component references, bindings and templates are read again each time.
template <class T>
inline constexpr bool kFieldKeepsItsValue = requires {
    requires FieldCodec<T>::kKeepsItsValue;
};

template <>
struct FieldCodec<bool> {
    static constexpr bool kKeepsItsValue = true;
    static bool read(const Json& j, bool& out, LoadContext& ctx, const std::string& path) {
        if (!j.is_boolean()) {
            ctx.error(path, "expected true or false, got " + describeJson(j));
            return false;
        }
        out = j.get<bool>();
        return true;
    }
    static Json write(const bool& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr bool kKeepsItsValue = true;
    static bool read(const Json& j, T& out, LoadContext& ctx, const std::string& path) {
        if (j.is_number_integer() || j.is_number_unsigned()) {
            // An unsigned number past the signed range would wrap round to a small one.
            const bool huge = j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(
                                                                                          std::numeric_limits<long long>::max());
            const auto v = huge ? std::numeric_limits<long long>::max() : j.get<long long>();
            if (!huge && v >= static_cast<long long>(std::numeric_limits<T>::min()) &&
                v <= static_cast<long long>(std::numeric_limits<T>::max())) {
                out = static_cast<T>(v);
                return true;
            }
            ctx.error(path, "expected an integer in range, got " + j.dump());
            return false;
        }
        ctx.error(path, "expected an integer, got " + describeJson(j));
        return false;
    }
    static Json write(const T& v) { return v; }
};

// A number a T holds without becoming infinite (a float field authored as 1e300 is refused).
template <class T>
bool fitsFloat(const Json& j) {
    const double v = j.get<double>();
    return std::isfinite(v) && std::fabs(v) <= static_cast<double>(std::numeric_limits<T>::max());
}

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr bool kKeepsItsValue = true;
    static bool read(const Json& j, T& out, LoadContext& ctx, const std::string& path) {
        if (!j.is_number()) {
            ctx.error(path, "expected a number, got " + describeJson(j));
            return false;
        }
        if (!fitsFloat<T>(j)) {
            ctx.error(path,
                      "expected a number a " + std::string(sizeof(T) == 4 ? "float" : "double") + " can hold, got " + j.dump());
            return false;
        }
        out = j.get<T>();
        return true;
    }
    static Json write(const T& v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }
};

template <>
struct FieldCodec<std::string> {
    static constexpr bool kKeepsItsValue = true;
    static bool read(const Json& j, std::string& out, LoadContext& ctx, const std::string& path) {
        if (!j.is_string()) {
            ctx.error(path, "expected a string, got " + describeJson(j));
            return false;
        }
        out = j.get<std::string>();
        return true;
    }
    static Json write(const std::string& v) { return v; }
};

// Enumerations registered with Registry::enumeration, authored by name (or by number).
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr bool kKeepsItsValue = true;
    static bool read(const Json& j, E& out, LoadContext& ctx, const std::string& path);
    static Json write(const E& v);
};

bool readFloats(const Json& j, float* out, std::size_t count, LoadContext& ctx, const std::string& path);

// Small authored objects ({"name": ..., "speed": ...}) read key by key: refuses keys it does
// not know and missing required ones; false when it is not an object.
bool checkObject(const Json& j, std::initializer_list<const char*> known, std::initializer_list<const char*> required,
                 LoadContext& ctx, const std::string& path, const char* what);

// Reads j[key] into out when present.
template <class T>
bool readOptional(const Json& j, const char* key, T& out, LoadContext& ctx, const std::string& path) {
    const auto it = j.find(key);
    if (it == j.end()) return true;
    return FieldCodec<T>::read(*it, out, ctx, joinPath(path, key));
}

// An object path of the same file, resolved once the whole tree exists.
bool readObjectPath(const Json& j, LoadContext& ctx, const std::string& path, std::function<void(GameObject&)> resolved);

template <>
struct FieldCodec<Vec2> {
    static constexpr bool kKeepsItsValue = true;
    static bool read(const Json& j, Vec2& out, LoadContext& ctx, const std::string& path) {
        float v[2];
        if (!readFloats(j, v, 2, ctx, path)) return false;
        out = {v[0], v[1]};
        return true;
    }
    static Json write(const Vec2& v) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> {
    static constexpr bool kKeepsItsValue = true;
    static bool read(const Json& j, Vec3& out, LoadContext& ctx, const std::string& path);
    static Json write(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
};

// Colours as [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static constexpr bool kKeepsItsValue = true;
    static bool read(const Json& j, Color& out, LoadContext& ctx, const std::string& path);
    static Json write(const Color& v) { return Json::array({v.r, v.g, v.b, v.a}); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static constexpr bool kKeepsItsValue = kFieldKeepsItsValue<T>;
    static bool read(const Json& j, std::vector<T>& out, LoadContext& ctx, const std::string& path) {
        if (!j.is_array()) {
            ctx.error(path, "expected an array, got " + describeJson(j));
            return false;
        }
        out.clear();
        out.resize(j.size());
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) ok = FieldCodec<T>::read(j[i], out[i], ctx, joinPath(path, i)) && ok;
        return ok;
    }
    static Json write(const std::vector<T>& v) {
        Json a = Json::array();
        for (const auto& x : v) a.push_back(FieldCodec<T>::write(x));
        return a;
    }
};

// What a template's plan keeps of an object path (Registry.h): the path as written and where,
// so an instance only finds its own object.
struct KeptObjectPath {
    bool none = false;  // written as null
    std::string target;
    std::string path;
};
// Null when `j` is neither a path nor null (then it is read, and refused, every time).
std::shared_ptr<const KeptObjectPath> keepObjectPath(const Json& j, const std::string& path);

// Calls `found` with the kept path's object once the whole tree exists; the same error as a
// read when there is none.
template <class F>
void findKeptObject(const std::shared_ptr<const KeptObjectPath>& kept, LoadContext& ctx, F found) {
    if (kept->none) return;
    ctx.deferred.push_back([kept, &ctx, found] {
        if (GameObject* o = ctx.resolveObject(kept->target))
            found(*o);
        else
            ctx.error(kept->path, "no object \"" + kept->target + "\" in this file");
    });
}

// Another object of the same file, by path; resolved once the whole tree exists.
template <>
struct FieldCodec<Ref<GameObject>> {
    static bool read(const Json& j, Ref<GameObject>& out, LoadContext& ctx, const std::string& path);
    static Json write(const Ref<GameObject>& v);
    static std::shared_ptr<const KeptObjectPath> keepAuthored(const Json& j, const std::string& path) {
        return keepObjectPath(j, path);
    }
    static void setKept(const std::shared_ptr<const KeptObjectPath>& kept, Ref<GameObject>& out, LoadContext& ctx) {
        out.reset();
        Ref<GameObject>* slot = &out;
        findKeptObject(kept, ctx, [slot](GameObject& o) { *slot = Ref<GameObject>(&o); });
    }
};

// A component of another object, by the object's path; the field's type picks the component.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static bool read(const Json& j, Ref<T>& out, LoadContext& ctx, const std::string& path) {
        out.reset();
        Ref<T>* slot = &out;
        return readObjectPath(j, ctx, path, [slot, &ctx, path](GameObject& o) {
            if (T* c = o.getComponent<T>())
                *slot = Ref<T>(c);
            else
                ctx.error(path, "object \"" + o.name() + "\" has no " + registeredTypeName(typeid(T)) + " component");
        });
    }
    static Json write(const Ref<T>& v) {
        T* c = v.get();
        return c ? Json(c->gameObject().path()) : Json(nullptr);
    }
    static std::shared_ptr<const KeptObjectPath> keepAuthored(const Json& j, const std::string& path) {
        return keepObjectPath(j, path);
    }
    static void setKept(const std::shared_ptr<const KeptObjectPath>& kept, Ref<T>& out, LoadContext& ctx) {
        out.reset();
        Ref<T>* slot = &out;
        findKeptObject(kept, ctx, [slot, at = kept.get(), &ctx](GameObject& o) {
            if (T* c = o.getComponent<T>())
                *slot = Ref<T>(c);
            else
                ctx.error(at->path, "object \"" + o.name() + "\" has no " + registeredTypeName(typeid(T)) + " component");
        });
    }
};

// An asset by id; the field's type says which kind of asset is expected.
template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, std::remove_const_t<T>>>> {
    using A = std::remove_const_t<T>;
    static constexpr bool kKeepsItsValue = true;
    static bool read(const Json& j, std::shared_ptr<T>& out, LoadContext& ctx, const std::string& path) {
        out.reset();
        if (j.is_null()) return true;
        if (!j.is_string()) {
            ctx.error(path, "expected an asset id, got " + describeJson(j));
            return false;
        }
        const std::string id = j.get<std::string>();
        std::shared_ptr<Asset> a = findAssetForField(ctx, id);
        if (!a) {
            ctx.error(path, "no asset with id \"" + id + "\"");
            return false;
        }
        auto typed = std::dynamic_pointer_cast<A>(a);
        if (!typed) {
            ctx.error(path, "asset \"" + id + "\" is not a " + registeredTypeName(typeid(A)));
            return false;
        }
        out = std::move(typed);
        return true;
    }
    static Json write(const std::shared_ptr<T>& v) { return v ? Json(v->id()) : Json(nullptr); }
};

}  // namespace motor
