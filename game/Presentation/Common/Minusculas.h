#pragma once
// Text in lower case, ASCII letters only: the region part of level ids and kitchen scene names
// ("Centro_Oriente" gives "centro_oriente"), which is all the game lowers.
#include <cctype>
#include <string>
#include <string_view>

namespace Presentation::Common {

inline std::string EnMinusculas(std::string_view texto) {
    std::string out(texto);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace Presentation::Common
