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

namespace motor {

class World;

struct Template {
    std::string id;
    std::string file;  // as shown in errors
    nlohmann::json object;
    const std::string& rootName() const;
    // A scene template, {"objects": [...]}: whole scenes start from it (SceneTemplate.h).
    bool isScene() const { return object.is_object() && object.contains("objects"); }
};

using TemplateRef = std::shared_ptr<const Template>;

class TemplateLibrary {
public:
    explicit TemplateLibrary(World* world = nullptr) : m_world(world) {}
    // Loads and checks content/templates/ID.json once; null with errors on failure.
    TemplateRef get(const std::string& id, std::vector<std::string>& errors);
    // A template given directly (tests, generated content).
    TemplateRef add(const std::string& id, nlohmann::json object, const std::string& fileLabel = "");
    void clear() { m_cache.clear(); }
    static bool isValidId(const std::string& id);

private:
    World* m_world;
    std::map<std::string, TemplateRef> m_cache;
    std::vector<std::string> m_loading;  // ids being loaded, to refuse a template that contains itself
};

template <>
struct FieldCodec<TemplateRef> {
    static bool read(const Json& j, TemplateRef& out, LoadContext& ctx, const std::string& path);
    static Json write(const TemplateRef& v) { return v ? Json(v->id) : Json(nullptr); }
};

}  // namespace motor
