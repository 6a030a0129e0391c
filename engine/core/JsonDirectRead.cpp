#include "engine/core/JsonDirectRead.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace motor {
namespace {
using Json = nlohmann::json;

// The bytes that end a plain run inside a string: its closing quote, an escape, a control byte
// (refused in a string) and the first byte of a multi-byte UTF-8 character (checked).
constexpr std::array<bool, 256> kEndsPlainRun = [] {
    std::array<bool, 256> ends{};
    for (int c = 0; c < 256; ++c) ends[static_cast<std::size_t>(c)] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
    return ends;
}();

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A finite double from a number already checked against JSON's grammar, rounded as strtod
// rounds it. False when it lies outside double's range (or the platform cannot say).
bool toDouble(std::string_view text, double& out) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
#else
    char buffer[64];
    if (text.size() >= sizeof buffer) return false;
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    char* end = nullptr;
    errno = 0;
    out = std::strtod(buffer, &end);
    return errno == 0 && end == buffer + text.size();
#endif
}

class DirectReader {
public:
    DirectReader(std::string_view text, int depthLimit)
        : m_at(text.data()), m_end(text.data() + text.size()), m_limit(depthLimit) {}

    bool document(Json& out) {
        skipSpace();
        if (!value(out, 0)) return false;
        skipSpace();
        return m_at == m_end;
    }

private:
    void skipSpace() {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t')) ++m_at;
    }
    bool take(char c) {
        if (m_at == m_end || *m_at != c) return false;
        ++m_at;
        return true;
    }
    bool word(std::string_view w) {
        if (static_cast<std::size_t>(m_end - m_at) < w.size() || std::memcmp(m_at, w.data(), w.size()) != 0) return false;
        m_at += w.size();
        return true;
    }

    // `depth` counts the containers around the value, as the general reader's limit does.
    bool value(Json& out, int depth) {
        if (m_at == m_end) return false;
        switch (*m_at) {
            case '{': return object(out, depth);
            case '[': return array(out, depth);
            case '"': out = std::string(); return string(*out.get_ptr<std::string*>());
            case 't': return literal("true", Json(true), out);
            case 'f': return literal("false", Json(false), out);
            case 'n': return literal("null", Json(nullptr), out);
            default: return number(out);
        }
    }

    bool literal(std::string_view w, Json meaning, Json& out) {
        if (!word(w)) return false;
        out = std::move(meaning);
        return true;
    }

    bool object(Json& out, int depth) {
        if (depth >= m_limit) return false;
        ++m_at;
        out = Json::object();
        Json::object_t& members = *out.get_ptr<Json::object_t*>();
        skipSpace();
        if (take('}')) return true;
        std::string key;
        for (;;) {
            if (m_at == m_end || *m_at != '"') return false;
            key.clear();
            if (!string(key)) return false;
            skipSpace();
            if (!take(':')) return false;
            skipSpace();
            // A key given twice keeps its last value, as with the general reader.
            if (!value(members[key], depth + 1)) return false;
            skipSpace();
            if (take('}')) return true;
            if (!take(',')) return false;
            skipSpace();
        }
    }

    bool array(Json& out, int depth) {
        if (depth >= m_limit) return false;
        ++m_at;
        out = Json::array();
        Json::array_t& items = *out.get_ptr<Json::array_t*>();
        skipSpace();
        if (take(']')) return true;
        for (;;) {
            if (!value(items.emplace_back(), depth + 1)) return false;
            skipSpace();
            if (take(']')) return true;
            if (!take(',')) return false;
            skipSpace();
        }
    }

    bool string(std::string& out) {
        ++m_at;  // the opening quote
        for (;;) {
            const char* run = m_at;
            while (m_at < m_end && !kEndsPlainRun[static_cast<unsigned char>(*m_at)]) ++m_at;
            out.append(run, m_at);
            if (m_at == m_end) return false;
            const auto c = static_cast<unsigned char>(*m_at);
            if (c == '"') {
                ++m_at;
                return true;
            }
            if (c == '\\') {
                if (!escape(out)) return false;
            } else if (c < 0x20 || !utf8(out)) {
                return false;
            }
        }
    }

    // The one-letter escapes; \u (and anything else) is left to the general reader.
    bool escape(std::string& out) {
        if (m_end - m_at < 2) return false;
        char plain = 0;
        switch (m_at[1]) {
            case '"': plain = '"'; break;
            case '\\': plain = '\\'; break;
            case '/': plain = '/'; break;
            case 'b': plain = '\b'; break;
            case 'f': plain = '\f'; break;
            case 'n': plain = '\n'; break;
            case 'r': plain = '\r'; break;
            case 't': plain = '\t'; break;
            default: return false;
        }
        out.push_back(plain);
        m_at += 2;
        return true;
    }

    // One character of two to four bytes, well formed as Unicode asks: no overlong form, no
    // surrogate, nothing past U+10FFFF.
    bool utf8(std::string& out) {
        const auto* p = reinterpret_cast<const unsigned char*>(m_at);
        unsigned char low = 0x80, high = 0xBF;  // the second byte's range
        std::ptrdiff_t length = 0;
        if (p[0] >= 0xC2 && p[0] <= 0xDF) {
            length = 2;
        } else if (p[0] >= 0xE0 && p[0] <= 0xEF) {
            length = 3;
            if (p[0] == 0xE0) low = 0xA0;
            if (p[0] == 0xED) high = 0x9F;
        } else if (p[0] >= 0xF0 && p[0] <= 0xF4) {
            length = 4;
            if (p[0] == 0xF0) low = 0x90;
            if (p[0] == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (m_end - m_at < length || p[1] < low || p[1] > high) return false;
        for (std::ptrdiff_t i = 2; i < length; ++i)
            if (p[i] < 0x80 || p[i] > 0xBF) return false;
        out.append(m_at, static_cast<std::size_t>(length));
        m_at += length;
        return true;
    }

    bool digits() {
        const char* start = m_at;
        while (m_at < m_end && isDigit(*m_at)) ++m_at;
        return m_at != start;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?: an integer without a sign is unsigned, with
    // one signed, anything with a fraction or exponent a double, as the general reader has them.
    bool number(Json& out) {
        const char* start = m_at;
        const bool negative = take('-');
        if (m_at == m_end) return false;
        if (*m_at == '0')
            ++m_at;
        else if (!(*m_at >= '1' && *m_at <= '9') || !digits())
            return false;
        bool integral = true;
        if (take('.')) {
            integral = false;
            if (!digits()) return false;
        }
        if (m_at < m_end && (*m_at == 'e' || *m_at == 'E')) {
            integral = false;
            ++m_at;
            if (m_at < m_end && (*m_at == '+' || *m_at == '-')) ++m_at;
            if (!digits()) return false;
        }
        const std::string_view text(start, static_cast<std::size_t>(m_at - start));
        if (!integral) {
            double d = 0.0;
            if (!toDouble(text, d)) return false;
            out = Json::number_float_t{d};
            return true;
        }
        const std::string_view magnitude = text.substr(negative ? 1 : 0);
        if (magnitude.size() > 18) return false;  // past 18 digits the general reader decides the type
        std::uint64_t v = 0;
        for (const char c : magnitude) v = v * 10 + static_cast<std::uint64_t>(c - '0');
        if (negative)
            out = Json::number_integer_t{-static_cast<std::int64_t>(v)};
        else
            out = Json::number_unsigned_t{v};
        return true;
    }

    const char* m_at;
    const char* m_end;
    int m_limit;
};

}  // namespace

bool readJsonDirectly(std::string_view text, Json& out, int depthLimit) {
    if (text.empty()) return false;
    return DirectReader(text, depthLimit).document(out);
}

}  // namespace motor
