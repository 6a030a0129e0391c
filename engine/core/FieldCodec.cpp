/*
 * Turns authored JSON into vectors, colours and object references, and checks the keys of small
 * objects. Bad input is reported to the LoadContext with its JSON path and gives false. Object
 * paths take two steps: the read checks the shape and queues a lookup in ctx.deferred, and the
 * reference is filled when that queue runs, after the whole tree exists.
 */
#include "engine/core/FieldCodec.h"

#include <algorithm>
#include <cstdlib>

namespace motor {

bool readFloats(const Json& j, float* out, std::size_t count, LoadContext& ctx, const std::string& path) {
    if (!j.is_array() || j.size() != count) {
        ctx.error(path, "expected an array of " + std::to_string(count) + " numbers, got " + describeJson(j));
        return false;
    }
    // Elements are written as they pass, so a failure at index 2 leaves out[0] and out[1] changed;
    // the vector and colour reads pass a local array to keep their target untouched.
    for (std::size_t i = 0; i < count; ++i) {
        if (!j[i].is_number() || !fitsFloat<float>(j[i])) {
            ctx.error(joinPath(path, i), "expected a number a float can hold, got " + describeJson(j[i]));
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}

bool FieldCodec<Vec3>::read(const Json& j, Vec3& out, LoadContext& ctx, const std::string& path) {
    // [x, y] is accepted for 2D content; z stays 0.
    float v[3] = {0.f, 0.f, 0.f};
    // Any other shape goes to the three-number read, so its error asks for 3 numbers.
    if (j.is_array() && j.size() == 2) {
        if (!readFloats(j, v, 2, ctx, path)) return false;
    } else if (!readFloats(j, v, 3, ctx, path)) {
        return false;
    }
    out = {v[0], v[1], v[2]};
    return true;
}

bool FieldCodec<Color>::read(const Json& j, Color& out, LoadContext& ctx, const std::string& path) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // The size test comes first, so s[0] exists; the search starts at 1 to skip the '#'.
        const bool shapeOk = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                             s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!shapeOk) {
            ctx.error(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
            return false;
        }
        // Two hex digits become 0..1: in "#FF8000", byte(1) is 255/255 = 1, byte(3) is 128/255,
        // about 0.502, and byte(5) is 0.
        const auto byte = [&](std::size_t at) {
            return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.f;
        };
        out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.f};
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // With three numbers v[3] stays 1, so the colour is opaque.
        float v[4] = {1.f, 1.f, 1.f, 1.f};
        if (!readFloats(j, v, j.size(), ctx, path)) return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    ctx.error(path, "expected a colour [r, g, b, a] or \"#RRGGBB\", got " + describeJson(j));
    return false;
}

bool readObjectPath(const Json& j, LoadContext& ctx, const std::string& path, std::function<void(GameObject&)> resolved) {
    if (j.is_null()) return true;
    if (!j.is_string()) {
        ctx.error(path, "expected an object path, got " + describeJson(j));
        return false;
    }
    // True from here means only that the path was accepted; a missing object is reported when the
    // lookup runs. The lookup holds ctx by reference, so it must run while ctx is alive.
    ctx.deferred.push_back([target = j.get<std::string>(), &ctx, path, resolved = std::move(resolved)] {
        if (GameObject* o = ctx.resolveObject(target))
            resolved(*o);
        else
            ctx.error(path, "no object \"" + target + "\" in this file");
    });
    return true;
}

std::shared_ptr<const KeptObjectPath> keepObjectPath(const Json& j, const std::string& path) {
    if (j.is_null()) return std::make_shared<const KeptObjectPath>(KeptObjectPath{true, {}, path});
    if (!j.is_string()) return nullptr;
    return std::make_shared<const KeptObjectPath>(KeptObjectPath{false, j.get<std::string>(), path});
}

bool FieldCodec<Ref<GameObject>>::read(const Json& j, Ref<GameObject>& out, LoadContext& ctx, const std::string& path) {
    out.reset();
    // The lookup writes through this pointer, so the field must not move or be destroyed before
    // the deferred work runs.
    Ref<GameObject>* slot = &out;
    return readObjectPath(j, ctx, path, [slot](GameObject& o) { *slot = Ref<GameObject>(&o); });
}

bool checkObject(const Json& j, std::initializer_list<const char*> known, std::initializer_list<const char*> required,
                 LoadContext& ctx, const std::string& path, const char* what) {
    if (!j.is_object()) {
        ctx.error(path, std::string("expected ") + what + ", got " + describeJson(j));
        return false;
    }
    // Checking goes on after a bad key, so one load reports every unknown and missing key.
    bool ok = true;
    for (const auto& item : j.items()) {
        const std::string& key = item.key();  // a plain name: older compilers cannot capture a binding
        if (std::none_of(known.begin(), known.end(), [&key](const char* k) { return key == k; })) {
            ctx.error(joinPath(path, key), "unknown key \"" + key + "\"");
            ok = false;
        }
    }
    for (const char* k : required)
        if (!j.contains(k)) {
            ctx.error(path, std::string("missing \"") + k + "\"");
            ok = false;
        }
    return ok;
}

Json FieldCodec<Ref<GameObject>>::write(const Ref<GameObject>& v) {
    GameObject* o = v.get();
    return o ? Json(o->path()) : Json(nullptr);
}

}  // namespace motor
