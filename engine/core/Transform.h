#pragma once
// Local position, scale and rotation about z of a scene object, relative to its parent.
#include "engine/core/Math.h"

namespace motor {

class GameObject;

// A 2D affine map with a z offset: p -> R(rotation) * (scale * p) + position.
struct Affine2D {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;  // [a c; b d]
    float tx = 0.f, ty = 0.f, tz = 0.f;
    Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Affine2D then(const Affine2D& inner) const;  // this * inner
    Affine2D inverse() const;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(owner) {}

    const Vec3& localPosition() const { return m_position; }
    void setLocalPosition(Vec3 p) { m_position = p; }
    const Vec3& localScale() const { return m_scale; }
    void setLocalScale(Vec3 s) { m_scale = s; }
    // Degrees about z, counter-clockwise.
    float localRotation() const { return m_rotation; }
    void setLocalRotation(float degrees) { m_rotation = degrees; }

    Vec3 position() const;  // world position
    void setPosition(Vec3 world);
    float rotation() const;  // world rotation about z
    Vec3 lossyScale() const;

    Affine2D localMatrix() const;
    Affine2D worldMatrix() const;
    Vec3 transformPoint(Vec3 local) const { return worldMatrix().apply(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldMatrix().inverse().apply(world); }

    GameObject& gameObject() const { return m_owner; }

private:
    GameObject& m_owner;
    Vec3 m_position{};
    Vec3 m_scale = Vec3::one();
    float m_rotation = 0.f;
};

}  // namespace motor
