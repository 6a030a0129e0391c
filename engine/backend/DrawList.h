#pragma once
// One frame's drawing, in the order it is drawn: world sprites by sorting order, then the
// interface canvas, then particles. Built by walking the scene (no SDL here, so it is
// measured and tested headless) and carried out by the window backend.
//
// Commands point at strings owned by the components drawn (sprite paths, label texts): a
// list is valid until the scene changes, i.e. for the frame that built it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace motor {

// Screen pixels, origin at the top left, y down.
struct PixelRect {
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;
    constexpr bool operator==(const PixelRect&) const = default;
};

// Dot: a soft round particle filling dst, in its colour.
enum class DrawKind : std::uint8_t { Sprite, Text, Solid, Dot };
// How much of an image shows (images "with fill"): a horizontal or vertical wipe is a part of
// the image; a radial one is a pie that grows clockwise from the top.
enum class DrawFill : std::uint8_t { None, Horizontal, Vertical, Radial };
enum class TextAlignH : std::uint8_t { Left, Center, Right };
enum class TextAlignV : std::uint8_t { Top, Middle, Bottom };

struct DrawCommand {
    DrawKind kind = DrawKind::Sprite;
    PixelRect dst;                 // where it lands, before rotation
    float angle = 0.f;             // degrees, clockwise on screen, about the rect's centre
    Color color = Color::white();  // tint and alpha
    bool flipX = false, flipY = false;
    // Sprite: the image under content/, the pixel size its whole picture is rasterised at,
    // the part of it drawn (0..1 of the picture, top-left origin), and how much of that shows.
    const std::string* image = nullptr;
    int imageW = 0, imageH = 0;
    PixelRect uv{0.f, 0.f, 1.f, 1.f};
    DrawFill fill = DrawFill::None;
    float fillAmount = 1.f;     // 0..1
    bool fillFromEnd = false;   // horizontal: from the right; vertical: from the top
    int fillOrigin = 0;         // radial: quarter turns clockwise from the top (0 top, 1 right...)
    bool fillClockwise = true;  // radial
    // Text: the label, its font file under content/ and size in pixels, and where it sits in dst.
    const std::string* text = nullptr;
    const std::string* font = nullptr;
    int fontSize = 24;
    TextAlignH alignH = TextAlignH::Center;
    TextAlignV alignV = TextAlignV::Middle;
    bool wrap = false;  // break lines at dst.w
};

class DrawList {
public:
    void clear() { m_commands.clear(); }
    DrawCommand& add(DrawKind kind) {
        DrawCommand& c = m_commands.emplace_back();
        c.kind = kind;
        return c;
    }
    const std::vector<DrawCommand>& commands() const { return m_commands; }
    std::size_t size() const { return m_commands.size(); }
    bool empty() const { return m_commands.empty(); }

private:
    std::vector<DrawCommand> m_commands;  // kept between frames: a steady frame allocates nothing
};

}  // namespace motor
