#pragma once
// A mixer: named groups in a tree (each with a level in decibels) and exposed parameters
// that game code sets by name ("Volume"). An asset, so every scene refers to the same one:
//
//   {"type": "AudioMixer", "id": "mezcla", "fields": {
//     "groups": [{"name": "Master"},
//                {"name": "Musica", "parent": "Master"},
//                {"name": "Efectos", "parent": "Master", "volume": -3}],
//     "exposedParameters": [{"name": "Volume", "group": "Master"}]}}
//
// A source's output is authored as "mixerId/Group" ("mezcla/Efectos"), or "mixerId" for the
// first (master) group. The levels are the mixer's live state: they change while the game runs.
#include <memory>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FieldCodec.h"

namespace motor {

struct AudioMixerGroupSettings {
    std::string name;
    std::string parent;  // empty: a top group
    float volume = 0.f;  // decibels
};

struct ExposedParameterSettings {
    std::string name;
    std::string group;
};

class AudioMixer : public Asset {
public:
    static void registerType();
    // Levels are kept in this range; -80 dB is taken as silence.
    static constexpr float kMinDecibels = -80.f;
    static constexpr float kMaxDecibels = 20.f;

    // The exposed parameter's level in decibels. False (and a warning) for a name the mixer
    // does not expose; nothing changes then.
    bool setFloat(std::string_view parameter, float decibels);
    bool getFloat(std::string_view parameter, float& decibels) const;

    std::size_t groupCount() const { return m_groups.size(); }
    int findGroup(std::string_view name) const;  // -1 when missing
    const std::string& groupName(int group) const { return m_groups[static_cast<std::size_t>(group)].name; }
    float groupVolume(int group) const { return m_groups[static_cast<std::size_t>(group)].volume; }
    void setGroupVolume(int group, float decibels);
    // The linear gain of a group: its level times the levels of every group above it.
    float groupGain(int group) const;
    // Moves on whenever a group's gain may have changed: a playing source works its gain out
    // again only then.
    std::uint64_t revision() const { return m_revision; }

    void validate(AssetProblems& problems) const override;

    // Authored settings (read by the loader).
    std::vector<AudioMixerGroupSettings> groups{{"Master", "", 0.f}};
    std::vector<ExposedParameterSettings> exposedParameters;

private:
    struct Group {
        std::string name;
        int parent = -1;
        float volume = 0.f;
        float gain = 1.f;  // the volume as a linear gain: every playing source asks each frame
    };
    void build() const;  // the live groups, made from the settings on first use
    int findParameter(std::string_view name) const;

    mutable std::vector<Group> m_groups;
    mutable std::vector<int> m_parameterGroup;  // by index of exposedParameters
    mutable bool m_built = false;
    mutable std::uint64_t m_revision = 0;
};

// Decibels to a linear gain (0 dB is 1, -80 dB and below is silence) and back.
float decibelsToGain(float decibels);
float gainToDecibels(float gain);

// A group of a mixer: where a source's sound goes.
class AudioMixerGroupRef {
public:
    AudioMixerGroupRef() = default;
    AudioMixerGroupRef(std::shared_ptr<AudioMixer> mixer, int group) : m_mixer(std::move(mixer)), m_group(group) {}
    explicit operator bool() const { return m_mixer && m_group >= 0; }
    const std::shared_ptr<AudioMixer>& mixer() const { return m_mixer; }
    int index() const { return m_group; }
    std::string name() const { return *this ? m_mixer->groupName(m_group) : std::string(); }
    float gain() const { return *this ? m_mixer->groupGain(m_group) : 1.f; }
    bool operator==(const AudioMixerGroupRef& o) const { return m_mixer == o.m_mixer && m_group == o.m_group; }

private:
    std::shared_ptr<AudioMixer> m_mixer;
    int m_group = -1;
};

template <>
struct FieldCodec<AudioMixerGroupSettings> {
    static bool read(const Json& j, AudioMixerGroupSettings& out, LoadContext& ctx, const std::string& path);
    static Json write(const AudioMixerGroupSettings& v);
};

template <>
struct FieldCodec<ExposedParameterSettings> {
    static bool read(const Json& j, ExposedParameterSettings& out, LoadContext& ctx, const std::string& path);
    static Json write(const ExposedParameterSettings& v);
};

// What a template's plan keeps of a mixer group (Registry.h): "mixerId/Group" as written and
// where, and the group itself once an instance's build found it, so later instances (every
// clock, every customer) only copy it. The plan drops it when the assets are loaded again.
struct KeptMixerGroup {
    bool none = false;  // written as null
    std::string text;
    std::string path;
    mutable AudioMixerGroupRef found;
};

template <>
struct FieldCodec<AudioMixerGroupRef> {
    static bool read(const Json& j, AudioMixerGroupRef& out, LoadContext& ctx, const std::string& path);
    static Json write(const AudioMixerGroupRef& v);
    // Null when `j` is neither a group nor null (then it is read, and refused, every time).
    static std::shared_ptr<const KeptMixerGroup> keepAuthored(const Json& j, const std::string& path);
    static void setKept(const std::shared_ptr<const KeptMixerGroup>& kept, AudioMixerGroupRef& out, LoadContext& ctx);
};

}  // namespace motor
