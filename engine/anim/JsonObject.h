#pragma once
// Reading small authored objects ({"name": ..., "speed": ...}) field by field.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/core/FieldCodec.h"

namespace motor::animjson {

// Refuses keys it does not know and missing required ones; false when it is not an object.
inline bool checkObject(const Json& j, std::initializer_list<const char*> known,
                        std::initializer_list<const char*> required, LoadContext& ctx, const std::string& path,
                        const char* what) {
    if (!j.is_object()) {
        ctx.error(path, std::string("expected ") + what + ", got " + describeJson(j));
        return false;
    }
    bool ok = true;
    for (const auto& [key, v] : j.items())
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; })) {
            ctx.error(joinPath(path, key), "unknown key \"" + key + "\"");
            ok = false;
        }
    for (const char* k : required)
        if (!j.contains(k)) {
            ctx.error(path, std::string("missing \"") + k + "\"");
            ok = false;
        }
    return ok;
}

// Reads j[key] into out when present.
template <class T>
bool readOptional(const Json& j, const char* key, T& out, LoadContext& ctx, const std::string& path) {
    const auto it = j.find(key);
    if (it == j.end()) return true;
    return FieldCodec<T>::read(*it, out, ctx, joinPath(path, key));
}

}  // namespace motor::animjson
