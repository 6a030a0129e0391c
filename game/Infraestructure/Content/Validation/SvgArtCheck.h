#pragma once
// The art check: the game draws SVG through a reader that knows paths, shapes, transforms,
// fills, strokes and gradients, and nothing else. A picture that uses more would be drawn
// wrong or not at all on the phone, so the content check refuses it here.
#include <string>
#include <string_view>
#include <vector>

namespace Infraestructure::Validation {

// Problems of one SVG document, "LABEL: line N: <element>: why", in document order. A
// document the game's loader refuses (see motor::checkSvg) gives that one reason alone.
std::vector<std::string> CheckSvgText(std::string_view text, const std::string& label);

}  // namespace Infraestructure::Validation
