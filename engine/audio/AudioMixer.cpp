/*
 * Turns authored groups with levels in decibels into a tree of linear gains, and lets code move
 * those levels by parameter name. The first query builds an indexed copy of the authored lists;
 * volumes are then set and read on that copy, and a group's gain is the product along its chain of
 * parents. The codecs read and write the settings as well as references to a group, whose names
 * are looked up in a deferred step.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace motor {

// 0 dB gives 1 and -20 dB gives 0.1. The lowest level is true silence rather than a tiny gain, and
// the negated test sends NaN there too.
float decibelsToGain(float decibels) {
    if (!(decibels > AudioMixer::kMinDecibels)) return 0.f;
    return std::pow(10.f, decibels / 20.f);
}

float gainToDecibels(float gain) {
    // Keeps zero, negative and NaN gains away from log10; 0.0001 itself is -80 dB.
    if (!(gain > 0.0001f)) return AudioMixer::kMinDecibels;
    return std::clamp(20.f * std::log10(gain), AudioMixer::kMinDecibels, AudioMixer::kMaxDecibels);
}

void AudioMixer::registerType() {
    Registry::instance()
        .asset<AudioMixer>("AudioMixer")
        .field("groups", &AudioMixer::groups)
        .field("exposedParameters", &AudioMixer::exposedParameters);
}

void AudioMixer::build() const {
    if (m_built) return;
    // Set before the work because findGroup, used below, calls build again: without it the two
    // would call each other without end.
    m_built = true;
    ++m_revision;
    m_groups.clear();
    for (const auto& g : groups) {
        int parent = -1;
        // Only groups already added are searched, so a parent's index is always lower than its
        // child's. A parent that is not listed earlier leaves -1, and the group counts as a root.
        for (std::size_t i = 0; i < m_groups.size(); ++i)
            if (m_groups[i].name == g.parent) parent = static_cast<int>(i);
        const float volume = std::clamp(g.volume, kMinDecibels, kMaxDecibels);
        m_groups.push_back({g.name, parent, volume, decibelsToGain(volume)});
    }
    m_parameterGroup.clear();
    for (const auto& p : exposedParameters) m_parameterGroup.push_back(findGroup(p.group));
}

int AudioMixer::findGroup(std::string_view name) const {
    build();
    for (std::size_t i = 0; i < m_groups.size(); ++i)
        if (m_groups[i].name == name) return static_cast<int>(i);
    return -1;
}

int AudioMixer::findParameter(std::string_view name) const {
    build();
    // m_parameterGroup runs parallel to exposedParameters, so that list must keep its size and
    // order once built. A parameter whose group does not exist also gives -1.
    for (std::size_t i = 0; i < exposedParameters.size(); ++i)
        if (exposedParameters[i].name == name) return m_parameterGroup[i];
    return -1;
}

// Changes the built copy, not the authored groups. Volume and gain must change together, since
// getFloat reads the one and groupGain the other. The revision goes up even when the level stays
// the same.
void AudioMixer::setGroupVolume(int group, float decibels) {
    build();
    if (group < 0 || static_cast<std::size_t>(group) >= m_groups.size()) return;
    // NaN would silence nothing and poison every gain below it: take it as silence.
    Group& g = m_groups[static_cast<std::size_t>(group)];
    g.volume = std::isnan(decibels) ? kMinDecibels : std::clamp(decibels, kMinDecibels, kMaxDecibels);
    g.gain = decibelsToGain(g.volume);
    ++m_revision;
}

bool AudioMixer::setFloat(std::string_view parameter, float decibels) {
    const int group = findParameter(parameter);
    if (group < 0) {
        Log::warning("AudioMixer \"" + id() + "\" exposes no parameter \"" + std::string(parameter) + "\"");
        return false;
    }
    setGroupVolume(group, decibels);
    return true;
}

bool AudioMixer::getFloat(std::string_view parameter, float& decibels) const {
    const int group = findParameter(parameter);
    // Leaves decibels untouched and, unlike setFloat, logs nothing.
    if (group < 0) return false;
    decibels = m_groups[static_cast<std::size_t>(group)].volume;
    return true;
}

// Gains multiply where decibels add: a group at -20 dB under a root at -20 dB gives 0.1 * 0.1 =
// 0.01. An index out of range gives 1.
float AudioMixer::groupGain(int group) const {
    build();
    float gain = 1.f;
    // Parents come before their children, so this walk always ends.
    for (int g = group; g >= 0 && static_cast<std::size_t>(g) < m_groups.size(); g = m_groups[static_cast<std::size_t>(g)].parent)
        gain *= m_groups[static_cast<std::size_t>(g)].gain;
    return gain;
}

void AudioMixer::validate(AssetProblems& problems) const {
    if (groups.empty()) problems.add("groups", "a mixer needs at least one group");
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const auto& g = groups[i];
        const std::string at = "groups/" + std::to_string(i);
        if (g.name.empty()) problems.add(at + "/name", "a group needs a name");
        for (std::size_t k = 0; k < i; ++k)
            if (groups[k].name == g.name) problems.add(at + "/name", "duplicate group \"" + g.name + "\"");
        if (!g.parent.empty()) {
            // Asking for an earlier entry also rules out a group that is its own parent and any
            // ring of parents, which keeps the order build relies on.
            const bool earlier = std::any_of(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(i),
                                             [&](const AudioMixerGroupSettings& o) { return o.name == g.parent; });
            if (!earlier) problems.add(at + "/parent", "no group \"" + g.parent + "\" listed before this one");
        }
        if (!std::isfinite(g.volume)) problems.add(at + "/volume", "expected a level in decibels");
    }
    for (std::size_t i = 0; i < exposedParameters.size(); ++i) {
        const auto& p = exposedParameters[i];
        const std::string at = "exposedParameters/" + std::to_string(i);
        if (p.name.empty()) problems.add(at + "/name", "a parameter needs a name");
        for (std::size_t k = 0; k < i; ++k)
            if (exposedParameters[k].name == p.name) problems.add(at + "/name", "duplicate parameter \"" + p.name + "\"");
        if (std::none_of(groups.begin(), groups.end(), [&](const AudioMixerGroupSettings& g) { return g.name == p.group; }))
            problems.add(at + "/group", "no group \"" + p.group + "\" in this mixer");
    }
}

bool FieldCodec<AudioMixerGroupSettings>::read(const Json& j, AudioMixerGroupSettings& out, LoadContext& ctx,
                                               const std::string& path) {
    // Leaves before anything is read when a key is unknown or the name is missing; j["name"] below
    // relies on the key being there.
    if (!checkObject(j, {"name", "parent", "volume"}, {"name"}, ctx, path, "a group {\"name\", \"parent\", \"volume\"}"))
        return false;
    bool ok = FieldCodec<std::string>::read(j["name"], out.name, ctx, joinPath(path, "name"));
    // The read stands left of && so that it runs even after an earlier failure, and one load
    // reports every bad field.
    if (j.contains("parent")) ok = FieldCodec<std::string>::read(j["parent"], out.parent, ctx, joinPath(path, "parent")) && ok;
    if (j.contains("volume")) ok = FieldCodec<float>::read(j["volume"], out.volume, ctx, joinPath(path, "volume")) && ok;
    return ok;
}

Json FieldCodec<AudioMixerGroupSettings>::write(const AudioMixerGroupSettings& v) {
    Json j = {{"name", v.name}, {"volume", v.volume}};
    if (!v.parent.empty()) j["parent"] = v.parent;
    return j;
}

bool FieldCodec<ExposedParameterSettings>::read(const Json& j, ExposedParameterSettings& out, LoadContext& ctx,
                                                const std::string& path) {
    if (!checkObject(j, {"name", "group"}, {"name", "group"}, ctx, path, "a parameter {\"name\", \"group\"}")) return false;
    bool ok = FieldCodec<std::string>::read(j["name"], out.name, ctx, joinPath(path, "name"));
    return FieldCodec<std::string>::read(j["group"], out.group, ctx, joinPath(path, "group")) && ok;
}

Json FieldCodec<ExposedParameterSettings>::write(const ExposedParameterSettings& v) {
    return {{"name", v.name}, {"group", v.group}};
}

namespace {
// "mixerId/Group" (or "mixerId" for its first group) into `out`, the group named once the
// whole file is read; `keep` hears what was found.
bool readMixerGroup(const std::string& text, AudioMixerGroupRef& out, LoadContext& ctx, const std::string& path,
                    std::shared_ptr<const KeptMixerGroup> keep) {
    // Cuts at the last slash, so "audio/main/Music" means group "Music" of mixer "audio/main".
    const auto slash = text.rfind('/');
    const std::string mixerId = slash == std::string::npos ? text : text.substr(0, slash);
    std::string groupName = slash == std::string::npos ? std::string() : text.substr(slash + 1);
    auto mixer = std::dynamic_pointer_cast<AudioMixer>(findAssetForField(ctx, mixerId));
    if (!mixer) {
        ctx.error(path, "no AudioMixer with id \"" + mixerId + "\"");
        return false;
    }
    // The mixer's own fields may not be read yet while assets load: name the group afterwards.
    AudioMixerGroupRef* slot = &out;
    // The lambda holds out and ctx by address, so both must stay in place until the deferred calls
    // run. The true returned below means just that the mixer exists; a missing group is reported
    // later.
    ctx.deferred.push_back(
        [slot, mixer = std::move(mixer), groupName = std::move(groupName), &ctx, path, keep = std::move(keep)] {
            // findGroup builds the mixer, and build does its work once: run before the mixer's
            // fields were read, it would fix an empty group list.
            const int group = groupName.empty() ? 0 : mixer->findGroup(groupName);
            if (group < 0 || static_cast<std::size_t>(group) >= mixer->groupCount()) {
                ctx.error(path, "mixer \"" + mixer->id() + "\" has no group \"" + groupName + "\"");
                return;
            }
            *slot = AudioMixerGroupRef(mixer, group);
            if (keep) keep->found = *slot;
        });
    return true;
}
}  // namespace

bool FieldCodec<AudioMixerGroupRef>::read(const Json& j, AudioMixerGroupRef& out, LoadContext& ctx, const std::string& path) {
    out = {};
    if (j.is_null()) return true;
    if (!j.is_string()) {
        ctx.error(path, "expected a mixer group \"mixerId/Group\", got " + describeJson(j));
        return false;
    }
    return readMixerGroup(j.get_ref<const std::string&>(), out, ctx, path, nullptr);
}

// Null is kept as a deliberate "none" and a string as text still to be looked up, with its path
// for error messages. Any other value gives a null pointer.
std::shared_ptr<const KeptMixerGroup> FieldCodec<AudioMixerGroupRef>::keepAuthored(const Json& j, const std::string& path) {
    if (j.is_null()) return std::make_shared<const KeptMixerGroup>(KeptMixerGroup{true, {}, path, {}});
    if (!j.is_string()) return nullptr;
    return std::make_shared<const KeptMixerGroup>(KeptMixerGroup{false, j.get<std::string>(), path, {}});
}

void FieldCodec<AudioMixerGroupRef>::setKept(const std::shared_ptr<const KeptMixerGroup>& kept, AudioMixerGroupRef& out,
                                             LoadContext& ctx) {
    out = kept->found;
    // The first use finds nothing in kept->found and queues a lookup that fills both out and
    // found; uses after that just copy it. Until the queue has run, out stays empty.
    if (kept->none || kept->found) return;
    readMixerGroup(kept->text, out, ctx, kept->path, kept);
}

Json FieldCodec<AudioMixerGroupRef>::write(const AudioMixerGroupRef& v) {
    return v ? Json(v.mixer()->id() + "/" + v.name()) : Json(nullptr);
}

}  // namespace motor
