/*
 * Scans the text of an SVG document for elements listed in a fixed table and reports each with its
 * line number and some advice. The engine's own check runs first, and a refusal there ends the
 * work with that single reason. After that one cursor moves forward from '<' to '<', jumping over
 * comments, CDATA and declarations so that tags quoted inside them are not reported. Only the
 * names of opening tags are compared, not attributes.
 */
#include "Infraestructure/Content/Validation/SvgArtCheck.h"

#include <algorithm>
#include <cctype>

#include "engine/world/SvgCheck.h"

namespace Infraestructure::Validation {
namespace {

struct Unsupported {
    std::string_view element;
    std::string_view why;
};

// What the reader cannot draw, and what to do instead.
constexpr Unsupported kUnsupported[] = {
    {"text", "the SVG reader cannot draw text; draw the letters as paths"},
    {"tspan", "the SVG reader cannot draw text; draw the letters as paths"},
    {"textPath", "the SVG reader cannot draw text; draw the letters as paths"},
    {"style", "the SVG reader ignores style sheets; put the style on each element"},
    {"use", "the SVG reader does not draw copies made with <use>; repeat the shape"},
    {"symbol", "the SVG reader does not draw symbols; draw the shape where it is shown"},
    {"clipPath", "the SVG reader cannot clip; draw the clipped shape itself"},
    {"mask", "the SVG reader cannot draw masks"},
    {"filter", "the SVG reader cannot draw filters (blur, shadow...)"},
    {"pattern", "the SVG reader cannot fill with patterns"},
    {"image", "the SVG reader cannot draw embedded pictures"},
    {"foreignObject", "the SVG reader cannot draw foreign content"},
};

// The colon counts as part of a name, so a prefixed tag is read whole. The cast matters because
// isalnum is undefined for negative char values, which UTF-8 bytes can give.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':'; }

std::size_t lineAt(std::string_view text, std::size_t pos) {
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

}  // namespace

std::vector<std::string> CheckSvgText(std::string_view text, const std::string& label) {
    // First the checks the game's own loader makes (well-formed, a sane declared size, not too
    // big): a picture that fails them is refused at run time, whatever it draws.
    const motor::SvgCheck sound = motor::checkSvg(text, label);
    if (!sound) return {sound.reason};
    std::vector<std::string> problems;
    std::size_t pos = 0;
    // Without an end marker the cursor goes to the end of the text, which ends the loop.
    const auto skipPast = [&](std::string_view end) {
        const std::size_t found = text.find(end, pos);
        pos = found == std::string_view::npos ? text.size() : found + end.size();
    };
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        const std::string_view rest = text.substr(pos);
        if (rest.starts_with("<!--")) {
            skipPast("-->");
            continue;
        }
        // Must be tested before the general "<!" case, which would stop at the first '>' inside
        // the data.
        if (rest.starts_with("<![CDATA[")) {
            skipPast("]]>");
            continue;
        }
        if (rest.starts_with("<?") || rest.starts_with("<!")) {
            skipPast(">");
            continue;
        }
        const std::size_t tagStart = pos;
        ++pos;
        const bool closing = pos < text.size() && text[pos] == '/';
        if (closing) ++pos;
        const std::size_t nameStart = pos;
        while (pos < text.size() && isNameChar(text[pos])) ++pos;
        std::string_view name = text.substr(nameStart, pos - nameStart);
        if (closing || name.empty()) continue;
        // Drops a namespace prefix: "svg:text" has its colon at 3 and becomes "text".
        if (const std::size_t colon = name.rfind(':'); colon != std::string_view::npos) name = name.substr(colon + 1);
        for (const auto& u : kUnsupported)
            if (name == u.element)
                problems.push_back(label + ": line " + std::to_string(lineAt(text, tagStart)) + ": <" + std::string(name) +
                                   ">: " + std::string(u.why));
    }
    return problems;
}

}  // namespace Infraestructure::Validation
