#pragma once
// Files the backends open by a path under content/ ("sprites/ui/boton.svg"). A path that is
// absolute or climbs out with ".." is refused, so authored data never reaches outside content/.
#include <filesystem>
#include <string>
#include <string_view>

namespace motor {

// The file for `relative` under the content folder, or an empty path with `why` set.
std::filesystem::path contentFile(std::string_view relative, std::string& why);

}  // namespace motor
