#pragma once
// Fires an animation trigger on the animation player of a scene object, for the score's star
// markers, the results panel and the scene transition.
#include <string_view>

namespace motor {
class GameObject;
}

namespace Presentation {

// False when the object has no animation player (the caller then treats it as not fired).
bool DispararTrigger(motor::GameObject& objeto, std::string_view trigger);

}  // namespace Presentation
