#pragma once
// Templates: one object tree in the same form as a scene object, in
// content/templates/ID.json, or a whole scene {"objects": [...]} that scenes start from.
// Checked once, the first time something refers to them.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/TemplateLibrary.h"

namespace motor {

struct TemplatePlan;

struct Template {
    std::string id;
    std::string file;  // as shown in errors
    nlohmann::json object;
    // Made by the first clean build (TemplatePlan.h); later instances are built from it.
    mutable std::shared_ptr<const TemplatePlan> plan = nullptr;
    // Named by an asset and not read yet (TemplateLibrary::setCheckOnFirstUse): `object` is
    // empty until the library has read and checked the file.
    bool unread = false;
    const std::string& rootName() const;
    // A scene template, {"objects": [...]}: whole scenes start from it (SceneTemplate.h).
    bool isScene() const { return object.is_object() && object.contains("objects"); }
};

template <>
struct FieldCodec<TemplateRef> {
    static bool read(const Json& j, TemplateRef& out, LoadContext& ctx, const std::string& path);
    static Json write(const TemplateRef& v) { return v ? Json(v->id) : Json(nullptr); }
};

}  // namespace motor
