/*
 * Throws, moves and recycles the dots of one emitter, kept in an array whose first m_live entries
 * are the live ones. Enabling joins the world's particle service, which calls simulate each step;
 * play and emit tell that service about new work, because it skips its round while every effect
 * rests. simulate moves the dots already out before it emits new ones, and the effect comes to
 * rest once emission is over and the last dot has died.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/ParticleWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace motor {

namespace {
// Each effect has its own generator so that its dots never shift the game's random draws
// (customer orders); seeded in creation order, so headless runs repeat exactly.
std::uint32_t g_nextSeed = 0x9E3779B9u;

float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
Color lerpColor(const Color& a, const Color& b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
}  // namespace

void ParticleSystem::registerType() {
    Registry::instance()
        .component<ParticleSystem>("ParticleSystem")
        .field("burst", &ParticleSystem::burst, Range{0, 10000, "particles"})
        .field("rate", &ParticleSystem::rate, Range{0, 10000, "particles a second"})
        .field("duration", &ParticleSystem::duration, Range{0, 86400, "seconds"})
        .field("loop", &ParticleSystem::loop)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("lifetime", &ParticleSystem::lifetime, Range{0, 600, "seconds"})
        .field("speed", &ParticleSystem::speed)
        .field("direction", &ParticleSystem::direction)
        .field("spread", &ParticleSystem::spread)
        .field("gravity", &ParticleSystem::gravity)
        .field("startColor", &ParticleSystem::startColor)
        .field("endColor", &ParticleSystem::endColor)
        .field("startSize", &ParticleSystem::startSize, Range{0, 1000})
        .field("endSize", &ParticleSystem::endSize, Range{0, 1000})
        .field("maxParticles", &ParticleSystem::maxParticles, Range{0, 10000, "particles"})
        .field("sortingOrder", &ParticleSystem::m_sortingOrder)
        .operation("Play", &ParticleSystem::play)
        .operation("Stop", &ParticleSystem::stopEmitting);
}

void ParticleSystem::awake() {
    m_random = g_nextSeed;
    g_nextSeed = g_nextSeed * 1664525u + 1013904223u;
    // Xorshift never leaves zero: every later draw would be 0 and all dots would fly along the
    // same edge of the spread.
    if (m_random == 0) m_random = 1;
    ensureCapacity();
}

// Sizes the array between 1 and kMaxCapacity, so an authored 10000 gives 4096 slots and 0 gives
// one. Shrinking cuts m_live as well, to keep it within the array. A resize may move the dots, so
// a span taken earlier from particles() must not be used after it.
void ParticleSystem::ensureCapacity() {
    const auto wanted = static_cast<std::size_t>(std::clamp(maxParticles, 1, kMaxCapacity));
    if (m_particles.size() == wanted) return;
    m_particles.resize(wanted);
    m_live = std::min(m_live, wanted);
}

void ParticleSystem::onEnable() {
    m_service = &ParticleWorld::of(world());
    m_service->add(*this);
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    stop(true);
    if (ParticleWorld* w = world().findService<ParticleWorld>()) w->remove(*this);
    m_service = nullptr;
}

void ParticleSystem::play() {
    ensureCapacity();  // settings may have changed since the effect woke
    m_playing = true;
    m_emitting = true;
    m_cycleTime = 0.0;
    m_emitDebt = 0.0;
    if (m_service) m_service->stirred();
    emit(burst);
}

void ParticleSystem::stop(bool clear) {
    m_playing = false;
    m_emitting = false;
    if (clear) m_live = 0;
}

void ParticleSystem::emit(int count) {
    if (count <= 0 || m_live >= m_particles.size()) return;
    if (m_service) m_service->stirred();
    // Every dot of one throw starts where the effect stands now.
    const Vec3 from = transform().position();
    // With 60 of 64 slots taken, emit(10) throws 4 dots and forgets the other 6.
    for (int i = 0; i < count && m_live < m_particles.size(); ++i) spawn(from);
}

float ParticleSystem::random01() {
    // xorshift32: small, fast, and enough for where dots fly.
    m_random ^= m_random << 13;
    m_random ^= m_random >> 17;
    m_random ^= m_random << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(m_random >> 8) * (1.f / 16777216.f);
}

void ParticleSystem::spawn(Vec3 from) {
    Particle& p = m_particles[m_live++];
    // Direction 90 with spread 120 draws from 30 up to 150 degrees.
    const float degrees = finiteOr(direction, 90.f) + (random01() - 0.5f) * std::clamp(finiteOr(spread, 0.f), 0.f, 360.f);
    const float radians = degrees * std::numbers::pi_v<float> / 180.f;
    const float v = std::max(0.f, finiteOr(speed, 0.f));
    p.position = from;
    p.velocity = {std::cos(radians) * v, std::sin(radians) * v};
    p.age = 0.f;
    // The floor keeps age / lifetime in simulate from dividing by zero.
    p.lifetime = std::max(1e-3f, finiteOr(lifetime, 1.f));
    p.size = std::max(0.f, startSize);
    p.color = startColor;
}

void ParticleSystem::simulate(double seconds) {
    if (!isActiveAndEnabled()) return;
    if (seconds <= 0.0) return;  // paused
    const auto dt = static_cast<float>(seconds);
    // Age and move; a dead particle takes the last live one's place.
    const float g = finiteOr(gravity, 0.f);
    for (std::size_t i = 0; i < m_live;) {
        Particle& p = m_particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The dot moved here has not been stepped yet, so i stays put and the loop visits this
            // slot again.
            p = m_particles[--m_live];
            continue;
        }
        p.velocity.y += g * dt;
        p.position = p.position + Vec3{p.velocity.x * dt, p.velocity.y * dt, 0.f};
        const float t = p.age / p.lifetime;
        p.size = std::max(0.f, lerp(startSize, endSize, t));
        p.color = lerpColor(startColor, endColor, t);
        ++i;
    }
    if (m_emitting) {
        const double cycle = std::max(0.f, finiteOr(duration, 0.f));
        double emitting = seconds;
        // A one-cycle effect emits just for the rest of its cycle: 0.75 s into a 1 s cycle, a step
        // of 0.5 s counts as 0.25 s.
        if (!loop) emitting = std::max(0.0, std::min(seconds, cycle - m_cycleTime));
        m_emitDebt += std::max(0.f, finiteOr(rate, 0.f)) * emitting;
        // At 10 a second, a step of 0.25 s owes 2.5 dots: 2 go out and 0.5 is carried over. The
        // epsilon lets a debt that rounding left just short of a whole number count as whole.
        const int whole = static_cast<int>(m_emitDebt + kTimeEpsilon);
        m_emitDebt = std::max(0.0, m_emitDebt - whole);
        emit(whole);
        m_cycleTime += seconds;
        if (m_cycleTime >= cycle - kTimeEpsilon) {
            if (loop && cycle > 0.0) {
                // Carries the overshoot on: 1.25 s in a 1 s cycle becomes 0.25 s. Adding the
                // epsilon before fmod wraps a time just short of the cycle to its start; otherwise
                // the next step would end the same cycle again.
                m_cycleTime = std::max(0.0, std::fmod(m_cycleTime + kTimeEpsilon, cycle) - kTimeEpsilon);
                emit(burst);  // each cycle opens with its burst
            } else {
                m_emitting = false;
            }
        }
    }
    if (m_playing && !m_emitting && m_live == 0) m_playing = false;
}

}  // namespace motor
