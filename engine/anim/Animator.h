#pragma once
// The animation player of a scene object: plays the states of its controller, one at a time,
// on the object and the objects below it. It evaluates once a frame after the update, in
// scaled time (a paused game holds it), and shows a state's first frame in the frame it is
// entered. A trigger set before the evaluation takes effect in that same frame.
//
//   {"type": "Animator", "fields": {"controller": "reloj", "speed": 1}}
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace motor {

class AnimationSystem;

class Animator : public Component {
public:
    static void registerType();

    const std::shared_ptr<AnimatorController>& controller() const { return m_controller; }
    // Binds the controller's tracks to the objects below this one and enters its default state.
    void setController(std::shared_ptr<AnimatorController> controller);

    // Fires a trigger: it stays set until a transition takes it. Unknown names give a warning.
    void setTrigger(std::string_view trigger);
    void resetTrigger(std::string_view trigger);
    // Enters a state from its start (again, when it is the current one).
    void play(std::string_view state);

    // The player's own speed; the current state's speed multiplies it. Below 0 counts as 0.
    float speed() const { return m_speed; }
    void setSpeed(float speed);

    // The current state (empty without a controller), its time in seconds of clip time, and its
    // length as the player sees it: the clip's length over the effective speed, so a slower
    // player reports a longer state (infinite at speed 0; 0 for a state without a clip).
    std::string_view currentStateName() const;
    bool isInState(std::string_view state) const;
    double currentStateTime() const { return m_time; }
    float currentStateLength() const;
    // Every clip of the controller, each with its name and length, in state order.
    const std::vector<std::shared_ptr<AnimationClip>>& clips() const;

    // Binds again (objects below were added or renamed since).
    void rebind();
    // One frame of `deltaSeconds` scaled time; called by the animation system.
    void evaluate(double deltaSeconds);

    void onEnable() override;
    void onDisable() override;

    // Resting: held with every value in place, and nothing it watches changed since it found
    // them so (the animation system then skips it; see AnimationSystem::evaluate).
    bool resting(std::uint64_t watchedChanges, std::uint64_t removals) const {
        return m_restingAt == watchedChanges && m_aliveAtRemovals == removals && m_boundTo == m_controller.get();
    }

private:
    friend class AnimationSystem;
    static constexpr std::uint64_t kAwake = UINT64_MAX;
    struct Binding {
        const AnimationTrack* track = nullptr;
        const PropertyBinder* binder = nullptr;
        void* thing = nullptr;
        Ref<Handled> guard;
        std::size_t hint = 0;
        std::size_t lastKey = SIZE_MAX;  // sprite tracks set a sprite only when the key changes
        double sampledAt = -1.0;         // the state time `sampled` is for
        AnimSample sampled;
        // The thing's count of changes (null when it keeps none) as it was once this binding
        // wrote `sampled`: while both stay, writing it again would change nothing.
        ChangeCount* changes = nullptr;
        std::uint32_t writtenAt = 0;
        bool written = false;
    };
    struct StateBindings {
        std::uint32_t first = 0, count = 0;
        bool picturesOnly = true;  // every track sets a picture (written only when its key changes)
    };
    // The forms authored bindings call (their constants are strings).
    void setTriggerByName(std::string trigger) { setTrigger(trigger); }
    void resetTriggerByName(std::string trigger) { resetTrigger(trigger); }
    void playByName(std::string state) { play(state); }
    void bind();
    void enter(int state);
    void advance(double seconds);
    void fireTransition();
    void sample();
    bool untouched();
    // A playing state of pictures only, after a sample: the state times at which it would find
    // the same key in every track, so sampling writes nothing until one is left.
    void noteQuietKeys(const StateBindings& range);
    bool quietAt(double time) const {
        const double reach = time + AnimationTrack::kReached;
        return m_quiet && reach >= m_quietFrom && reach < m_quietUntil;
    }
    // Watches the current state's things while its values are in place (and stops watching).
    void rest();
    void wake();
    // Out of its rest: the animation system looks at every player in its next walk.
    void unrest();
    const AnimatorController::State* state() const {
        if (!m_controller || m_state < 0) return nullptr;
        return &m_controller->stateList()[static_cast<std::size_t>(m_state)];
    }

    std::shared_ptr<AnimatorController> m_controller;
    float m_speed = 1.f;

    std::vector<Binding> m_bindings;
    std::vector<StateBindings> m_stateBindings;
    const AnimatorController* m_boundTo = nullptr;
    int m_state = -1;
    double m_time = 0.0;
    bool m_fresh = false;    // entered since the last evaluation: show its first frame as is
    bool m_holding = false;  // the state ended and holds its last frame
    // noteQuietKeys' window (m_quiet is cleared by every state entered and every bind).
    bool m_quiet = false;
    double m_quietFrom = 0.0, m_quietUntil = 0.0;
    float m_quietStateSpeed = 1.f;
    double m_quietClipEnd = 0.0;
    // Held, and the last sample left every value written where its thing counts changes: a
    // frame then only asks whether anything changed them (untouched).
    bool m_heldInPlace = false;
    std::uint64_t m_aliveAtRemovals = 0;  // every binding's thing was alive at this count of emptied handles
    // The system's count of watched changes when the held values were last found in place;
    // kAwake while it must be evaluated.
    std::uint64_t m_restingAt = kAwake;
    bool m_watching = false;  // the current state's things count this player among their watchers
    AnimationSystem* m_system = nullptr;
    std::uint64_t m_triggers = 0;
};

}  // namespace motor
