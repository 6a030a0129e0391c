// Reads a picture's size from its header, without decoding it: the SVG root's width and
// height (or its viewBox), or the PNG IHDR chunk.
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>

#include "engine/core/Platform.h"
#include "engine/world/Sprite.h"

namespace motor {
namespace {

// "64", "64px", "48pt", "10mm": pixels at 96 per inch. False for percentages and junk.
bool parseSvgLength(const std::string& text, float& out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const float v = std::strtof(begin, &end);
    if (end == begin) return false;
    std::string unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
    float factor = 0.f;
    if (unit.empty() || unit == "px") factor = 1.f;
    else if (unit == "pt") factor = 96.f / 72.f;
    else if (unit == "pc") factor = 16.f;
    else if (unit == "mm") factor = 96.f / 25.4f;
    else if (unit == "cm") factor = 96.f / 2.54f;
    else if (unit == "in") factor = 96.f;
    if (factor == 0.f || !(v > 0.f) || !std::isfinite(v)) return false;
    out = v * factor;
    return true;
}

// The attributes of the first <svg ...> tag, as name -> value.
bool svgRootAttributes(const std::string& text, std::vector<std::pair<std::string, std::string>>& attrs) {
    std::size_t pos = 0;
    for (;;) {
        pos = text.find('<', pos);
        if (pos == std::string::npos) return false;
        if (text.compare(pos, 4, "<!--") == 0) {
            pos = text.find("-->", pos);
            if (pos == std::string::npos) return false;
            continue;
        }
        if (text.compare(pos, 4, "<svg") == 0 && pos + 4 < text.size() &&
            (std::isspace(static_cast<unsigned char>(text[pos + 4])) || text[pos + 4] == '>' || text[pos + 4] == '/'))
            break;
        ++pos;
    }
    std::size_t i = pos + 4;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size() || text[i] == '>' || text[i] == '/') return true;
        const std::size_t nameStart = i;
        while (i < text.size() && text[i] != '=' && !std::isspace(static_cast<unsigned char>(text[i])) && text[i] != '>')
            ++i;
        std::string name = text.substr(nameStart, i - nameStart);
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size() || text[i] != '=') {
            attrs.emplace_back(std::move(name), "");
            continue;
        }
        ++i;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return false;
        const char quote = text[i++];
        const std::size_t close = text.find(quote, i);
        if (close == std::string::npos) return false;
        attrs.emplace_back(std::move(name), text.substr(i, close - i));
        i = close + 1;
    }
    return false;
}

}  // namespace

bool readSvgSize(const std::string& text, Vec2& size, std::string& reason) {
    std::vector<std::pair<std::string, std::string>> attrs;
    if (!svgRootAttributes(text, attrs)) {
        reason = "no <svg> root element";
        return false;
    }
    std::string width, height, viewBox;
    for (const auto& [name, value] : attrs) {
        if (name == "width") width = value;
        else if (name == "height") height = value;
        else if (name == "viewBox") viewBox = value;
    }
    float w = 0.f, h = 0.f;
    if (parseSvgLength(width, w) && parseSvgLength(height, h)) {
        size = {w, h};
        return true;
    }
    if (!viewBox.empty()) {
        for (char& c : viewBox)
            if (c == ',') c = ' ';
        float v[4];
        const char* p = viewBox.c_str();
        int n = 0;
        for (; n < 4; ++n) {
            char* end = nullptr;
            v[n] = std::strtof(p, &end);
            if (end == p) break;
            p = end;
        }
        if (n == 4 && v[2] > 0.f && v[3] > 0.f && std::isfinite(v[2]) && std::isfinite(v[3])) {
            size = {v[2], v[3]};
            return true;
        }
    }
    reason = "the <svg> root has no usable width and height or viewBox";
    return false;
}

bool readPictureSize(const std::filesystem::path& file, Vec2& size, std::string& reason) {
    std::string ext = file.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".png") {
        std::ifstream in(file, std::ios::binary);
        std::array<unsigned char, 24> head{};
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) {
            reason = "too short for a PNG header";
            return false;
        }
        static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
        if (!std::equal(std::begin(kSignature), std::end(kSignature), head.begin()) || head[12] != 'I' ||
            head[13] != 'H' || head[14] != 'D' || head[15] != 'R') {
            reason = "not a PNG file";
            return false;
        }
        const auto be32 = [&](std::size_t at) {
            return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
                   (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
        };
        const std::uint32_t w = be32(16), h = be32(20);
        if (w == 0 || h == 0 || w > 16384 || h > 16384) {
            reason = "a PNG of " + std::to_string(w) + "x" + std::to_string(h) + " pixels";
            return false;
        }
        size = {static_cast<float>(w), static_cast<float>(h)};
        return true;
    }
    std::string text;
    if (!readTextFile(file, text)) {
        reason = "cannot open the file";
        return false;
    }
    // The root tag sits in the first few kilobytes; a huge file is not searched to its end.
    return readSvgSize(text, size, reason);
}

}  // namespace motor
