#pragma once
// The states an animation player moves through: each plays a clip at a speed; named triggers
// fire transitions (from one state, or from any state with "from": "*"); a state may go on to
// another when its clip ends. An asset:
//
//   {"type": "AnimatorController", "id": "reloj", "fields": {
//     "defaultState": "Azul",
//     "states": [{"name": "Azul", "clip": "reloj-azul"},
//                {"name": "Verde", "clip": "reloj-verde", "speed": 2},
//                {"name": "Destello", "clip": "reloj-destello", "next": "Verde"}],
//     "transitions": [{"from": "Azul", "trigger": "EntrarVerde", "to": "Destello"},
//                     {"from": "*", "trigger": "Quemado", "to": "Azul"}],
//     "triggers": ["Reiniciar"]}}
//
// "triggers" names extra triggers that no transition uses yet (setting them is no mistake).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Asset.h"
#include "engine/core/FieldCodec.h"

namespace motor {

struct AnimatorStateSettings {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // none: a state that shows nothing and never ends
    float speed = 1.f;
    std::string next;  // when the clip ends (after one cycle of a looping clip)
};

struct AnimatorTransitionSettings {
    std::string from;  // a state, or "*" for any state
    std::string trigger;
    std::string to;
};

class AnimatorController : public Asset {
public:
    static void registerType();
    static constexpr std::size_t kMaxTriggers = 64;
    static constexpr int kAnyState = -1;

    // The resolved form, made once on first use.
    struct State {
        std::string name;
        const AnimationClip* clip = nullptr;
        float speed = 1.f;
        int next = -1;
    };
    struct Transition {
        int from = kAnyState;
        int trigger = 0;
        int to = 0;
    };

    // Inline: a playing animation asks for its state every frame.
    const std::vector<State>& stateList() const {
        if (!m_built) build();
        return m_states;
    }
    const std::vector<Transition>& transitionList() const {
        if (!m_built) build();
        return m_transitions;
    }
    int defaultStateIndex() const;
    int findState(std::string_view name) const;    // -1 when missing
    int findTrigger(std::string_view name) const;  // -1 when missing
    const std::vector<std::string>& triggerNames() const;
    // Every clip the states play, each once, in state order.
    const std::vector<std::shared_ptr<AnimationClip>>& clips() const;

    void validate(AssetProblems& problems) const override;

    // Authored settings.
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorStateSettings> states;
    std::vector<AnimatorTransitionSettings> transitions;
    std::vector<std::string> triggers;

private:
    void build() const;
    mutable bool m_built = false;
    mutable std::vector<State> m_states;
    mutable std::vector<Transition> m_transitions;
    mutable std::vector<std::string> m_triggers;
    mutable std::vector<std::shared_ptr<AnimationClip>> m_clips;
    mutable int m_default = 0;
};

template <>
struct FieldCodec<AnimatorStateSettings> {
    static bool read(const Json& j, AnimatorStateSettings& out, LoadContext& ctx, const std::string& path);
    static Json write(const AnimatorStateSettings& v);
};

template <>
struct FieldCodec<AnimatorTransitionSettings> {
    static bool read(const Json& j, AnimatorTransitionSettings& out, LoadContext& ctx, const std::string& path);
    static Json write(const AnimatorTransitionSettings& v);
};

}  // namespace motor
