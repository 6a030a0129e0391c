#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Physics2D.h"
#include "engine/world/Screen.h"
#include "engine/world/SpriteRenderer.h"

namespace motor {

void registerWorldTypes() {
    SpriteRenderer::registerType();
    Camera::registerType();
    BoxCollider2D::registerType();
    CircleCollider2D::registerType();
    PolygonCollider2D::registerType();
}

void installWorldSystems(World& world) {
    // Services made up front so the backend finds them before the first frame.
    Screen::of(world);
    SpriteDrawList::of(world);
    CameraList::of(world);
    Physics2D::of(world);
}

}  // namespace motor
