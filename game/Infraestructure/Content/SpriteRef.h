#pragma once
// A picture of the content, referred to by its path under content/ ("sprites/dishes/ajiaco/icono.svg").
// Assets hold their looks through this one alias of the engine's sprite.
#include "engine/world/Sprite.h"

namespace Infraestructure {

using SpriteRef = motor::SpriteRef;

}  // namespace Infraestructure
