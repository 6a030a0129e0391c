/*
 * Registers the interface's component types and plugs a world's UiService into its frame phases
 * and its 2D physics.
 */
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"
#include "engine/world/Physics2D.h"

namespace motor {

void registerUiTypes() {
    RectTransform::registerType();
    Canvas::registerType();
    Image::registerType();
    Text::registerType();
    Button::registerType();
    Slider::registerType();
}

void installUiSystems(World& world) {
    UiService& ui = UiService::of(world);
    // One service serves both phases: pointer events go out only in Input, while AfterFrame lays
    // out again if something changed.
    world.addSystem(FramePhase::Input, &ui);
    world.addSystem(FramePhase::AfterFrame, &ui);
    // Touches on the interface never reach the world objects behind it.
    Physics2D::of(world).setScreenCover(&ui);
}

}  // namespace motor
