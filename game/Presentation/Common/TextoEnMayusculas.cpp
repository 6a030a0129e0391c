#include "Presentation/Common/TextoEnMayusculas.h"

#include <cstdint>

namespace Presentation::Common {

namespace {

// The upper-case letter of a code point, or the code point itself.
char32_t Mayuscula(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // à..þ except ÷ map 0x20 down (á -> Á, ñ -> Ñ, ü -> Ü); ÿ goes to Ÿ; ß has no single capital.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A pairs capital/small at even/odd code points, with two shifted runs;
    // the dotless ı is the one small letter whose capital is plain I.
    if (c == 0x131) return U'I';
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & ~char32_t{1};
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
    return c;
}

void Escribir(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {  // the letters mapped above all fit in three bytes
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool Continuacion(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::string TextoEnMayusculas(std::string_view texto) {
    std::string out;
    out.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const auto b0 = static_cast<unsigned char>(texto[i]);
        // Only one- and two-byte sequences hold letters that change; longer (or broken) ones
        // are copied byte for byte.
        if (b0 < 0x80) {
            out += static_cast<char>(Mayuscula(b0));
            ++i;
        } else if (b0 >= 0xC2 && b0 <= 0xDF && i + 1 < texto.size() && Continuacion(static_cast<unsigned char>(texto[i + 1]))) {
            const char32_t c = (char32_t{b0} & 0x1F) << 6 | (static_cast<unsigned char>(texto[i + 1]) & 0x3F);
            Escribir(Mayuscula(c), out);
            i += 2;
        } else {
            out += texto[i];
            ++i;
        }
    }
    return out;
}

}  // namespace Presentation::Common
