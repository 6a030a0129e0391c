/*
 * Turns an authored controller, whose states, transitions and triggers refer to each other by
 * name, into index-based lists that a player can step through each frame. Loading goes through the
 * codecs at the end, and validate() checks the authored lists as they stand, without resolving
 * them. The first query runs build(), which fills the mutable resolved lists once; later queries
 * read the same result. Edits to the authored lists after that first query do not reach the
 * resolved ones.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Registry.h"

namespace motor {

void AnimatorController::registerType() {
    Registry::instance()
        .asset<AnimatorController>("AnimatorController")
        .field("defaultState", &AnimatorController::defaultState)
        .field("states", &AnimatorController::states, Required)
        .field("transitions", &AnimatorController::transitions)
        .field("triggers", &AnimatorController::triggers);
}

void AnimatorController::build() const {
    if (m_built) return;
    m_built = true;
    // Searches the authored list, not m_states, so a state's "next" may name one that comes later.
    // With duplicate names the first wins.
    const auto stateIndex = [this](const std::string& name) {
        for (std::size_t i = 0; i < states.size(); ++i)
            if (states[i].name == name) return static_cast<int>(i);
        return -1;
    };
    // Finds or appends, so a name keeps one index however often it is used. Animator shifts a
    // 64-bit mask by this index, which is why validate() limits the count.
    const auto triggerIndex = [this](const std::string& name) {
        for (std::size_t i = 0; i < m_triggers.size(); ++i)
            if (m_triggers[i] == name) return static_cast<int>(i);
        m_triggers.push_back(name);
        return static_cast<int>(m_triggers.size() - 1);
    };
    for (const auto& s : states) {
        // The clip is a raw pointer, kept alive by the shared pointers in the authored states and
        // m_clips. With 0 as the first argument, std::max turns a NaN speed into 0 too. An empty
        // "next" matches no named state and gives -1, no follow-up.
        m_states.push_back({s.name, s.clip.get(), std::max(0.f, s.speed), stateIndex(s.next)});
        if (s.clip && std::find(m_clips.begin(), m_clips.end(), s.clip) == m_clips.end()) m_clips.push_back(s.clip);
    }
    // With states Azul, Verde, Destello, the transition Azul, EntrarVerde, Destello becomes {0, 0,
    // 2}, and *, Quemado, Azul becomes {-1, 1, 0}. A missing state also gives -1, the value of
    // kAnyState, so validate() has to report an unknown "from".
    for (const auto& t : transitions)
        m_transitions.push_back({t.from == "*" ? kAnyState : stateIndex(t.from), triggerIndex(t.trigger), stateIndex(t.to)});
    // Extra triggers take the indices after those the transitions use; names already there add
    // nothing.
    for (const auto& t : triggers) triggerIndex(t);
    m_default = defaultState.empty() ? 0 : std::max(0, stateIndex(defaultState));
}

// Without states this is -1, which Animator::enter takes as no state and returns before it indexes
// any bindings.
int AnimatorController::defaultStateIndex() const {
    build();
    return m_states.empty() ? -1 : m_default;
}
const std::vector<std::string>& AnimatorController::triggerNames() const {
    build();
    return m_triggers;
}
const std::vector<std::shared_ptr<AnimationClip>>& AnimatorController::clips() const {
    build();
    return m_clips;
}

int AnimatorController::findState(std::string_view name) const {
    build();
    for (std::size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::findTrigger(std::string_view name) const {
    build();
    for (std::size_t i = 0; i < m_triggers.size(); ++i)
        if (m_triggers[i] == name) return static_cast<int>(i);
    return -1;
}

void AnimatorController::validate(AssetProblems& problems) const {
    std::set<std::string> names;
    const auto known = [this](const std::string& n) {
        return std::any_of(states.begin(), states.end(), [&](const AnimatorStateSettings& s) { return s.name == n; });
    };
    if (states.empty()) problems.add("states", "a controller needs at least one state");
    for (std::size_t i = 0; i < states.size(); ++i) {
        const auto& s = states[i];
        const std::string at = "states/" + std::to_string(i);
        if (s.name.empty() || s.name == "*") problems.add(at + "/name", "a state needs a name other than \"*\"");
        if (!names.insert(s.name).second) problems.add(at + "/name", "duplicate state \"" + s.name + "\"");
        // NaN compares false with 0, so the finite test is what catches it.
        if (!std::isfinite(s.speed) || s.speed < 0.f) problems.add(at + "/speed", "expected a speed of 0 or more");
        if (!s.next.empty() && !known(s.next)) problems.add(at + "/next", "unknown state \"" + s.next + "\"");
    }
    if (!defaultState.empty() && !known(defaultState)) problems.add("defaultState", "unknown state \"" + defaultState + "\"");
    // A set, so a name both declared and used counts once: 60 declared and 10 used with 6 shared
    // make 64, which still passes.
    std::set<std::string> triggerSet(triggers.begin(), triggers.end());
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const auto& t = transitions[i];
        const std::string at = "transitions/" + std::to_string(i);
        if (t.from != "*" && !known(t.from)) problems.add(at + "/from", "unknown state \"" + t.from + "\" (\"*\" is any state)");
        if (!known(t.to)) problems.add(at + "/to", "unknown state \"" + t.to + "\"");
        if (t.trigger.empty()) problems.add(at + "/trigger", "a transition needs a trigger name");
        triggerSet.insert(t.trigger);
    }
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].empty()) problems.add("triggers/" + std::to_string(i), "a trigger needs a name");
    if (triggerSet.size() > kMaxTriggers)
        problems.add("transitions", "at most " + std::to_string(kMaxTriggers) + " different triggers");
}

bool FieldCodec<AnimatorStateSettings>::read(const Json& j, AnimatorStateSettings& out, LoadContext& ctx,
                                             const std::string& path) {
    if (!checkObject(j, {"name", "clip", "speed", "next"}, {"name"}, ctx, path, "a state {\"name\", \"clip\", \"speed\"}"))
        return false;
    bool ok = readOptional(j, "name", out.name, ctx, path);
    // The read stands before "&& ok" so that it runs even after an earlier field failed.
    ok = readOptional(j, "clip", out.clip, ctx, path) && ok;
    ok = readOptional(j, "speed", out.speed, ctx, path) && ok;
    return readOptional(j, "next", out.next, ctx, path) && ok;
}

Json FieldCodec<AnimatorStateSettings>::write(const AnimatorStateSettings& v) {
    // The clip is written as its asset id, or null for a state without one.
    Json j = {{"name", v.name}, {"clip", v.clip ? Json(v.clip->id()) : Json(nullptr)}, {"speed", v.speed}};
    if (!v.next.empty()) j["next"] = v.next;
    return j;
}

bool FieldCodec<AnimatorTransitionSettings>::read(const Json& j, AnimatorTransitionSettings& out, LoadContext& ctx,
                                                  const std::string& path) {
    if (!checkObject(j, {"from", "trigger", "to"}, {"from", "trigger", "to"}, ctx, path,
                     "a transition {\"from\", \"trigger\", \"to\"}"))
        return false;
    bool ok = readOptional(j, "from", out.from, ctx, path);
    ok = readOptional(j, "trigger", out.trigger, ctx, path) && ok;
    return readOptional(j, "to", out.to, ctx, path) && ok;
}

Json FieldCodec<AnimatorTransitionSettings>::write(const AnimatorTransitionSettings& v) {
    return {{"from", v.from}, {"trigger", v.trigger}, {"to", v.to}};
}

}  // namespace motor
