#pragma once
// An animation clip: a name, a length and keyframe tracks, each changing one property of the
// animated object or of an object below it. An asset (content/assets/anim/...):
//
//   {"type": "AnimationClip", "id": "reloj-verde", "fields": {
//     "name": "EntrarVerde", "length": 0.5, "loop": false,
//     "tracks": [
//       {"path": "Aguja", "property": "localRotation", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 130}]},
//       {"path": "", "property": "localScale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 0.25, "value": [1.2, 1.2]}]},
//       {"path": "Brillo", "property": "active", "keys": [{"time": 0, "value": false}, {"time": 0.4, "value": true}]},
//       {"path": "Cara", "property": "sprite", "keys": [{"time": 0, "value": "sprites/ui/reloj_verde.svg"}]},
//       {"path": "Cara", "property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.2, "value": 1}]}]}}
//
// Properties: localPosition, localScale ([x, y] or [x, y, z]), localRotation (degrees),
// active (true/false), alpha (0..1, the colour of a sprite renderer, image or text label),
// sprite (of a sprite renderer or image), fillAmount (of an image). When an object carries
// more than one owner of a property, "component" picks one ("Image").
//
// Paths are relative to the animated object ("" is the object itself). Numbers and vectors
// are interpolated linearly between keys unless the track says "interpolation": "step";
// active and sprite keys always hold until the next key.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/Asset.h"
#include "engine/core/FieldCodec.h"

namespace motor {

enum class Interpolation { Linear, Step };

// What a track gives at a time; `key` is the key in force (for sprite tracks).
struct AnimSample {
    float f = 0.f;
    Vec3 v{};
    bool b = false;
    std::size_t key = 0;
};

struct AnimationTrack {
    std::string path;       // from the animated object; "" is the object itself
    std::string property;   // "localPosition", "alpha"...
    std::string component;  // optional: which owner of the property ("Image")
    Interpolation interpolation = Interpolation::Linear;
    AnimValueKind kind = AnimValueKind::Float;
    std::vector<float> times;        // ascending
    std::vector<float> values;       // one per key (three for vectors; 0/1 for active)
    std::vector<SpriteRef> sprites;  // sprite tracks: one per key

    // The value at `time` (seconds into the clip). `hint` is the key last found, kept by
    // the caller so a clip played forward finds its key at once.
    void sample(double time, std::size_t& hint, AnimSample& out) const;
    // Times are summed frame by frame: a key reached within this hair counts as reached, as
    // waits do. The key in force at `time` is the last one at or before `time + kReached`.
    static constexpr double kReached = 1e-6;
};

class AnimationClip : public Asset {
public:
    static void registerType();

    // The authored name, or the asset's id when none is given.
    const std::string& name() const { return clipName.empty() ? id() : clipName; }
    // The authored length, or the time of the last key.
    double length() const;
    bool loop() const { return looping; }
    const std::vector<AnimationTrack>& trackList() const { return tracks; }

    void validate(AssetProblems& problems) const override;

    // Authored settings.
    std::string clipName;
    float authoredLength = 0.f;  // 0: up to the last key
    bool looping = false;
    std::vector<AnimationTrack> tracks;
};

template <>
struct FieldCodec<AnimationTrack> {
    static bool read(const Json& j, AnimationTrack& out, LoadContext& ctx, const std::string& path);
    static Json write(const AnimationTrack& v);
};

}  // namespace motor
