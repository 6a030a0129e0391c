/*
 * Derives world values by walking up the parents at each call; nothing is cached, so a moved
 * parent needs no notice to its children. Writing a world position goes back through the parent's
 * inverse matrix.
 */
#include "engine/core/Transform.h"

#include <numbers>

#include "engine/core/GameObject.h"

namespace motor {

Affine2D Affine2D::inverse() const {
    const float det = a * d - b * c;
    Affine2D r;
    if (det == 0.f) {  // a zero scale: no point maps back; keep it finite
        r.tx = -tx;
        r.ty = -ty;
        r.tz = -tz;
        return r;
    }
    const float inv = 1.f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Affine2D Transform::worldMatrix() const {
    Affine2D m = localMatrix();
    // Each parent is applied after what is gathered so far; swapping the order would turn and
    // scale offsets wrongly.
    for (GameObject* p = m_owner.parent(); p; p = p->parent()) m = p->transform().localMatrix().then(m);
    return m;
}

Vec3 Transform::position() const {
    GameObject* p = m_owner.parent();
    return p ? p->transform().worldMatrix().apply(m_position) : m_position;
}

void Transform::setPosition(Vec3 world) {
    GameObject* p = m_owner.parent();
    // With a parent at x = 10 scaled by 2, world x = 14 is stored as local 2.
    m_position = p ? p->transform().worldMatrix().inverse().apply(world) : world;
    m_changes.bump();
    moved();
}

float Transform::rotation() const {
    float r = m_rotation;
    for (GameObject* p = m_owner.parent(); p; p = p->parent()) r += p->transform().localRotation();
    return r;
}

// Multiplies axis by axis and ignores rotation.
Vec3 Transform::lossyScale() const {
    Vec3 s = m_scale;
    for (GameObject* p = m_owner.parent(); p; p = p->parent()) {
        const Vec3& ps = p->transform().localScale();
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

}  // namespace motor
