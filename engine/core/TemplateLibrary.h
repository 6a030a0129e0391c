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

// Where an asset named a template that is read and checked only when first needed: the
// asset's file and the field's JSON path, for the same errors a check at once would give.
struct TemplateUse {
    TemplateRef ref;
    std::string file;
    std::string path;
};

class TemplateLibrary {
public:
    explicit TemplateLibrary(World* world = nullptr) : m_world(world) {}
    // Loads and checks content/templates/ID.json once; null with errors on failure.
    TemplateRef get(const std::string& id, std::vector<std::string>& errors);

    // The game names far more templates in its assets (every region's dishes) than one scene
    // needs, so it may read and check each only when first needed: an asset's template field
    // then holds a template still unread (Template::unread), checked by check() before a
    // scene that reaches the asset goes live (AssetDatabase::checkTemplatesOf) or when it is
    // instantiated. Off by default: `zampira validate` and the tests check everything at once.
    void setCheckOnFirstUse(bool lazily) { m_checkOnFirstUse = lazily; }
    bool checksOnFirstUse() const { return m_checkOnFirstUse; }
    // The template `id` as an asset names it while checking waits for first use.
    TemplateRef named(const std::string& id);
    // Reads and checks an unread template now (a no-op for one already checked). False with
    // the errors get() would give: the template's own, under the line "template ... cannot
    // be used" at the use's file and path when a use is given.
    bool check(const Template& t, std::vector<std::string>& errors);
    bool check(const TemplateUse& use, std::vector<std::string>& errors);
    // True while the template's file is being read and dry-built (what it builds may name it).
    bool isBeingRead(const std::string& id) const;
    // A template given directly (tests, generated content).
    TemplateRef add(const std::string& id, nlohmann::json object, const std::string& fileLabel = "");
    void clear() { m_cache.clear(); }
    static bool isValidId(const std::string& id);

private:
    // Reads the file into `t` (the cache's own) and checks it; on failure `t` is left unread.
    bool load(Template& t, std::vector<std::string>& errors);
    World* m_world;
    bool m_checkOnFirstUse = false;
    std::map<std::string, std::shared_ptr<Template>> m_cache;
    std::vector<std::string> m_loading;  // ids being loaded, to refuse a template that contains itself
};

}  // namespace motor
