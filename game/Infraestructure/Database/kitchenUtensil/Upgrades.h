#pragma once
// The six upgrades. Their names are the keys of the saved Upgrade records and their values
// index the multiplier list and the shop rows, so both are part of the save format.
#include <array>
#include <string_view>

namespace Infraestructure::Database {

enum class Upgrades : int {
    CookingTimeSarten = 0,  // pan cooking time
    CookingTimeOlla = 1,    // pot cooking time
    ServeSpeedVaso = 2,     // juice pouring speed
    WaitTime = 3,           // customer waiting time
    BurningTime = 4,        // time before a cooked dish burns
    MoneyMultiplier = 5,    // money per point
};

// In ascending value order.
inline constexpr std::array<Upgrades, 6> kTodasLasMejoras = {
    Upgrades::CookingTimeSarten, Upgrades::CookingTimeOlla, Upgrades::ServeSpeedVaso,
    Upgrades::WaitTime,          Upgrades::BurningTime,     Upgrades::MoneyMultiplier,
};

constexpr std::string_view NombreDe(Upgrades upgrade) {
    switch (upgrade) {
        case Upgrades::CookingTimeSarten: return "CookingTimeSarten";
        case Upgrades::CookingTimeOlla: return "CookingTimeOlla";
        case Upgrades::ServeSpeedVaso: return "ServeSpeedVaso";
        case Upgrades::WaitTime: return "WaitTime";
        case Upgrades::BurningTime: return "BurningTime";
        case Upgrades::MoneyMultiplier: return "MoneyMultiplier";
    }
    return "";
}

}  // namespace Infraestructure::Database
