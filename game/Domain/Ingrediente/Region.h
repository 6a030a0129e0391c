#pragma once
// The map's regions. Their names, underscores included, also spell the region part of level
// ids ("Eje_Cafetero-3") and of kitchen scene names, so the spelling is part of the save format.
#include <array>
#include <optional>
#include <string_view>

namespace Domain {

enum class Region : int {
    Caribe = 0,
    Amazonas = 1,
    Pacifico = 2,
    Eje_Cafetero = 3,
    Centro_Oriente = 4,
    Orinoquia = 5,
};

inline constexpr std::array<Region, 6> kTodasLasRegiones = {
    Region::Caribe, Region::Amazonas, Region::Pacifico, Region::Eje_Cafetero, Region::Centro_Oriente, Region::Orinoquia,
};

constexpr std::string_view NombreDe(Region region) {
    switch (region) {
        case Region::Caribe: return "Caribe";
        case Region::Amazonas: return "Amazonas";
        case Region::Pacifico: return "Pacifico";
        case Region::Eje_Cafetero: return "Eje_Cafetero";
        case Region::Centro_Oriente: return "Centro_Oriente";
        case Region::Orinoquia: return "Orinoquia";
    }
    return "";
}

// The region spelled exactly as its name; nothing for any other text.
constexpr std::optional<Region> RegionPorNombre(std::string_view nombre) {
    for (Region r : kTodasLasRegiones)
        if (NombreDe(r) == nombre) return r;
    return std::nullopt;
}

}  // namespace Domain
