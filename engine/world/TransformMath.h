#pragma once
// The transform's matrices inlined into the hot loops of hit testing (the ray test walks
// every collider's matrix per query), and the point conversions those loops use.
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace motor::fast {

inline Affine2D localMatrix(const Transform& t) { return t.localMatrix(); }

// outer * inner
inline Affine2D compose(const Affine2D& o, const Affine2D& in) { return o.then(in); }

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
