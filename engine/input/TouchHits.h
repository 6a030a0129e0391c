#pragma once
// What each touch of this frame lands on in the world: one 2D ray test per touch through the
// main camera, made the first time someone asks in a frame and shared by every tap reader
// after it (two hundred tappable objects ask two hundred times; the ray is cast once). The
// answer is a handle, so an object destroyed later in the frame reads as none. The ray test
// honours the interface's cover, as Physics2D::raycast does.
#include <array>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/Input.h"

namespace motor {

class World;

class TouchHits {
public:
    static TouchHits& of(World& world);

    // The object whose collider the touch at that index (as Input counts them) landed on,
    // or null: outside the touches, without a main camera, or under the interface.
    GameObject* objectUnder(int touchIndex);
    // Did a touch that began this frame land on `object`? The touches are asked in order, each
    // ray cast the first time anyone asks for it, as objectUnder does: what a tap reader asks
    // each frame a finger lands.
    bool beganOn(const GameObject& object);

private:
    // This frame's answer for a touch that exists, its ray cast now if nobody asked yet.
    GameObject* hitOf(int touchIndex);
    World* m_world = nullptr;
    const Input* m_input = nullptr;
    std::uint64_t m_frame = ~std::uint64_t{0};  // the frame the answers below are for
    std::array<Ref<GameObject>, Input::kMaxTouches> m_hits{};
    std::array<bool, Input::kMaxTouches> m_asked{};
};

}  // namespace motor
