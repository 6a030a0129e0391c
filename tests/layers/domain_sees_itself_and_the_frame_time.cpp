// Must compile: what the Domain may use. It keeps the checks above honest: they fail for the
// include, not for a broken set-up.
#include "Domain/Ingrediente/IngredienteEntity.h"
#include "engine/core/Time.h"

float frameTimeSeenByTheDomain() { return motor::Time::deltaTime(); }
