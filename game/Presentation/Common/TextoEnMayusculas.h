#pragma once
// Upper case for the Spanish texts the game shows: "Sartén rápida" -> "SARTÉN RÁPIDA". A
// byte-wise upper case would leave the accented letters in lower case (or break their UTF-8
// bytes), so the letters of Latin-1 and Latin Extended-A are mapped as letters. Anything else
// (digits, signs, other scripts, bytes that are not UTF-8) is kept as it is.
#include <string>
#include <string_view>

namespace Presentation::Common {

std::string TextoEnMayusculas(std::string_view texto);

}  // namespace Presentation::Common
