#pragma once
// One change of a finger (or of the mouse acting as the one finger), as the window backend
// hands it to the engine's input. Positions are screen pixels, origin at the lower left, y up.
#include <cstdint>

#include "engine/core/Math.h"

namespace motor {

enum class PointerPhase : std::uint8_t { Began, Moved, Ended, Canceled };

struct PointerEvent {
    std::int64_t id = 0;  // stable while the finger is down; the mouse has kMouseId
    PointerPhase phase = PointerPhase::Began;
    Vec2 position{};
    bool fromMouse = false;
    static constexpr std::int64_t kMouseId = -1;
};

}  // namespace motor
