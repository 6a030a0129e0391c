/*
 * Turns a JSON picture path into a shared sprite. Null is accepted and gives an empty reference;
 * anything else must be a string, pass the path rules and name a regular file under content/. The
 * reference is reset first, so each refusal records an error and leaves it empty.
 */
#include "Infraestructure/Content/SpriteRef.h"

#include <filesystem>

#include "engine/core/Platform.h"

namespace Infraestructure {

bool IsSafePicturePath(const std::string& path, std::string& reason) {
    const std::filesystem::path p(path);
    if (path.empty() || p.is_absolute() || path.front() == '/' || path.find('\\') != std::string::npos) {
        reason = "expected a picture path relative to content/, got \"" + path + "\"";
        return false;
    }
    // Whole parts are compared: "a/../b.png" is refused, "a..b.png" is not.
    for (const auto& part : p)
        if (part == "..") {
            reason = "a picture path never leaves content/, got \"" + path + "\"";
            return false;
        }
    // The comparison is case-sensitive, so "pan.PNG" is refused.
    const std::string ext = p.extension().string();
    if (ext != ".svg" && ext != ".png") {
        reason = "expected an .svg or .png picture, got \"" + path + "\"";
        return false;
    }
    return true;
}

}  // namespace Infraestructure

namespace motor {

bool FieldCodec<Infraestructure::SpriteRef>::read(const Json& j, Infraestructure::SpriteRef& out,
                                                          LoadContext& ctx, const std::string& path) {
    out.reset();
    if (j.is_null()) return true;
    if (!j.is_string()) {
        ctx.error(path, "expected a picture path, got " + describeJson(j));
        return false;
    }
    const std::string file = j.get<std::string>();
    std::string reason;
    if (!Infraestructure::IsSafePicturePath(file, reason)) {
        ctx.error(path, reason);
        return false;
    }
    // With an error code the check returns false instead of throwing, so a failed lookup is
    // reported like a missing picture.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ContentFolder::path() / file, ec)) {
        ctx.error(path, "no picture \"" + file + "\" under content/");
        return false;
    }
    out = std::make_shared<const Infraestructure::ContentSprite>(file);
    return true;
}

}  // namespace motor
