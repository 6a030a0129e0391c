// Must compile: Presentation may use every layer below it and the engine.
#include "Application/MesaService.h"
#include "Domain/Ingrediente/IngredienteEntity.h"
#include "Infraestructure/Helpers/Logger/Logger.h"
#include "engine/core/World.h"
