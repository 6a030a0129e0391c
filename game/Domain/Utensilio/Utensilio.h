#pragma once
// The utensil an ingredient asset needs on the stove.
#include <string_view>

namespace Domain {

enum class Utensilio : int {
    Sarten = 0,  // pan
    Olla = 1,    // pot
};

constexpr std::string_view NombreDe(Utensilio utensilio) {
    switch (utensilio) {
        case Utensilio::Sarten: return "Sarten";
        case Utensilio::Olla: return "Olla";
    }
    return "";
}

}  // namespace Domain
