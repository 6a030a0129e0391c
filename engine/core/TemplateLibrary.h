#pragma once
// The library of templates a world instantiates from, by id. What a template holds and how a
// field refers to one are in Templates.h; this header is all a world needs, so the headers
// included everywhere do not pull in the whole JSON reader.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace motor {

class World;
struct Template;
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

}  // namespace motor
