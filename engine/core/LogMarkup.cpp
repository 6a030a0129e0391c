/*
 * Turns the markup in log lines into terminal escape codes, or strips it, in one pass over the
 * text. renderMarkup copies the text up to each '<', has readTag classify what stands between the
 * brackets, and for a terminal hands the result to a TerminalStyle, which tracks the open colours,
 * bold and italic and appends the codes. That style lives for one call, so no state carries over
 * from one line to the next.
 */
#include "engine/core/LogMarkup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>

#if !defined(__EMSCRIPTEN__)
#include <unistd.h>
#endif

namespace motor {
namespace {

struct Rgb {
    unsigned char r, g, b;
};

struct NamedColour {
    std::string_view name;
    Rgb rgb;
};

// The colour names log lines use, with their usual values.
constexpr std::array<NamedColour, 23> kNamedColours = {
    {{"aqua", {0x00, 0xFF, 0xFF}},    {"black", {0x00, 0x00, 0x00}},     {"blue", {0x00, 0x00, 0xFF}},
     {"brown", {0xA5, 0x2A, 0x2A}},   {"cyan", {0x00, 0xFF, 0xFF}},      {"darkblue", {0x00, 0x00, 0xA0}},
     {"fuchsia", {0xFF, 0x00, 0xFF}}, {"green", {0x00, 0x80, 0x00}},     {"grey", {0x80, 0x80, 0x80}},
     {"gray", {0x80, 0x80, 0x80}},    {"lightblue", {0xAD, 0xD8, 0xE6}}, {"lime", {0x00, 0xFF, 0x00}},
     {"magenta", {0xFF, 0x00, 0xFF}}, {"maroon", {0x80, 0x00, 0x00}},    {"navy", {0x00, 0x00, 0x80}},
     {"olive", {0x80, 0x80, 0x00}},   {"orange", {0xFF, 0xA5, 0x00}},    {"purple", {0x80, 0x00, 0x80}},
     {"red", {0xFF, 0x00, 0x00}},     {"silver", {0xC0, 0xC0, 0xC0}},    {"teal", {0x00, 0x80, 0x80}},
     {"white", {0xFF, 0xFF, 0xFF}},   {"yellow", {0xFF, 0xFF, 0x00}}}};

// Measured from '<' to '>': a color tag with the value #00FFFFFF spans 16. When the '>' is further
// off than this, the '<' is kept as message text.
constexpr std::size_t kLongestTag = 48;   // "<color=...>" with room for a quoted value
constexpr std::size_t kColourDepth = 16;  // deeper nesting keeps the innermost colours it can

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB", "#RRGGBBAA" (the alpha is not shown) or a colour name.
std::optional<Rgb> colourOf(std::string_view value) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == '#') {
        if (value.size() != 7 && value.size() != 9) return std::nullopt;
        std::array<unsigned char, 3> channel{};
        // Channel k has its digits at 1 + 2k and 2 + 2k: in #FFA500 channel 1 reads A5, 10 * 16 +
        // 5 = 165. An alpha pair at 7 and 8 is neither read nor checked.
        for (std::size_t k = 0; k < 3; ++k) {
            const int hi = hexDigit(value[1 + 2 * k]), lo = hexDigit(value[2 + 2 * k]);
            if (hi < 0 || lo < 0) return std::nullopt;
            channel[k] = static_cast<unsigned char>(hi * 16 + lo);
        }
        return Rgb{channel[0], channel[1], channel[2]};
    }
    // Names match exactly, in lower case: "Red" gives no colour.
    for (const NamedColour& named : kNamedColours)
        if (named.name == value) return named.rgb;
    return std::nullopt;
}

enum class TagKind { None, OpenColour, CloseColour, OpenBold, CloseBold, OpenItalic, CloseItalic, Size };

struct Tag {
    TagKind kind = TagKind::None;
    std::optional<Rgb> colour;  // OpenColour: none for a value that names no colour
};

// Matches are exact and case-sensitive. A color= tag with an unknown value still counts as an
// opening one, so its closing tag does not end an outer colour instead.
Tag readTag(std::string_view inside) {
    if (inside.starts_with("color=")) return {TagKind::OpenColour, colourOf(inside.substr(6))};
    if (inside == "/color") return {TagKind::CloseColour, {}};
    if (inside == "b") return {TagKind::OpenBold, {}};
    if (inside == "/b") return {TagKind::CloseBold, {}};
    if (inside == "i") return {TagKind::OpenItalic, {}};
    if (inside == "/i") return {TagKind::CloseItalic, {}};
    if (inside.starts_with("size=") || inside == "/size") return {TagKind::Size, {}};
    return {};
}

// Four characters are enough because the callers pass colour channels, at most 255.
void appendNumber(std::string& out, unsigned value) {
    char digits[4];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void appendColour(std::string& out, const std::optional<Rgb>& colour) {
    if (!colour) {
        out += "\x1b[39m";  // the terminal's own colour
        return;
    }
    out += "\x1b[38;2;";
    appendNumber(out, colour->r);
    out += ';';
    appendNumber(out, colour->g);
    out += ';';
    appendNumber(out, colour->b);
    out += 'm';
}

// What the terminal shows while the line is written: the open colours, bold and italic.
class TerminalStyle {
public:
    void apply(const Tag& tag, std::string& out) {
        switch (tag.kind) {
            case TagKind::OpenColour:
                // The depth counts on past the array, so closing tags still pair up. With 17
                // colours open, the 17th is shown but not stored, and closing it returns to the
                // 16th.
                if (depth_ < kColourDepth) colours_[depth_] = tag.colour;
                ++depth_;
                appendColour(out, tag.colour);
                break;
            case TagKind::CloseColour:
                if (depth_ == 0) break;
                --depth_;
                // With red and then blue open, the first closing tag brings the depth to 1 and
                // shows colours_[0], red; the second brings it to 0 and shows the terminal's own
                // colour.
                appendColour(out, depth_ == 0 ? std::nullopt : colours_[std::min(depth_, kColourDepth) - 1]);
                break;
            case TagKind::OpenBold:
                // Inner bold tags are only counted, so closing one of them does not end the outer
                // bold.
                if (bold_++ == 0) out += "\x1b[1m";
                break;
            case TagKind::CloseBold:
                if (bold_ > 0 && --bold_ == 0) out += "\x1b[22m";
                break;
            case TagKind::OpenItalic:
                if (italic_++ == 0) out += "\x1b[3m";
                break;
            case TagKind::CloseItalic:
                if (italic_ > 0 && --italic_ == 0) out += "\x1b[23m";
                break;
            case TagKind::Size:
            case TagKind::None: break;
        }
    }
    // A line never leaves its colours on the terminal, even when a tag was not closed.
    void finish(std::string& out) const {
        // Written only when something is still open, so a line without markup gets no escape codes
        // at all.
        if (depth_ > 0 || bold_ > 0 || italic_ > 0) out += "\x1b[0m";
    }

private:
    std::array<std::optional<Rgb>, kColourDepth> colours_{};
    std::size_t depth_ = 0;
    int bold_ = 0, italic_ = 0;
};

}  // namespace

void renderMarkup(std::string_view text, MarkupOutput output, std::string& out) {
    TerminalStyle style;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, open - i));
        const std::size_t close = text.find('>', open + 1);
        const Tag tag = close == std::string_view::npos || close - open > kLongestTag
                            ? Tag{}
                            : readTag(text.substr(open + 1, close - open - 1));
        if (tag.kind == TagKind::None) {  // not markup: the '<' is the message's own
            out += '<';
            // Going on right after the '<', not after the '>', lets a real tag further in be
            // found: in "<svg <b>" the second '<' still opens bold.
            i = open + 1;
            continue;
        }
        // Plain output drops the tag here, and both outputs then skip past its '>'.
        if (output == MarkupOutput::Terminal) style.apply(tag, out);
        i = close + 1;
    }
    if (output == MarkupOutput::Terminal) style.finish(out);
}

std::string plainText(std::string_view text) {
    std::string out;
    // Plain output is never longer than its input, so this one reservation is enough.
    out.reserve(text.size());
    renderMarkup(text, MarkupOutput::Plain, out);
    return out;
}

MarkupOutput stderrMarkupOutput() {
#if defined(__EMSCRIPTEN__)
    return MarkupOutput::Plain;  // the browser console shows escape codes as text
#else
    // Being set is what counts: an empty NO_COLOR turns colours off too.
    if (std::getenv("NO_COLOR") != nullptr) return MarkupOutput::Plain;
    if (const char* term = std::getenv("TERM"); term != nullptr && std::string_view(term) == "dumb") return MarkupOutput::Plain;
    return ::isatty(STDERR_FILENO) == 1 ? MarkupOutput::Terminal : MarkupOutput::Plain;
#endif
}

}  // namespace motor
