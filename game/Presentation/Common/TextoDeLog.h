#pragma once
// How the kitchen writes values into its log lines: numbers in their shortest form (0.75, 1,
// 0.25), booleans as True and False, and "{0}"-style placeholders filled in order.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/compat/Std.h"

namespace Presentation::Common {

inline std::string Numero(float valor) { return motor::compat::shortestText(valor); }

inline std::string Numero(int valor) { return std::to_string(valor); }

inline const char* SiNo(bool valor) { return valor ? "True" : "False"; }

// Replaces {0}, {1}, ... by the given texts; a placeholder without a text stays as written.
inline std::string Formato(std::string_view plantilla, std::initializer_list<std::string_view> valores) {
    std::string out;
    out.reserve(plantilla.size() + 16);
    for (std::size_t i = 0; i < plantilla.size(); ++i) {
        if (plantilla[i] == '{' && i + 2 < plantilla.size() && plantilla[i + 2] == '}' && plantilla[i + 1] >= '0' &&
            plantilla[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(plantilla[i + 1] - '0');
            if (k < valores.size()) {
                out += *(valores.begin() + k);
                i += 2;
                continue;
            }
        }
        out += plantilla[i];
    }
    return out;
}

}  // namespace Presentation::Common
