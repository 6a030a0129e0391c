#pragma once
// A text label: UTF-8 text drawn inside its rectangle at a size (canvas units, about pixels
// on the reference screen), colour and alignment. Labels do not take the pointer unless
// asked (raycastTarget), so a label over a button never steals its tap.
#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"

namespace motor {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    Text() {
        m_raycastTarget = false;
        m_color = {0.196f, 0.196f, 0.196f, 1.f};
    }
    static void registerType();
    GraphicKind kind() const override { return GraphicKind::Text; }

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size) {
        m_fontSize = size < 1 ? 1 : size;
        ++m_revision;
    }
    TextAnchor alignment() const { return m_alignment; }
    void setAlignment(TextAnchor a) { m_alignment = a; }
    bool bold() const { return m_bold; }
    // A font file under content/ ("fonts/....ttf"); empty for the game's default font.
    const std::string& font() const { return m_font; }
    void setFont(std::string font) {
        m_font = std::move(font);
        ++m_revision;
    }
    // Bumped when the text or its size change: the backend re-renders the string then.
    std::uint32_t revision() const { return m_revision; }

private:
    std::string m_text;
    int m_fontSize = 24;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_bold = false;
    std::string m_font;
    std::uint32_t m_revision = 0;
};

}  // namespace motor
