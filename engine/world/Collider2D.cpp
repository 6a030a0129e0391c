/*
 * Tests points and rays against boxes, circles and polygons, and computes their world bounds. The
 * base class takes the query into local space through the inverse of the object's matrix and
 * leaves the exact test to containsLocal and raycastLocal. Circles override both queries and work
 * in world space instead, because their radius does not follow a non-uniform scale. Enabling a
 * collider lists it with the world's Physics2D, and disabling takes it out.
 */
#include "engine/world/Collider2D.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/world/Physics2D.h"
#include "engine/world/TransformMath.h"

namespace motor {
namespace {
// Directions turn and scale but do not shift, so the translation is left out.
Vec2 applyLinear(const Affine2D& m, Vec2 v) { return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y}; }
Vec2 apply2(const Affine2D& m, Vec2 p) { return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty}; }

// Ray (origin o, direction d, t in [0, maxT]) against the segment a-b: the t where they cross.
bool raySegment(Vec2 o, Vec2 d, Vec2 a, Vec2 b, float& t) {
    // Solves o + t * d = a + u * e; the cross product with e removes u, and the one with d removes
    // t. From (0, 0) along (1, 0) against (2, -1)-(2, 1): denom is 2, t = 4 / 2 = 2 and u = 1 / 2,
    // halfway up the segment.
    const Vec2 e = b - a;
    const float denom = cross(d, e);
    if (std::abs(denom) < 1e-12f) return false;  // parallel
    const Vec2 ao = a - o;
    const float tr = cross(ao, e) / denom;
    const float u = cross(ao, d) / denom;
    if (tr < 0.f || u < 0.f || u > 1.f) return false;
    t = tr;
    return true;
}

// The absolute matrix terms add up how far each local half axis reaches along world x and y, which
// saves moving four corners. A 1 x 1 box turned 45 degrees gets half sizes of 0.707.
Bounds boundsOfLocalBox(const Affine2D& m, Vec2 lo, Vec2 hi) {
    const Vec2 c = (lo + hi) * 0.5f, e = (hi - lo) * 0.5f;
    const Vec2 wc = apply2(m, c);
    return {{wc.x, wc.y, m.tz}, {std::abs(m.a) * e.x + std::abs(m.c) * e.y, std::abs(m.b) * e.x + std::abs(m.d) * e.y, 0.f}};
}
}  // namespace

// ---------------------------------------------------------------- base

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
    return containsLocal(fast::toLocal(fast::worldMatrix(transform()), worldPoint));
}

bool Collider2D::raycast(Vec2 origin, Vec2 direction, float maxDistance, float& distance) const {
    // An affine map keeps the ray's parameter: t along the local ray is the world distance.
    const Affine2D inv = transform().worldMatrix().inverse();
    const Vec2 o = apply2(inv, origin);
    // The local direction must not be normalized: at scale 2 it is 0.5 long, so a hit 2 local
    // units away has t = 4, the world distance.
    const Vec2 d = applyLinear(inv, direction);
    // Inside is settled first, since a polygon's raycastLocal only finds edge crossings and would
    // report the way out.
    if (containsLocal(o)) {
        distance = 0.f;
        return true;
    }
    float t = 0.f;
    if (!raycastLocal(o, d, maxDistance, t) || t > maxDistance) return false;
    distance = t;
    return true;
}

void Collider2D::onEnable() { Physics2D::of(world()).add(*this); }
void Collider2D::onDisable() { Physics2D::of(world()).remove(*this); }

// ---------------------------------------------------------------- box

void BoxCollider2D::registerType() {
    Registry::instance()
        .component<BoxCollider2D>("BoxCollider2D")
        .field("size", &BoxCollider2D::m_size, Range{0, 100000})
        .field("offset", &BoxCollider2D::m_offset);
}

bool BoxCollider2D::containsLocal(Vec2 p) const {
    // A hair of slack: a point on the edge of a turned box stays on it despite rounding.
    constexpr float kSlack = 1e-5f;
    // The absolute values below let a negative size stand for the same box as a positive one.
    const Vec2 h = m_size * 0.5f;
    return std::abs(p.x - m_offset.x) <= std::abs(h.x) + kSlack && std::abs(p.y - m_offset.y) <= std::abs(h.y) + kSlack;
}

bool BoxCollider2D::raycastLocal(Vec2 o, Vec2 d, float maxT, float& t) const {
    // Slabs: the ray enters the box where it has entered both the x and the y band.
    const Vec2 h{std::abs(m_size.x) * 0.5f, std::abs(m_size.y) * 0.5f};
    const Vec2 lo = m_offset - h, hi = m_offset + h;
    // Starting from [0, maxT] rules out boxes behind the origin or beyond reach. For a 2 x 2 box
    // at (0, 0) and a ray from (-3, 0.5) along +x, the x band narrows this to [2, 4] and the hit
    // is at t = 2.
    float t0 = 0.f, t1 = maxT;
    const float os[2] = {o.x, o.y}, ds[2] = {d.x, d.y}, los[2] = {lo.x, lo.y}, his[2] = {hi.x, hi.y};
    for (int i = 0; i < 2; ++i) {
        // A ray parallel to this band never crosses its sides, so it is either within the band all
        // along or misses; dividing would blow up.
        if (std::abs(ds[i]) < 1e-12f) {
            if (os[i] < los[i] || os[i] > his[i]) return false;
            continue;
        }
        float a = (los[i] - os[i]) / ds[i], b = (his[i] - os[i]) / ds[i];
        // Moving towards negative values meets the high side first.
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    t = t0;
    return true;
}

Bounds BoxCollider2D::bounds() const {
    const Vec2 h{std::abs(m_size.x) * 0.5f, std::abs(m_size.y) * 0.5f};
    return boundsOfLocalBox(transform().worldMatrix(), m_offset - h, m_offset + h);
}

// ---------------------------------------------------------------- circle

void CircleCollider2D::registerType() {
    Registry::instance()
        .component<CircleCollider2D>("CircleCollider2D")
        .field("radius", &CircleCollider2D::m_radius, Range{0, 100000})
        .field("offset", &CircleCollider2D::m_offset);
}

namespace {
// The matrix columns' lengths are the scales of the local x and y axes. With scales 2 and 3, a
// radius of 0.5 becomes 1.5.
float radiusUnder(const Affine2D& m, float radius) {
    const float sx2 = m.a * m.a + m.b * m.b, sy2 = m.c * m.c + m.d * m.d;
    return std::abs(radius) * std::sqrt(std::max(sx2, sy2));
}
}  // namespace

Vec2 CircleCollider2D::worldCenter() const { return fast::apply(fast::worldMatrix(transform()), m_offset); }

float CircleCollider2D::worldRadius() const { return radiusUnder(fast::worldMatrix(transform()), m_radius); }

bool CircleCollider2D::overlapPoint(Vec2 p) const {
    const Affine2D m = fast::worldMatrix(transform());
    const Vec2 d = p - fast::apply(m, m_offset);
    const float r = radiusUnder(m, m_radius);
    return dot(d, d) <= r * r;
}

// Puts the ray into the circle's equation, giving a * t^2 + 2 * b * t + cc = 0. From (-5, 0) along
// +x towards a unit circle at (0, 0): cc = 24, b = -5, a = 1, disc = 1, so t = 5 - 1 = 4.
bool CircleCollider2D::raycast(Vec2 origin, Vec2 direction, float maxDistance, float& distance) const {
    const Vec2 c = worldCenter();
    const float r = worldRadius();
    const Vec2 oc = origin - c;
    const float cc = dot(oc, oc) - r * r;
    // Zero or less means the origin is inside or on the edge.
    if (cc <= 0.f) {
        distance = 0.f;
        return true;
    }
    const float b = dot(oc, direction);
    const float a = dot(direction, direction);
    if (a < 1e-12f || b >= 0.f) return false;  // pointing away (or no direction) from outside
    const float disc = b * b - a * cc;
    if (disc < 0.f) return false;
    // The smaller root is where the ray enters; the larger one is where it leaves.
    const float t = (-b - std::sqrt(disc)) / a;
    if (t > maxDistance) return false;
    distance = t;
    return true;
}

bool CircleCollider2D::containsLocal(Vec2 local) const {
    const Vec2 d = local - m_offset;
    return dot(d, d) <= m_radius * m_radius;
}

bool CircleCollider2D::raycastLocal(Vec2, Vec2, float, float&) const { return false; }  // done in world space

Bounds CircleCollider2D::bounds() const {
    const Vec2 c = worldCenter();
    const float r = worldRadius();
    return {{c.x, c.y, transform().position().z}, {r, r, 0.f}};
}

// ---------------------------------------------------------------- polygon

bool FieldCodec<PolygonPoints>::read(const Json& j, PolygonPoints& out, LoadContext& ctx, const std::string& path) {
    // Read into a local first, so a failed load leaves the outline in out untouched.
    std::vector<Vec2> points;
    if (!FieldCodec<std::vector<Vec2>>::read(j, points, ctx, path)) return false;
    if (points.size() < 3) {
        ctx.error(path, "expected a polygon of at least three points [x, y], got " + std::to_string(points.size()));
        return false;
    }
    out.points = std::move(points);
    return true;
}

void PolygonCollider2D::registerType() {
    Registry::instance()
        .component<PolygonCollider2D>("PolygonCollider2D")
        .field("points", &PolygonCollider2D::m_points, Required)
        .field("offset", &PolygonCollider2D::m_offset);
}

bool PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    if (points.size() < 3) {
        Log::error("PolygonCollider2D on '" + name() + "': a polygon needs at least three points, got " +
                   std::to_string(points.size()) + "; the outline is unchanged");
        return false;
    }
    m_points.points = std::move(points);
    // containsLocal rejects points by this box before looking at the edges, so a stale one would
    // hide parts of the new outline.
    refreshLocalBox();
    return true;
}

// Needs at least one point. The box leaves m_offset out, as containsLocal subtracts it from the
// point, so setOffset needs no refresh.
void PolygonCollider2D::refreshLocalBox() {
    const auto& pts = m_points.points;
    Vec2 lo = pts.front(), hi = pts.front();
    for (const Vec2& p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // A hair wider, so points on an edge pass to the exact test.
    m_localBox = Rect::fromMinMax(lo - Vec2{1e-5f, 1e-5f}, hi + Vec2{1e-5f, 1e-5f});
}

// The registered points field is bound to m_points directly and bypasses setPoints, so the box is
// rebuilt here.
void PolygonCollider2D::awake() { refreshLocalBox(); }

bool PolygonCollider2D::containsLocal(Vec2 p) const {
    // Crossing test; a point on an edge counts as inside.
    const auto& pts = m_points.points;
    const Vec2 q = p - m_offset;
    if (!m_localBox.contains(q)) return false;  // most points are far away
    bool inside = false;
    // j trails i by one and starts at the last point, which brings in the closing edge.
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vec2 a = pts[i], b = pts[j];
        const Vec2 e = b - a, aq = q - a;
        // The cross product grows with the edge's length, so the tolerance does too. The dot
        // product is zero or less only when q lies between a and b, not further along their line.
        if (std::abs(cross(e, aq)) <= 1e-6f * (std::abs(e.x) + std::abs(e.y)) && dot(aq, q - b) <= 0.f) return true;
        // Counts edges crossed to the right of q; an odd count means inside. Treating only one end
        // as inclusive counts a shared corner once and skips level edges, so the division never
        // meets b.y == a.y.
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool PolygonCollider2D::raycastLocal(Vec2 o, Vec2 d, float maxT, float& t) const {
    const auto& pts = m_points.points;
    const Vec2 q = o - m_offset;
    // A concave outline can be crossed several times, so every edge is tried and the nearest
    // crossing kept.
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        float ti = 0.f;
        if (raySegment(q, d, pts[j], pts[i], ti) && ti < best) best = ti;
    }
    if (best == std::numeric_limits<float>::infinity() || !(best <= maxT)) return false;
    t = best;
    return true;
}

// Moves each point rather than the local box, so the result stays tight when the object is turned.
// The offset is added before the matrix and so turns and scales with the shape.
Bounds PolygonCollider2D::bounds() const {
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    const Affine2D m = transform().worldMatrix();
    for (const Vec2& p : m_points.points) {
        const Vec2 w = apply2(m, p + m_offset);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    const Vec2 c = (lo + hi) * 0.5f, e = (hi - lo) * 0.5f;
    return {{c.x, c.y, m.tz}, {e.x, e.y, 0.f}};
}

}  // namespace motor
