#include "engine/anim/Animator.h"

#include <cmath>
#include <limits>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace motor {

namespace {
const std::vector<std::shared_ptr<AnimationClip>> kNoClips;
// A clip this close to its end counts as ended: far below one frame, as with waits.
constexpr double kEndEpsilon = 1e-6;
}  // namespace

void Animator::registerType() {
    Registry::instance()
        .component<Animator>("Animator")
        .field("controller", &Animator::m_controller)
        .field("speed", &Animator::m_speed, Range{0, 100})
        .operation("SetTrigger", &Animator::setTriggerByName)
        .operation("ResetTrigger", &Animator::resetTriggerByName)
        .operation("Play", &Animator::playByName);
}

void Animator::setController(std::shared_ptr<AnimatorController> controller) {
    wake();
    m_controller = std::move(controller);
    m_boundTo = nullptr;
    m_state = -1;
    m_triggers = 0;
    if (isActiveAndEnabled()) {
        bind();
        enter(m_controller ? m_controller->defaultStateIndex() : -1);
    }
}

void Animator::setSpeed(float speed) { m_speed = std::isnan(speed) ? 0.f : std::max(0.f, speed); }

void Animator::setTrigger(std::string_view trigger) {
    unrest();
    if (!m_controller) return;
    const int t = m_controller->findTrigger(trigger);
    if (t < 0) {
        Log::warning("Animator on '" + name() + "': controller \"" + m_controller->id() + "\" has no trigger \"" +
                     std::string(trigger) + "\"");
        return;
    }
    m_triggers |= std::uint64_t{1} << t;
}

void Animator::resetTrigger(std::string_view trigger) {
    if (!m_controller) return;
    const int t = m_controller->findTrigger(trigger);
    if (t >= 0) m_triggers &= ~(std::uint64_t{1} << t);
}

void Animator::play(std::string_view stateName) {
    if (!m_controller) return;
    const int s = m_controller->findState(stateName);
    if (s < 0) {
        Log::warning("Animator on '" + name() + "': controller \"" + m_controller->id() + "\" has no state \"" +
                     std::string(stateName) + "\"");
        return;
    }
    if (m_boundTo != m_controller.get()) bind();
    enter(s);
}

std::string_view Animator::currentStateName() const {
    const auto* s = state();
    return s ? std::string_view(s->name) : std::string_view();
}

bool Animator::isInState(std::string_view stateName) const {
    const auto* s = state();
    return s && s->name == stateName;
}

float Animator::currentStateLength() const {
    const auto* s = state();
    if (!s || !s->clip) return 0.f;
    const double length = s->clip->length();
    const double speed = static_cast<double>(m_speed) * s->speed;
    if (length <= 0.0) return 0.f;
    if (speed <= 0.0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(length / speed);
}

const std::vector<std::shared_ptr<AnimationClip>>& Animator::clips() const {
    return m_controller ? m_controller->clips() : kNoClips;
}

void Animator::rebind() {
    m_boundTo = nullptr;
    bind();
}

void Animator::bind() {
    wake();
    m_bindings.clear();
    m_stateBindings.clear();
    m_heldInPlace = false;
    m_quiet = false;
    m_boundTo = m_controller.get();
    if (!m_controller) return;
    // Room for every track at once: a clock or a customer made mid-level binds as it wakes.
    std::size_t tracks = 0;
    for (const auto& st : m_controller->stateList())
        if (st.clip) tracks += st.clip->trackList().size();
    m_bindings.reserve(tracks);
    m_stateBindings.reserve(m_controller->stateList().size());
    const auto& props = AnimatedProperties::instance();
    for (const auto& st : m_controller->stateList()) {
        StateBindings range{static_cast<std::uint32_t>(m_bindings.size()), 0};
        if (st.clip)
            for (const auto& track : st.clip->trackList()) {
                GameObject* target = track.path.empty() || track.path == "." ? &gameObject() : gameObject().findChild(track.path);
                if (!target) {
                    Log::warning("Animator on '" + name() + "': clip \"" + st.clip->name() + "\" animates \"" + track.path +
                                 "\", which is not below this object");
                    continue;
                }
                void* thing = nullptr;
                const PropertyBinder* binder = props.bind(track.property, track.component, *target, thing);
                if (!binder) {
                    Log::warning("Animator on '" + name() + "': clip \"" + st.clip->name() + "\" animates " + track.property +
                                 " of \"" + target->name() + "\", which has nothing that carries it");
                    continue;
                }
                Binding b;
                b.track = &track;
                b.binder = binder;
                b.thing = thing;
                b.guard = Ref<Handled>(binder->guard(*target, thing));
                if (binder->changeCount) b.changes = binder->changeCount(thing);
                range.picturesOnly = range.picturesOnly && track.kind == AnimValueKind::Sprite && !track.times.empty();
                m_bindings.push_back(std::move(b));
            }
        range.count = static_cast<std::uint32_t>(m_bindings.size()) - range.first;
        m_stateBindings.push_back(range);
    }
}

void Animator::enter(int s) {
    wake();  // before the state changes: its things are the ones watched
    m_state = s;
    m_time = 0.0;
    m_fresh = true;
    m_holding = false;
    m_quiet = false;
    if (s < 0) return;
    const StateBindings& range = m_stateBindings[static_cast<std::size_t>(s)];
    for (std::uint32_t i = 0; i < range.count; ++i) {
        Binding& b = m_bindings[range.first + i];
        b.hint = 0;
        b.lastKey = SIZE_MAX;
        b.sampledAt = -1.0;
        b.written = false;
    }
    m_heldInPlace = false;
}

void Animator::onEnable() {
    // Like a fresh start: the default state from its beginning, no trigger left over.
    m_triggers = 0;
    if (m_controller) {
        if (m_boundTo != m_controller.get()) bind();
        enter(m_controller->defaultStateIndex());
    }
    m_system = &AnimationSystem::of(world());
    m_system->add(*this);
}

void Animator::onDisable() {
    wake();
    if (AnimationSystem* s = world().findService<AnimationSystem>()) s->remove(*this);
}

void Animator::rest() {
    if (!m_system) return;
    if (!m_watching) {
        const StateBindings& range = m_stateBindings[static_cast<std::size_t>(m_state)];
        for (std::uint32_t i = 0; i < range.count; ++i) m_bindings[range.first + i].changes->watch(m_system->watchedChanges());
        m_watching = true;
    }
    m_restingAt = *m_system->watchedChanges();
}

void Animator::unrest() {
    if (m_restingAt == kAwake) return;
    m_restingAt = kAwake;
    if (m_system) m_system->playerWoke();
}

void Animator::wake() {
    unrest();
    if (!m_watching) return;
    m_watching = false;
    const StateBindings& range = m_stateBindings[static_cast<std::size_t>(m_state)];
    // A thing whose handle emptied is gone (or going) with its watch count.
    for (std::uint32_t i = 0; i < range.count; ++i)
        if (const Binding& b = m_bindings[range.first + i]; b.guard) b.changes->unwatch();
}

void Animator::evaluate(double deltaSeconds) {
    if (m_state < 0 || !isActiveAndEnabled()) return;
    if (m_boundTo != m_controller.get()) {
        // The controller was swapped without setController (a field written directly).
        bind();
        enter(m_controller ? m_controller->defaultStateIndex() : -1);
        if (m_state < 0) return;
    }
    // The steam between two keys: the time moves on within the clip and no key is reached,
    // which is all advance() and a sample would do (the same sum, the same test of the end).
    if (m_quiet && m_quietClipEnd > 0.0 && !m_holding && !m_fresh && !m_triggers) {
        const double seconds = deltaSeconds * m_speed * m_quietStateSpeed;
        const double time = seconds > 0.0 ? m_time + seconds : m_time;
        if (time < m_quietClipEnd && quietAt(time)) {
            m_time = time;
            return;
        }
    }
    // A held state with no trigger waiting only writes its last frame again: most players in
    // a kitchen are there, so this is the frame's usual path.
    if (!m_holding || m_fresh || m_triggers) {
        if (!m_fresh) advance(deltaSeconds * m_speed * state()->speed);
        m_fresh = false;
        fireTransition();
        // The steam of a pan: its pictures change twice a cycle, and between two keys a sample
        // would find the keys it found and set no picture.
        if (!m_holding && quietAt(m_time)) return;
    } else if (m_heldInPlace && untouched()) {
        rest();  // every held value is where it wrote it: writing them again changes nothing
        return;
    }
    sample();
}

bool Animator::untouched() {
    const StateBindings& range = m_stateBindings[static_cast<std::size_t>(m_state)];
    const Binding* const first = m_bindings.data() + range.first;
    const Binding* const end = first + range.count;
    // The things are looked at again only once some handle emptied since they all were alive.
    const std::uint64_t removals = HandleTable::instance().removals();
    if (removals != m_aliveAtRemovals) {
        for (const Binding* b = first; b != end; ++b)
            if (!b->guard) return false;
        m_aliveAtRemovals = removals;
    }
    for (const Binding* b = first; b != end; ++b)
        if (!b->written || b->changes->value() != b->writtenAt) return false;
    return true;
}

void Animator::advance(double seconds) {
    if (seconds <= 0.0) return;
    // A state that has ended holds its last frame: time moves it no more (most players in a
    // kitchen are there, a button's press or a dish's arrival played out).
    if (m_holding) return;
    m_time += seconds;
    // At most a few hops per frame: a chain of zero-length states must not spin for ever.
    for (int hop = 0; hop < 8; ++hop) {
        const auto* s = state();
        if (!s->clip) return;
        const double length = s->clip->length();
        if (m_time < length - kEndEpsilon) return;
        if (s->next >= 0) {
            const double over = std::max(0.0, m_time - length);
            enter(s->next);
            m_fresh = false;
            m_time =
                over * (static_cast<double>(m_speed) * state()->speed) / std::max(1e-9, static_cast<double>(m_speed) * s->speed);
            continue;
        }
        if (s->clip->loop() && length > 0.0) {
            m_time = std::fmod(m_time, length);
            if (m_time > length - kEndEpsilon) m_time = 0.0;
        } else {
            m_time = length;  // holds its last frame
            m_holding = true;
        }
        return;
    }
}

void Animator::fireTransition() {
    if (!m_triggers) return;
    const auto& transitions = m_controller->transitionList();
    // Transitions from any state are looked at first, then those of the current state.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& t : transitions) {
            const bool applies = pass == 0 ? t.from == AnimatorController::kAnyState : t.from == m_state;
            const std::uint64_t bit = std::uint64_t{1} << t.trigger;
            if (applies && (m_triggers & bit)) {
                m_triggers &= ~bit;
                enter(t.to);
                m_fresh = false;
                return;
            }
        }
}

void Animator::sample() {
    const StateBindings& range = m_stateBindings[static_cast<std::size_t>(m_state)];
    Binding* const first = m_bindings.data() + range.first;
    Binding* const end = first + range.count;
    Binding* b = first;
    bool hidden = false;
    bool inPlace = true;  // every binding written (or left as written) and its thing counting changes
    for (; b != end && !hidden; ++b) {
        if (!b->guard) {  // its object or component was destroyed
            b->written = false;
            inPlace = false;
            continue;
        }
        // Sampled again only when the time moved. A held frame writes the values it found,
        // over anything that changed them meanwhile: a value nothing touched since this
        // binding wrote it is still there, so only those something else touched are written.
        const AnimationTrack& track = *b->track;
        if (b->sampledAt != m_time || track.times.empty()) {
            track.sample(m_time, b->hint, b->sampled);
            b->sampledAt = m_time;
            b->written = false;
        } else if (b->written && b->changes && b->changes->value() == b->writtenAt) {
            continue;
        }
        const AnimSample& v = b->sampled;
        b->written = true;
        switch (track.kind) {
            case AnimValueKind::Float: b->binder->setFloat(b->thing, v.f); break;
            case AnimValueKind::Vec3: b->binder->setVec3(b->thing, v.v); break;
            case AnimValueKind::Bool:
                b->binder->setBool(b->thing, v.b);
                // An "active" track may have hidden this very object: the rest waits for the
                // next frame (only such a track can hide it).
                hidden = !isActiveAndEnabled();
                break;
            case AnimValueKind::Sprite:
                if (v.key != b->lastKey) b->binder->setSprite(b->thing, track.sprites[v.key]);
                break;
        }
        b->lastKey = v.key;
        inPlace = inPlace && b->changes;
    }
    m_quiet = false;
    if (!m_holding && range.picturesOnly) noteQuietKeys(range);
    m_heldInPlace = m_holding && inPlace && !hidden;
    if (m_heldInPlace) m_aliveAtRemovals = HandleTable::instance().removals();
    // Taken once this animator's writes are done: its two tracks on one thing (a position and
    // a scale) must not count each other's writes as changes.
    for (Binding* w = first; w != b; ++w)
        if (w->written && w->changes) w->writtenAt = w->changes->value();
    if (m_heldInPlace)
        rest();
    else
        wake();
}

void Animator::noteQuietKeys(const StateBindings& range) {
    double from = -std::numeric_limits<double>::infinity();
    double until = std::numeric_limits<double>::infinity();
    for (std::uint32_t i = 0; i < range.count; ++i) {
        const Binding& b = m_bindings[range.first + i];
        if (!b.guard) continue;  // gone: it is never written again
        const std::vector<float>& times = b.track->times;
        const std::size_t k = b.sampled.key;
        // The same key while the last key at or before the time stays k (key 0 also covers
        // the time before the first key).
        if (k >= 1) from = std::max(from, static_cast<double>(times[k]));
        if (k + 1 < times.size()) until = std::min(until, static_cast<double>(times[k + 1]));
    }
    m_quiet = true;
    m_quietFrom = from;
    m_quietUntil = until;
    // What advance() reads of the state: the state's speed, and where its clip ends (0: none).
    const AnimatorController::State* s = state();
    m_quietStateSpeed = s->speed;
    m_quietClipEnd = s->clip ? s->clip->length() - kEndEpsilon : 0.0;
}

}  // namespace motor
