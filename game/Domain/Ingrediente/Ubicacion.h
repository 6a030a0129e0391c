#pragma once
// Kitchen locations. Below 2 is a stove: taps and stations test the number.
#include <string_view>

namespace Domain {

enum class Ubicacion : int {
    Estufa1 = 0,
    Estufa2 = 1,
    Mesa1 = 2,
    Mesa2 = 3,
    Vasos1 = 4,
    Vasos2 = 5,
};

constexpr bool EsEstufa(Ubicacion ubicacion) { return static_cast<int>(ubicacion) < 2; }

constexpr std::string_view NombreDe(Ubicacion ubicacion) {
    switch (ubicacion) {
        case Ubicacion::Estufa1: return "Estufa1";
        case Ubicacion::Estufa2: return "Estufa2";
        case Ubicacion::Mesa1: return "Mesa1";
        case Ubicacion::Mesa2: return "Mesa2";
        case Ubicacion::Vasos1: return "Vasos1";
        case Ubicacion::Vasos2: return "Vasos2";
    }
    return "";
}

}  // namespace Domain
