#pragma once
// The chiva: the bus that stands on a level spot of a region's view. Sent to another spot it
// drives there spot by spot along the road, moveDuration seconds of game time per step,
// bouncing a little, turned along each step and mirrored while it drives left, with its smoke
// and engine sound; on arrival it shows the level start menu and hides the view's close button.
// A new request while driving starts from the last spot reached.
//
// The smoke is a world-space particle effect: while the bus drives it is kept under the bus's
// exhaust (the bus is an interface element, placed in screen pixels).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/world/Geometry.h"

namespace motor {
class AudioSource;
class Image;
class ParticleSystem;
class RectTransform;
}  // namespace motor

namespace Presentation {

class MovimientoChiva : public motor::Component {
public:
    static void registerType();

    std::vector<motor::Ref<motor::RectTransform>> screenPositionTransforms;  // the spots, level 1 first
    motor::Ref<motor::GameObject> startLevelMenu;
    motor::Ref<motor::GameObject> startLevelMenuBg;
    motor::Ref<motor::GameObject> closemapbutton;
    float moveDuration = 3.f;
    motor::Ref<motor::ParticleSystem> smokeParticles;  // optional
    motor::Ref<motor::AudioSource> moveAudioSource;    // optional
    // Where the smoke leaves the bus, in the bus's own unscaled pixels from its pivot.
    motor::Vec2 escape{-70.f, -20.f};

    void awake() override;

    void MoveToPosition(int targetIndex);

    int currentPositionIndex = 0;
    const std::vector<motor::Vec2>& ScreenPositions() const { return screenPositions; }
    bool Andando() const { return andando_; }

private:
    motor::Sequence Andar(int targetIndex);
    void Llegar();
    void MostrarMenu();
    void SeguirHumo();

    std::vector<motor::Vec2> screenPositions;
    motor::Ref<motor::Image> carImage;
    motor::Ref<motor::RectTransform> rectTransform;
    motor::SequenceHandle caminata_{};
    bool andando_ = false;
};

}  // namespace Presentation
