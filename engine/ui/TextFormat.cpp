#include "engine/ui/TextFormat.h"

namespace motor {

std::string formatCurrency(long long amount) {
    // Work on the magnitude as unsigned, so the most negative value has one too.
    const bool negative = amount < 0;
    unsigned long long v = negative ? 0ull - static_cast<unsigned long long>(amount) : static_cast<unsigned long long>(amount);
    std::string digits = std::to_string(v);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return out;
}

}  // namespace motor
