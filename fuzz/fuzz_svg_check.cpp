// Fuzz target: any bytes as an SVG picture. The check refuses it with a reason or passes it
// with a declared size a rasteriser can be given: finite, above zero and within the limits,
// and no more elements than allowed. Checked from the bytes and from a file, as sprites are.
#include <cmath>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/world/SvgCheck.h"

namespace {
// A passed picture the rasteriser could not be given safely is a fault of the check.
void expectSafe(const motor::SvgCheck& c, const motor::SvgLimits& limits) {
    if (!c.ok) {
        if (c.reason.empty()) std::abort();
        return;
    }
    const bool sized = std::isfinite(c.size.x) && std::isfinite(c.size.y) && c.size.x > 0.f && c.size.y > 0.f &&
                       c.size.x <= limits.maxSide && c.size.y <= limits.maxSide;
    if (!sized || c.elements > limits.maxElements) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zampira_fuzz::registerOnce();
    const motor::SvgLimits limits;
    const motor::SvgCheck fromBytes = motor::checkSvg(zampira_fuzz::textOf(data, size), "sprites/fuzz.svg", limits);
    expectSafe(fromBytes, limits);
    const auto file = zampira_fuzz::writeInput(data, size, "sprites/fuzz.svg");
    std::string text;
    const motor::SvgCheck fromFile = motor::checkSvgFile(file, "sprites/fuzz.svg", &text, limits);
    expectSafe(fromFile, limits);
    if (fromFile.ok != fromBytes.ok || (fromFile.ok && text.size() != size)) std::abort();
    motor::Log::clear();
    return 0;
}
