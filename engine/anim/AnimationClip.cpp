/*
 * Loads, checks, samples and writes back the keyframe tracks of a clip. Reading a track first
 * settles its kind from the property table, because that kind decides how each key's value is
 * parsed and stored. Times and values go into parallel arrays, which sampling and writing index by
 * key, so they must stay in step. Validation then compares the keys with the authored length.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.h"
#include "engine/world/Sprite.h"

namespace motor {

namespace {
bool readKeyValue(const Json& j, AnimationTrack& t, LoadContext& ctx, const std::string& path) {
    switch (t.kind) {
        case AnimValueKind::Float: {
            float v = 0.f;
            if (!FieldCodec<float>::read(j, v, ctx, path)) return false;
            t.values.push_back(v);
            return true;
        }
        case AnimValueKind::Vec3: {
            Vec3 v;
            if (!FieldCodec<Vec3>::read(j, v, ctx, path)) return false;
            // Vectors are stored flat, three floats per key: key 2 occupies values 6 to 8.
            t.values.insert(t.values.end(), {v.x, v.y, v.z});
            return true;
        }
        case AnimValueKind::Bool: {
            bool v = false;
            if (!FieldCodec<bool>::read(j, v, ctx, path)) return false;
            t.values.push_back(v ? 1.f : 0.f);
            return true;
        }
        case AnimValueKind::Sprite: {
            SpriteRef s;
            if (!FieldCodec<SpriteRef>::read(j, s, ctx, path)) return false;
            t.sprites.push_back(std::move(s));
            return true;
        }
    }
    return false;
}

const char* interpolationName(Interpolation i) { return i == Interpolation::Step ? "step" : "linear"; }
}  // namespace

// Moves `hint` to the key in force, then blends towards the next key if the track is linear. With
// keys 0 at 0 s and 130 at 0.5 s, time 0.25 gives u = 0.5 and the value 65. Before the first key
// its value holds, and after the last key that one does. A track without keys leaves `out` as it
// was.
void AnimationTrack::sample(double time, std::size_t& hint, AnimSample& out) const {
    const std::size_t n = times.size();
    if (n == 0) return;
    // The range test must come first, since it guards the read of `times[hint]`. From 0 the loop
    // below walks forward again, and of several keys at the same time it stops at the last.
    if (hint >= n || time + kReached < times[hint]) hint = 0;  // a loop came round, or a new start
    while (hint + 1 < n && times[hint + 1] <= time + kReached) ++hint;
    out.key = hint;
    // False also when a key was reached slightly early, within kReached: its exact value is then
    // used. When true, the next key lies strictly later than this one, so the division below never
    // has a zero divisor.
    const bool between = hint + 1 < n && time > times[hint];
    const float u =
        between ? std::clamp(static_cast<float>((time - times[hint]) / (times[hint + 1] - times[hint])), 0.f, 1.f) : 0.f;
    const bool blend = between && interpolation == Interpolation::Linear;
    switch (kind) {
        case AnimValueKind::Float: out.f = blend ? lerp(values[hint], values[hint + 1], u) : values[hint]; break;
        case AnimValueKind::Vec3: {
            // `a[3]` to `a[5]` belong to the next key; they are read only when blending, which
            // requires that key to exist.
            const float* a = &values[hint * 3];
            const Vec3 va{a[0], a[1], a[2]};
            out.v = blend ? lerp(va, Vec3{a[3], a[4], a[5]}, u) : va;
            break;
        }
        case AnimValueKind::Bool: out.b = values[hint] != 0.f; break;
        // A sprite isn't copied into the sample: the caller takes it from `sprites` by `out.key`.
        case AnimValueKind::Sprite: break;
    }
}

void AnimationClip::registerType() {
    Registry::instance()
        .asset<AnimationClip>("AnimationClip")
        .field("name", &AnimationClip::clipName)
        .field("length", &AnimationClip::authoredLength)
        .field("loop", &AnimationClip::looping)
        .field("tracks", &AnimationClip::tracks);
}

// Times ascend within a track, so its last entry is its latest; the longest track decides. Without
// an authored length or any keys the result is 0.
double AnimationClip::length() const {
    if (authoredLength > 0.f) return authoredLength;
    float last = 0.f;
    for (const auto& t : tracks)
        if (!t.times.empty()) last = std::max(last, t.times.back());
    return last;
}

void AnimationClip::validate(AssetProblems& problems) const {
    if (!std::isfinite(authoredLength) || authoredLength < 0.f) {
        problems.add("length", "expected a length of 0 seconds or more");
        return;
    }
    // A length of 0 means the clip runs to its last key, so no key can lie past the end.
    if (authoredLength <= 0.f) return;
    for (std::size_t i = 0; i < tracks.size(); ++i)
        for (std::size_t k = 0; k < tracks[i].times.size(); ++k)
            if (tracks[i].times[k] > authoredLength + 1e-6f)
                problems.add("tracks/" + std::to_string(i) + "/keys/" + std::to_string(k) + "/time",
                             "key at " + std::to_string(tracks[i].times[k]) + " s lies past the clip's length of " +
                                 std::to_string(authoredLength) + " s");
}

bool FieldCodec<AnimationTrack>::read(const Json& j, AnimationTrack& out, LoadContext& ctx, const std::string& path) {
    // Starts from a fresh track, because keys are appended below and old ones would otherwise
    // remain.
    out = AnimationTrack{};
    if (!checkObject(j, {"path", "property", "component", "interpolation", "keys"}, {"property", "keys"}, ctx, path,
                     "a track {\"path\", \"property\", \"keys\"}"))
        return false;
    bool ok = readOptional(j, "path", out.path, ctx, path);
    // The read stands before `&& ok` so that it runs even after an earlier failure, and one load
    // reports every bad field.
    ok = readOptional(j, "property", out.property, ctx, path) && ok;
    ok = readOptional(j, "component", out.component, ctx, path) && ok;
    if (!ok) return false;
    auto& props = AnimatedProperties::instance();
    // Has to come before the keys: `out.kind` selects the parser for their values.
    if (!props.kindOf(out.property, out.kind)) {
        ctx.error(joinPath(path, "property"),
                  "unknown property \"" + out.property + "\" (expected one of " + props.names() + ")");
        return false;
    }
    if (!out.component.empty() && !props.hasOwner(out.property, out.component)) {
        ctx.error(joinPath(path, "component"), "\"" + out.component + "\" has no animated property \"" + out.property + "\"");
        return false;
    }
    if (const auto it = j.find("interpolation"); it != j.end()) {
        if (*it == "linear") {
            out.interpolation = Interpolation::Linear;
        } else if (*it == "step") {
            out.interpolation = Interpolation::Step;
        } else {
            ctx.error(joinPath(path, "interpolation"), "expected \"linear\" or \"step\", got " + it->dump());
            return false;
        }
    }
    const std::string keysPath = joinPath(path, "keys");
    const Json& keys = j["keys"];
    if (!keys.is_array() || keys.empty()) {
        ctx.error(keysPath, "expected an array of at least one key {\"time\", \"value\"}, got " + describeJson(keys));
        return false;
    }
    // A bad key is reported and skipped, and the loop goes on to find further errors; the track as
    // a whole still fails.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string keyPath = joinPath(keysPath, i);
        if (!checkObject(keys[i], {"time", "value"}, {"time", "value"}, ctx, keyPath, "a key {\"time\", \"value\"}")) {
            ok = false;
            continue;
        }
        float time = 0.f;
        if (!FieldCodec<float>::read(keys[i]["time"], time, ctx, joinPath(keyPath, "time"))) {
            ok = false;
            continue;
        }
        if (!std::isfinite(time) || time < 0.f) {
            ctx.error(joinPath(keyPath, "time"), "expected a time of 0 seconds or more");
            ok = false;
            continue;
        }
        // Equal times pass, which allows a sudden jump: two keys at 0.5 s switch from the first
        // value to the second there. The comparison is with the last accepted key, not with a
        // skipped one.
        if (!out.times.empty() && time < out.times.back()) {
            ctx.error(joinPath(keyPath, "time"), "keys must come in time order");
            ok = false;
            continue;
        }
        if (!readKeyValue(keys[i]["value"], out, ctx, joinPath(keyPath, "value"))) {
            ok = false;
            continue;
        }
        // Added only once the value has been read, so a rejected value leaves no time without its
        // partner.
        out.times.push_back(time);
    }
    return ok;
}

// The inverse of `read`, relying on one stored value per time, or three for vectors. A vector
// authored as [x, y] comes back with three numbers, and the interpolation is written even when it
// is the default.
Json FieldCodec<AnimationTrack>::write(const AnimationTrack& v) {
    Json keys = Json::array();
    for (std::size_t i = 0; i < v.times.size(); ++i) {
        Json value;
        switch (v.kind) {
            case AnimValueKind::Float: value = v.values[i]; break;
            case AnimValueKind::Vec3: value = Json::array({v.values[i * 3], v.values[i * 3 + 1], v.values[i * 3 + 2]}); break;
            case AnimValueKind::Bool: value = v.values[i] != 0.f; break;
            case AnimValueKind::Sprite: value = FieldCodec<SpriteRef>::write(v.sprites[i]); break;
        }
        keys.push_back({{"time", v.times[i]}, {"value", value}});
    }
    Json j = {{"path", v.path}, {"property", v.property}, {"interpolation", interpolationName(v.interpolation)}, {"keys", keys}};
    // Left out when empty, as `read` takes a missing component to mean any owner.
    if (!v.component.empty()) j["component"] = v.component;
    return j;
}

}  // namespace motor
