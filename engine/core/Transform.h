#pragma once
// Local position, scale and rotation about z of a scene object, relative to its parent.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/ChangeCount.h"
#include "engine/core/Math.h"

namespace motor {

class GameObject;

// A 2D affine map with a z offset: p -> R(rotation) * (scale * p) + position.
struct Affine2D {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;  // [a c; b d]
    float tx = 0.f, ty = 0.f, tz = 0.f;
    Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Affine2D then(const Affine2D& in) const {  // this * inner
        Affine2D r;
        r.a = a * in.a + c * in.b;
        r.b = b * in.a + d * in.b;
        r.c = a * in.c + c * in.d;
        r.d = b * in.c + d * in.d;
        r.tx = a * in.tx + c * in.ty + tx;
        r.ty = b * in.tx + d * in.ty + ty;
        r.tz = in.tz + tz;
        return r;
    }
    Affine2D inverse() const;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(owner) {}

    const Vec3& localPosition() const { return m_position; }
    void setLocalPosition(Vec3 p) {
        m_position = p;
        m_changes.bump();
        moved();
    }
    const Vec3& localScale() const { return m_scale; }
    void setLocalScale(Vec3 s) {
        m_scale = s;
        m_changes.bump();
        turned();
    }
    // Degrees about z, counter-clockwise.
    float localRotation() const { return m_rotation; }
    void setLocalRotation(float degrees) {
        m_rotation = degrees;
        m_changes.bump();
        turned();
    }

    Vec3 position() const;  // world position
    void setPosition(Vec3 world);
    float rotation() const;  // world rotation about z
    Vec3 lossyScale() const;

    // Inline: the ray test walks every collider's matrices per query.
    Affine2D localMatrix() const {
        float cs = 1.f, sn = 0.f;
        if (m_rotation != 0.f) {
            const float rad = m_rotation * std::numbers::pi_v<float> / 180.f;
            cs = std::cos(rad);
            sn = std::sin(rad);
        }
        Affine2D m;
        m.a = cs * m_scale.x;
        m.b = sn * m_scale.x;
        m.c = -sn * m_scale.y;
        m.d = cs * m_scale.y;
        m.tx = m_position.x;
        m.ty = m_position.y;
        m.tz = m_position.z;
        return m;
    }
    Affine2D worldMatrix() const;
    Vec3 transformPoint(Vec3 local) const { return worldMatrix().apply(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldMatrix().inverse().apply(world); }

    GameObject& gameObject() const { return m_owner; }
    // Counts the changes of the local position, scale and rotation: an animation holding its
    // last frame writes it again only after something else changed it.
    std::uint32_t changeCount() const { return m_changes.value(); }
    ChangeCount& changes() { return m_changes; }

    // Internal: every later move of this Transform bumps `counter` (an interface element's
    // Transform reports to its world's layout, which then lays out again). The layout reads and
    // writes only an element's position, so turning or scaling one (the level clock's hand
    // turns every frame) lays nothing out; a canvas root's scale and rotation are the layout's
    // own (it fits them to the screen), so there they count too.
    void reportMovesTo(std::uint64_t* counter, bool turnsToo = false) {
        m_movesCounter = counter;
        m_turnsCount = turnsToo;
    }

private:
    void moved() {
        if (m_movesCounter) ++*m_movesCounter;
    }
    void turned() {
        if (m_turnsCount) moved();
    }
    GameObject& m_owner;
    std::uint64_t* m_movesCounter = nullptr;
    bool m_turnsCount = false;
    Vec3 m_position{};
    Vec3 m_scale = Vec3::one();
    float m_rotation = 0.f;
    ChangeCount m_changes;
};

}  // namespace motor
