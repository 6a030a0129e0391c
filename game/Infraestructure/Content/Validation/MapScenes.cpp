/*
 * Goes through a scene's JSON, without building any object, and looks at each ChangingMaps
 * component for two lists that must have an entry per region. The JSON path grows along with the
 * recursion, so a problem names the exact component and field.
 */
#include "Infraestructure/Content/Validation/MapScenes.h"

namespace Infraestructure::Validation {
namespace {
using nlohmann::json;

// Caribe, Centro_Oriente, Eje_Cafetero, Pacifico and Amazonas: the regions whose last level opens another.
constexpr std::size_t kRegionesDelMapa = 5;

// A field that is absent or not an array counts as 0 entries. Four entries are reported as "got
// 4", while five or more pass; what the entries contain is not looked at.
void checkList(const json& fields, const char* name, const char* what, const std::string& at, std::vector<std::string>& out) {
    const std::size_t have = fields.contains(name) && fields[name].is_array() ? fields[name].size() : 0;
    if (have >= kRegionesDelMapa) return;
    out.push_back(at + "/fields/" + name + ": expected " + std::to_string(kRegionesDelMapa) + " " + what +
                  " (one per region the map follows: Caribe, Centro_Oriente, Eje_Cafetero, Pacifico, Amazonas), got " +
                  std::to_string(have));
}

void walk(const json& objects, const std::string& path, std::vector<std::string>& out) {
    if (!objects.is_array()) return;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const json& o = objects[i];
        if (!o.is_object()) continue;
        const std::string here = path + "/" + std::to_string(i);
        if (o.contains("components") && o["components"].is_array())
            for (std::size_t c = 0; c < o["components"].size(); ++c) {
                const json& comp = o["components"][c];
                if (!comp.is_object() || comp.value("type", "") != "ChangingMaps") continue;
                // Stands in for absent fields, so such a component gets both problems, each with
                // "got 0". Being static, it outlives the reference bound to it.
                static const json kEmpty = json::object();
                const json& fields = comp.contains("fields") && comp["fields"].is_object() ? comp["fields"] : kEmpty;
                const std::string at = here + "/components/" + std::to_string(c);
                checkList(fields, "maps", "map pictures", at, out);
                checkList(fields, "botonesBloqueados", "lock overlays", at, out);
            }
        // For the first child of object 2 the path becomes "/objects/2/children/0". A children
        // value that is not an array is turned away at the top of walk.
        if (o.contains("children")) walk(o["children"], here + "/children", out);
    }
}
}  // namespace

std::vector<std::string> CheckChangingMaps(const json& scene, const std::string& label) {
    std::vector<std::string> out;
    if (scene.is_object() && scene.contains("objects")) walk(scene["objects"], label + ": /objects", out);
    return out;
}

}  // namespace Infraestructure::Validation
