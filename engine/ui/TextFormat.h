#pragma once
// Numbers as the game's labels show them.
#include <string>

namespace motor {

// Money without decimals, thousands grouped by "." and no currency sign: 0 -> "0",
// 1500 -> "1.500", 1234567 -> "1.234.567", -1500 -> "-1.500".
std::string formatCurrency(long long amount);

}  // namespace motor
