#pragma once
// Coarse alpha masks for sprites, taken from the picture once it is decoded, so an image with
// an alpha hit threshold takes the pointer only where it is drawn (a round button's corners
// let the tap through).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/SdlHandles.h"

namespace motor {
class Sprite;
}

namespace motor::sdl {

// The largest alpha of each cell of a cols x rows grid over `region` of the surface, row by
// row from the top. Empty when the region is empty or the surface cannot be read.
std::vector<std::uint8_t> coarseAlphaMask(SDL_Surface& surface, const SDL_Rect& region, int cols, int rows);

// Gives every loaded sprite of this picture that has no mask yet its mask.
void fillSpriteMasks(std::string_view path, SDL_Surface& decoded);

}  // namespace motor::sdl
