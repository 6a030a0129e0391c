#pragma once
// The check every SVG passes before the game measures or rasterises it: a well-formed XML
// document (a file cut short, an unclosed tag or binary garbage is refused), an <svg> root,
// a declared size (width and height, or a viewBox) that is finite, above zero and within the
// limits below, and no more bytes, elements or nesting than a picture of this game needs.
// A picture that fails it is never handed to the rasteriser: one sized 1e9 would ask for
// gigabytes of pixels, one with 400,000 elements stalls the window for seconds.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace motor {

struct SvgLimits {
    std::size_t maxBytes = 2u << 20;  // the largest shipped picture is about 75 KB
    std::size_t maxElements = 10000;  // ... and has fewer than 400 elements
    std::size_t maxDepth = 64;
    float maxSide = 8192.f;       // the declared size, in pixels
    float maxViewBox = 100000.f;  // a viewBox's position and size, in its own units
};

struct SvgCheck {
    bool ok = false;
    // When refused: "FILE: line N: what was found; what was expected" (no "FILE: " when the
    // check was given no file name).
    std::string reason;
    Vec2 size;                 // the declared size in pixels: width and height, else the viewBox's
    std::size_t elements = 0;  // elements read (up to the point of refusal)
    explicit operator bool() const { return ok; }
};

// Checks an SVG document's bytes; `file` names it in the reason ("sprites/a.svg").
SvgCheck checkSvg(std::string_view bytes, std::string_view file, const SvgLimits& limits = {});

// Reads and checks an SVG file; a file past the byte limit is refused before it is read.
// `text` receives the bytes when the check passes (to hand on to the rasteriser).
SvgCheck checkSvgFile(const std::filesystem::path& path, std::string_view file, std::string* text = nullptr,
                      const SvgLimits& limits = {});

}  // namespace motor
