#pragma once

namespace Presentation {

// The customer controller, the seats and the customer figures.
void registerNPCTypes();

}  // namespace Presentation
