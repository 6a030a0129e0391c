#pragma once
// The stove side of the kitchen joins the registry: the tap inputs, the ingredient and juice
// buttons, the stove station with its dish component, and the cooking clock.
namespace Presentation {

void registerStoveTypes();

}  // namespace Presentation
