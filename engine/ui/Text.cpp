/*
 * Registers a label's authored fields and its nine alignment names, and replaces its string while
 * keeping count of real changes, so that a reader of the revision knows when its rendered text is
 * out of date.
 */
#include "engine/ui/Text.h"

#include "engine/core/Registry.h"

namespace motor {

void Text::registerType() {
    auto& r = Registry::instance();
    r.enumeration<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                             {"UpperCenter", TextAnchor::UpperCenter},
                                             {"UpperRight", TextAnchor::UpperRight},
                                             {"MiddleLeft", TextAnchor::MiddleLeft},
                                             {"MiddleCenter", TextAnchor::MiddleCenter},
                                             {"MiddleRight", TextAnchor::MiddleRight},
                                             {"LowerLeft", TextAnchor::LowerLeft},
                                             {"LowerCenter", TextAnchor::LowerCenter},
                                             {"LowerRight", TextAnchor::LowerRight}});
    // color and raycastTarget are members of Graphic, but start from what the Text constructor
    // sets: dark grey, and not taking the pointer.
    r.component<Text>("Text")
        .field("text", &Text::m_text)
        .field("fontSize", &Text::m_fontSize, Range{1, 512, "points"})
        .field("color", &Text::m_color)
        .field("alignment", &Text::m_alignment)
        .field("bold", &Text::m_bold)
        .field("font", &Text::m_font)
        .field("raycastTarget", &Text::m_raycastTarget);
}

void Text::setText(std::string text) {
    // Setting the same string again leaves the revision alone, so a label refreshed every frame
    // with unchanged text asks for no new rendering.
    if (text == m_text) return;
    m_text = std::move(text);
    ++m_revision;
}

}  // namespace motor
