#include "engine/backend/SceneDraw.h"

#include "engine/core/World.h"

namespace motor {

void SceneDrawer::build(World& world, DrawList& list) {
    (void)world;
    list.clear();
}

}  // namespace motor
