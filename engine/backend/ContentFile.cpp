/*
 * Joins an authored path to the content folder; on success `why` is left untouched.
 */
#include "engine/backend/ContentFile.h"

#include "engine/core/Platform.h"

namespace motor {

std::filesystem::path contentFile(std::string_view relative, std::string& why) {
    if (relative.empty()) {
        why = "no file named";
        return {};
    }
    const std::filesystem::path rel(relative);
    // On Windows "C:a.png" and "/a.png" are not absolute, yet joining either would replace part of
    // the base path.
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) {
        why = "expected a path under content/, not an absolute one";
        return {};
    }
    // Whole parts are compared, so a name like "a..b" passes.
    for (const auto& part : rel)
        if (part == "..") {
            why = "expected a path under content/ without \"..\"";
            return {};
        }
    return ContentFolder::path() / rel;
}

}  // namespace motor
