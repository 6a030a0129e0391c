/*
 * Converts points between screen pixels, the 0..1 viewport and the world for a camera facing +z.
 * Screen conversions go by way of the viewport, and the viewport ones scale by halfExtentsAt,
 * which is where orthographic and perspective views differ. Enabling a camera puts it in the
 * world's CameraList, which main searches in order.
 */
#include "engine/world/Camera.h"

#include <algorithm>
#include <numbers>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/world/Screen.h"

namespace motor {
namespace {
constexpr float kMinDepth = 1e-6f;  // a point on the camera's own plane maps as if just in front
}

void Camera::registerType() {
    Registry::instance()
        .component<Camera>("Camera")
        .field("orthographic", &Camera::m_orthographic)
        .field("orthographicSize", &Camera::m_orthographicSize, Range{0.01, 100000})
        .field("fieldOfView", &Camera::m_fieldOfView, Range{1, 179, "degrees"})
        .field("nearClipPlane", &Camera::m_near)
        .field("farClipPlane", &Camera::m_far)
        .field("isMain", &Camera::m_isMain)
        .field("backgroundColor", &Camera::m_background);
}

Camera* Camera::main(World& world) {
    for (Camera* c : CameraList::of(world).cameras())
        if (c->m_isMain && c->isActiveAndEnabled()) return c;
    return nullptr;
}

Vec2 Camera::pixelSize() const {
    // Found once: a world's screen lives as long as the world, and the view asks every frame.
    if (!m_screen) m_screen = &Screen::of(world());
    return m_screen->size();
}

float Camera::aspect() const {
    // Zero or less counts as not set, so the screen's proportions apply.
    if (m_aspectOverride > 0.f) return m_aspectOverride;
    const Vec2 px = pixelSize();
    return px.x / px.y;
}

// A perspective view widens with depth: 60 degrees at depth 10 gives a half height of 10 * tan(30)
// = 5.77, and an aspect of 2 makes the half width 11.55. An orthographic view ignores the depth.
Vec2 Camera::halfExtentsAt(float depth) const {
    float halfHeight = m_orthographicSize;
    if (!m_orthographic) {
        const float halfAngle = m_fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.f;
        // The absolute depth keeps points behind the camera from being mirrored, and the floor
        // keeps worldToViewportPoint from dividing by zero.
        halfHeight = std::max(std::abs(depth), kMinDepth) * std::tan(halfAngle);
    }
    return {halfHeight * aspect(), halfHeight};
}

Vec3 Camera::viewportToWorldPoint(Vec3 viewport) const {
    const Vec3 cam = transform().position();
    const Vec2 half = halfExtentsAt(viewport.z);
    // Maps 0..1 to -1..1 around the centre: x = 0.75 lies half of half.x to the right of the
    // camera.
    return {cam.x + (viewport.x * 2.f - 1.f) * half.x, cam.y + (viewport.y * 2.f - 1.f) * half.y, cam.z + viewport.z};
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Vec3 cam = transform().position();
    const Vec3 d = world - cam;
    const Vec2 half = halfExtentsAt(d.z);
    return {(d.x / half.x + 1.f) * 0.5f, (d.y / half.y + 1.f) * 0.5f, d.z};
}

Vec3 Camera::screenToViewportPoint(Vec3 screen) const {
    const Vec2 px = pixelSize();
    return {screen.x / px.x, screen.y / px.y, screen.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec3 v = worldToViewportPoint(world);
    const Vec2 px = pixelSize();
    return {v.x * px.x, v.y * px.y, v.z};
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    const Vec3 origin = screenToWorldPoint({screen.x, screen.y, m_near});
    if (m_orthographic) return {origin, {0.f, 0.f, 1.f}};
    return {origin, normalized(origin - transform().position())};
}

Rect Camera::viewRect(float depth) const {
    const Vec3 cam = transform().position();
    // The depth argument is a world z, so a camera at z = -10 asked for depth 0 measures its view
    // 10 units away.
    const Vec2 half = halfExtentsAt(m_orthographic ? 0.f : depth - cam.z);
    return {cam.x - half.x, cam.y - half.y, half.x * 2.f, half.y * 2.f};
}

void Camera::onEnable() { CameraList::of(world()).add(*this); }
void Camera::onDisable() { CameraList::of(world()).remove(*this); }

CameraList& CameraList::of(World& world) { return world.service<CameraList>(); }

void CameraList::add(Camera& c) {
    // Adding a listed camera again keeps its place.
    if (std::find(m_cameras.begin(), m_cameras.end(), &c) == m_cameras.end()) m_cameras.push_back(&c);
}

void CameraList::remove(Camera& c) { std::erase(m_cameras, &c); }

}  // namespace motor
