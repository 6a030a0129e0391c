#pragma once
// The upgrade shop's part of start-up: its components and the content check of its rows.
namespace Presentation::Tienda {

void registerTiendaTypes();

}  // namespace Presentation::Tienda
