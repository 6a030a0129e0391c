#pragma once
// The level flow's program-wide pause flag. The pause menu sets it together with a time scale
// of 0; the kitchen's tap input reads it and ignores taps while it is set.
//
// Only the flag lives here for now: the level flow's component grows around it.
namespace Presentation {

class GameManager {
public:
    static inline bool IsPaused = false;  // false when the program starts
};

}  // namespace Presentation
