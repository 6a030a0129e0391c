#pragma once
// Inline forms of the transform's matrices for the hot loops of hit testing (the ray test
// walks every collider's matrix per query). Same results as Transform::worldMatrix.
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace motor::fast {

inline Affine2D localMatrix(const Transform& t) {
    const Vec3& p = t.localPosition();
    const Vec3& s = t.localScale();
    float cs = 1.f, sn = 0.f;
    if (const float r = t.localRotation(); r != 0.f) {
        const float rad = r * std::numbers::pi_v<float> / 180.f;
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    Affine2D m;
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
    m.tx = p.x;
    m.ty = p.y;
    m.tz = p.z;
    return m;
}

// outer * inner
inline Affine2D compose(const Affine2D& o, const Affine2D& in) {
    Affine2D r;
    r.a = o.a * in.a + o.c * in.b;
    r.b = o.b * in.a + o.d * in.b;
    r.c = o.a * in.c + o.c * in.d;
    r.d = o.b * in.c + o.d * in.d;
    r.tx = o.a * in.tx + o.c * in.ty + o.tx;
    r.ty = o.b * in.tx + o.d * in.ty + o.ty;
    r.tz = in.tz + o.tz;
    return r;
}

inline Affine2D worldMatrix(const Transform& t) {
    Affine2D m = localMatrix(t);
    for (const GameObject* p = t.gameObject().parent(); p; p = p->parent()) m = compose(localMatrix(p->transform()), m);
    return m;
}

// The world point in the local space of `m` (a zero scale maps every point to the origin side).
inline Vec2 toLocal(const Affine2D& m, Vec2 w) {
    const float det = m.a * m.d - m.b * m.c;
    const float x = w.x - m.tx, y = w.y - m.ty;
    if (det == 0.f) return {x, y};
    const float inv = 1.f / det;
    return {(m.d * x - m.c * y) * inv, (-m.b * x + m.a * y) * inv};
}

inline Vec2 apply(const Affine2D& m, Vec2 p) { return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty}; }

}  // namespace motor::fast
