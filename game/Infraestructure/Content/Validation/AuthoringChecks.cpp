/*
 * Keeps one table from component type name to check function and runs it over the objects built
 * from a scene. The walk goes depth first through objects and JSON side by side, so that a problem
 * can point at the entry it came from. Checks must be registered before RunAuthoringChecks is
 * called, since it looks only at what the table holds then.
 */
#include "Infraestructure/Content/Validation/AuthoringChecks.h"

#include <map>

namespace Infraestructure::Validation {

namespace {

// The table is built on first use, so a registration made during static initialisation finds it
// ready whatever the order of the source files.
std::map<std::string, AuthoringCheck>& checks() {
    static std::map<std::string, AuthoringCheck> all;
    return all;
}

const nlohmann::json* arrayIn(const nlohmann::json* j, const char* key) {
    if (!j || !j->is_object() || j->contains("template")) return nullptr;  // a template's own tree is not written here
    const auto it = j->find(key);
    return it != j->end() && it->is_array() ? &*it : nullptr;
}

// Walks a built object beside the JSON it came from. Where the two part (objects made from a
// template), the path names the object instead of a JSON entry.
void walk(const motor::GameObject& o, const nlohmann::json* j, const std::string& path, const std::string& file,
          std::vector<std::string>& problems) {
    const nlohmann::json* comps = arrayIn(j, "components");
    // An index is a valid JSON path only while both sides have the same count. With 2 entries
    // written and 3 components built, the place becomes the object's own path and the component
    // type.
    const bool compsMatch = comps && comps->size() == o.components().size();
    for (std::size_t k = 0; k < o.components().size(); ++k) {
        const motor::Component& c = *o.components()[k];
        const auto it = checks().find(c.typeName());
        if (it == checks().end()) continue;
        const std::string where = compsMatch ? path + "/components/" + std::to_string(k)
                                             : path + " (object \"" + o.path() + "\", " + c.typeName() + ")";
        it->second(c, AuthoringPlace{file, where}, problems);
    }
    const nlohmann::json* kids = arrayIn(j, "children");
    // On a mismatch the children get a null entry, so everything below them is named by object
    // too.
    const bool kidsMatch = kids && kids->size() == o.children().size();
    for (std::size_t k = 0; k < o.children().size(); ++k)
        walk(*o.children()[k], kidsMatch ? &(*kids)[k] : nullptr, path + "/children/" + std::to_string(k), file, problems);
}

}  // namespace

// Registering a type name again replaces its earlier check.
void AddAuthoringCheck(const std::string& typeName, AuthoringCheck check) { checks()[typeName] = check; }

void RunAuthoringChecks(const nlohmann::json& doc, const std::vector<std::unique_ptr<motor::GameObject>>& roots,
                        const std::string& file, std::vector<std::string>& problems) {
    if (checks().empty()) return;
    const nlohmann::json* objects =
        doc.is_object() && doc.contains("objects") && doc["objects"].is_array() ? &doc["objects"] : nullptr;
    const bool match = objects && objects->size() == roots.size();
    for (std::size_t k = 0; k < roots.size(); ++k)
        walk(*roots[k], match ? &(*objects)[k] : nullptr, "/objects/" + std::to_string(k), file, problems);
}

}  // namespace Infraestructure::Validation
