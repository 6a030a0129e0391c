#pragma once
// A tap on the object's own 2D collider. Without `canDoubleTap` every tap reaches `onTap` at
// once; with it a first tap reaches `onTap` one frame later and every further tap within
// `doubleTapThreshold` of that first tap reaches `onDoubleTap` (the first tap's time stays the
// reference for the whole series). `onTapSqueeze(obj)` gives an object a short squeeze: it
// grows by a tenth and turns grey, then shrinks back to its own scale and colour.
//
// Every touch in its began phase counts, each on its own, seen through the main camera and the
// 2D ray test: an interface element over the point, or another collider on top, takes the tap.
// Two fingers landing on the same object in one frame make one tap (never a double tap that
// would throw a dish away). While the game is paused no tap is taken.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Notification.h"

namespace motor {
class TouchHits;
}  // namespace motor

namespace Presentation {

class tappableObject : public motor::Component {
public:
    bool canDoubleTap = false;
    motor::Notification<> onTap;
    motor::Notification<> onDoubleTap;
    float lastTapTime = 0.f;  // game seconds of the last first tap
    float doubleTapThreshold = 0.5f;
    bool isWaitingForSecondTap = false;
    bool isTouching = false;  // a squeeze runs

    // Starts a squeeze on `obj`; dropped while another squeeze of this component runs.
    void onTapSqueeze(motor::Ref<motor::GameObject> obj);

    void update() override;
    void onDisable() override;
    // Its update only looks at touches that began: the frame loop calls it in those frames only.
    static constexpr bool kUpdatesOnlyWhenATouchBegins = true;

    // Far below one frame: elapsed times that equal the threshold count as equal even after
    // the game time went through 32-bit floats.
    static constexpr float kTimeTolerance = 1e-4f;

private:
    // Did a touch begin on this object's own collider this frame? (Asked once one began.)
    bool tappedThisFrame();
    void takeTap();
    motor::Sequence WaitForDoubleTap();
    motor::Sequence Squeeze(motor::Ref<motor::GameObject> obj);
    void restoreSqueezed();

    // What the running squeeze must give back if it is cut short (the component hidden).
    motor::Ref<motor::GameObject> m_squeezed;
    motor::Vec3 m_squeezeScale{};
    motor::Color m_squeezeColor{};
    bool m_squeezeHasColor = false;
    // The world's touch hits, found once. A service lives as long as its world, and the
    // component never leaves it.
    motor::TouchHits* m_hits = nullptr;
};

}  // namespace Presentation
