#pragma once
// The content layer's part of start-up: the kitchen enumerations and the asset types.
namespace Infraestructure {

void registerKitchenEnumerations();
void registerContentTypes();

}  // namespace Infraestructure
