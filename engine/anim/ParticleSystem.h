#pragma once
// A particle effect: an emitter on a scene object that throws small coloured dots (a burst at
// each play and/or a steady rate), each living a while, moving at a speed in a direction
// within a spread, fading from a start to an end colour and size. Particles live in world
// space in a fixed array made when the effect wakes: a frame never allocates. The window
// backend draws particles() after the interface, as dots or small sprites.
//
//   {"type": "ParticleSystem", "fields": {"burst": 12, "rate": 0, "duration": 0.2,
//     "lifetime": 0.6, "speed": 2, "direction": 90, "spread": 120, "gravity": -4,
//     "startColor": "#FFD54FFF", "endColor": "#FF8F0000", "startSize": 0.15, "endSize": 0.05,
//     "maxParticles": 32, "loop": false, "playOnAwake": false, "sortingOrder": 10}}
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace motor {

struct Particle {
    Vec3 position;    // world units
    Vec2 velocity;    // world units per second
    float age = 0.f;  // seconds lived
    float lifetime = 1.f;
    float size = 0.1f;  // world units across, now
    Color color;        // now
};

class ParticleWorld;

class ParticleSystem : public Component {
public:
    static void registerType();
    static constexpr int kMaxCapacity = 4096;

    // Starts a cycle of emission: the burst at once, then the rate for `duration` seconds
    // (again and again when looping). Playing again while playing starts a new cycle; the
    // particles already out live on.
    void play();
    // Stops emitting; the particles out live their lives unless `clear`.
    void stop(bool clear = false);
    // Playing from play() until stop(), or until a one-cycle effect has emitted all and its
    // last particle has died.
    bool isPlaying() const { return m_playing; }
    bool isEmitting() const { return m_emitting; }
    // Neither playing nor with a particle out: a step would change nothing (most effects of a
    // kitchen wait like this for their moment), so the particle service skips it.
    bool idle() const { return !m_playing && !m_emitting && m_live == 0; }
    // Throws `count` particles now (as far as the capacity allows).
    void emit(int count);

    // The live particles, for drawing.
    std::span<const Particle> particles() const { return {m_particles.data(), m_live}; }
    std::size_t aliveCount() const { return m_live; }
    std::size_t capacity() const { return m_particles.size(); }
    int sortingOrder() const { return m_sortingOrder; }

    // One step of `deltaSeconds` scaled time; called by the particle service.
    void simulate(double deltaSeconds);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Authored emitter settings (also set from code before play).
    int burst = 10;        // at each play
    float rate = 0.f;      // per second while emitting
    float duration = 1.f;  // seconds of one cycle
    bool loop = false;
    bool playOnAwake = false;
    float lifetime = 1.f;    // seconds
    float speed = 1.f;       // world units per second
    float direction = 90.f;  // degrees, counter-clockwise from +x (90: up)
    float spread = 360.f;    // degrees around the direction
    float gravity = 0.f;     // world units per second squared along y
    Color startColor = Color::white();
    Color endColor{1.f, 1.f, 1.f, 0.f};
    float startSize = 0.2f;
    float endSize = 0.2f;
    int maxParticles = 64;

private:
    void stopEmitting() { stop(false); }  // the authored "Stop"
    void ensureCapacity();
    void spawn(Vec3 from);
    float random01();

    std::vector<Particle> m_particles;  // capacity, made once
    std::size_t m_live = 0;
    int m_sortingOrder = 0;
    bool m_playing = false;
    bool m_emitting = false;
    double m_cycleTime = 0.0;  // double, as game time: sixty frames make exactly a second
    double m_emitDebt = 0.0;
    std::uint32_t m_random = 0;
    ParticleWorld* m_service = nullptr;  // while enabled: told when the effect stirs from rest
};

}  // namespace motor
