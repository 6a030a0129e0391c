#pragma once
// A camera looking along +z from its object's position (its rotation is not used: the game's
// cameras never roll). Orthographic (orthographicSize is half the view's height in world
// units) or perspective (fieldOfView is the vertical angle in degrees). The aspect follows
// the screen unless set.
//
// Screen points are pixels from the lower-left corner (see Screen.h); viewport points run
// 0..1 across the view; the z of a screen or viewport point is the distance along +z from
// the camera.
#include <vector>

#include "engine/core/Component.h"
#include "engine/world/Geometry.h"

namespace motor {

class Screen;

class Camera : public Component {
public:
    static void registerType();

    // The first enabled camera marked main, in the order the cameras were enabled; null when none.
    static Camera* main(World& world);

    bool orthographic() const { return m_orthographic; }
    void setOrthographic(bool ortho) { m_orthographic = ortho; }
    float orthographicSize() const { return m_orthographicSize; }
    void setOrthographicSize(float size) { m_orthographicSize = size; }
    float fieldOfView() const { return m_fieldOfView; }
    void setFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float nearClipPlane() const { return m_near; }
    void setNearClipPlane(float d) { m_near = d; }
    float farClipPlane() const { return m_far; }
    void setFarClipPlane(float d) { m_far = d; }
    bool isMain() const { return m_isMain; }
    void setMain(bool isMain) { m_isMain = isMain; }
    const Color& backgroundColor() const { return m_background; }
    void setBackgroundColor(Color c) { m_background = c; }

    // Width over height: the screen's, unless set (resetAspect goes back to the screen's).
    float aspect() const;
    void setAspect(float aspect) { m_aspectOverride = aspect; }
    void resetAspect() { m_aspectOverride = 0.f; }
    // The aspect set with setAspect; 0 while it follows the screen.
    float aspectOverride() const { return m_aspectOverride; }
    Vec2 pixelSize() const;  // the screen it draws to, in pixels

    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 screenToViewportPoint(Vec3 screen) const;
    // From the near plane through the screen point: along +z for an orthographic camera,
    // away from the camera's position for a perspective one.
    Ray screenPointToRay(Vec2 screen) const;
    // The world rectangle an orthographic camera sees (for a perspective camera: at the given depth).
    Rect viewRect(float depth = 0.f) const;

    void onEnable() override;
    void onDisable() override;

private:
    // Half the view's size in world units at a depth along +z.
    Vec2 halfExtentsAt(float depth) const;

    bool m_orthographic = true;
    float m_orthographicSize = 5.f;
    float m_fieldOfView = 60.f;
    float m_near = 0.3f;
    float m_far = 1000.f;
    bool m_isMain = true;
    Color m_background{0.19f, 0.3f, 0.47f, 1.f};
    float m_aspectOverride = 0.f;
    mutable const Screen* m_screen = nullptr;
};

// The enabled cameras of a world, in the order they were enabled.
class CameraList {
public:
    static CameraList& of(World& world);
    const std::vector<Camera*>& cameras() const { return m_cameras; }
    void add(Camera& c);
    void remove(Camera& c);

private:
    std::vector<Camera*> m_cameras;
};

}  // namespace motor
