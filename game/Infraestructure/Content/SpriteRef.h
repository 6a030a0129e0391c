#pragma once
// A picture of the content, referred to by its path under content/ ("sprites/dishes/ajiaco/icono.svg").
// Assets hold their looks through this one alias, so the kitchen reads `sprite->path()` whatever
// the drawing side makes of it.
#include <memory>
#include <string>

#include "engine/core/FieldCodec.h"

namespace Infraestructure {

class ContentSprite {
public:
    explicit ContentSprite(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

using SpriteRef = std::shared_ptr<const ContentSprite>;

// A path a picture may use: relative, below content/, without "..", ending in .svg or .png.
bool IsSafePicturePath(const std::string& path, std::string& reason);

}  // namespace Infraestructure

// Authored as the path, or null for none; the file must exist under the content folder.
namespace motor {
template <>
struct FieldCodec<Infraestructure::SpriteRef> {
    static bool read(const Json& j, Infraestructure::SpriteRef& out, LoadContext& ctx, const std::string& path);
    static Json write(const Infraestructure::SpriteRef& v) { return v ? Json(v->path()) : Json(nullptr); }
};

}  // namespace motor
