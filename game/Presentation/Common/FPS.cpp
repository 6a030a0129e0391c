/*
 * Writes both values to the world's Screen once, in awake, and does no work per frame.
 */
#include "Presentation/Common/FPS.h"

#include "engine/core/Registry.h"
#include "engine/world/Screen.h"

void FPS::registerType() { motor::Registry::instance().component<FPS>("FPS"); }

void FPS::awake() {
    motor::Screen& screen = motor::Screen::of(world());
    screen.setVSyncCount(0);
    screen.setTargetFrameRate(kFotogramasPorSegundo);
}
