#pragma once
// The table station's part of start-up: the table, the served dish, the glass rack.
namespace Presentation {

void registerMesaTypes();

}  // namespace Presentation
