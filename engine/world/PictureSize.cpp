// Reads a picture's size without decoding it: the size a sound SVG declares (see SvgCheck),
// or the PNG IHDR chunk.
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>

#include "engine/core/Platform.h"
#include "engine/world/Sprite.h"
#include "engine/world/SvgCheck.h"

namespace motor {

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
        if (!std::equal(std::begin(kSignature), std::end(kSignature), head.begin()) || head[12] != 'I' || head[13] != 'H' ||
            head[14] != 'D' || head[15] != 'R') {
            reason = "not a PNG file";
            return false;
        }
        const auto be32 = [&](std::size_t at) {
            return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) | (std::uint32_t{head[at + 2]} << 8) |
                   std::uint32_t{head[at + 3]};
        };
        const std::uint32_t w = be32(16), h = be32(20);
        if (w == 0 || h == 0 || w > 16384 || h > 16384) {
            reason = "a PNG of " + std::to_string(w) + "x" + std::to_string(h) + " pixels";
            return false;
        }
        size = {static_cast<float>(w), static_cast<float>(h)};
        return true;
    }
    // The whole document is checked before its size is believed: a file cut short, or one
    // that declares 1e9 pixels, is refused here rather than handed to the rasteriser.
    const SvgCheck check = checkSvgFile(file, "");
    if (!check) {
        reason = check.reason;
        return false;
    }
    size = check.size;
    return true;
}

}  // namespace motor
