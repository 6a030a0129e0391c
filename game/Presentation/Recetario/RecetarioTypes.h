/*
 * Declares the single call that registers the recipe book's component.
 */
#pragma once

namespace Presentation::Recetario {

void registerRecetarioTypes();

}  // namespace Presentation::Recetario
