#pragma once
// Stored settings (the small preferences file in the data folder, not the save database).
#include <string>

namespace Presentation::Common {

// Stores the value and writes the preferences file at once. A file that cannot be written is
// never dropped in silence: false, an error in the game log, and `mensaje` holds the words the
// settings panel shows.
bool GuardarPreferencia(const std::string& clave, float valor, std::string& mensaje);

}  // namespace Presentation::Common
