// Must not compile: the engine knows nothing of the game.
#include "Domain/Ingrediente/IngredienteEntity.h"
