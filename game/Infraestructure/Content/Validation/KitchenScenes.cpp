/*
 * Checks a region's kitchen scene in two stages. The first reads the scene's JSON after its
 * template has been expanded, to see that the region, customers, walls and retry buttons agree
 * with the scene. The second collects what the region's loaded levels serve and compares those ids
 * with the ones the buttons carry. The JSON helpers accept null and answer null or an empty
 * string, so lookups can be chained and a missing object ends up as a missing value.
 */
#include "Infraestructure/Content/Validation/KitchenScenes.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "Infraestructure/Content/IngredienteSO.h"
#include "Infraestructure/Content/JugoSO.h"
#include "Infraestructure/Content/Regiones/NivelRegionSO.h"
#include "Infraestructure/Content/Regiones/RegionSO.h"
#include "engine/core/SceneTemplate.h"
#include "engine/core/World.h"

namespace Infraestructure::Validation {
using nlohmann::json;

namespace {

// Follows names separated by slashes, one level of children per name. "HUD/PanelPausa/Reintentar"
// finds HUD among the top objects, PanelPausa among its children and Reintentar among those. Where
// siblings share a name the first is taken, with no return to the others if the rest of the path
// fails below it.
const json* objectAt(const json& objects, const std::string& path) {
    const json* list = &objects;
    const json* found = nullptr;
    std::size_t from = 0;
    while (from <= path.size()) {
        // Without a further slash, find gives npos and min turns it into the path's length. The
        // last name is then cut correctly, and from becomes size + 1, which ends the loop.
        const std::size_t slash = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, slash - from);
        found = nullptr;
        if (list && list->is_array())
            for (const json& o : *list)
                if (o.is_object() && o.value("name", "") == name) {
                    found = &o;
                    break;
                }
        if (!found) return nullptr;
        // An object without children leaves list null, so a path that goes on below it finds
        // nothing in the next round.
        list = found->contains("children") ? &(*found)["children"] : nullptr;
        from = slash + 1;
    }
    return found;
}

// Returns the first component of that type; a null object is allowed, so the result of objectAt
// can be passed straight in.
const json* componentOf(const json* object, const std::string& type) {
    if (!object || !object->contains("components") || !(*object)["components"].is_array()) return nullptr;
    for (const json& c : (*object)["components"])
        if (c.is_object() && c.value("type", "") == type) return &c;
    return nullptr;
}

const json* fieldsOf(const json* object, const std::string& type) {
    const json* c = componentOf(object, type);
    return c && c->contains("fields") && (*c)["fields"].is_object() ? &(*c)["fields"] : nullptr;
}

// An absent key, a value that is not a string and an empty string all come back as "", and callers
// treat them alike as not set.
std::string stringField(const json* fields, const std::string& key) {
    return fields && fields->contains(key) && (*fields)[key].is_string() ? (*fields)[key].get<std::string>() : "";
}

// Looks at the top-level objects only, not at their children.
bool hasGameManager(const json& scene) {
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) return false;
    for (const json& o : scene["objects"])
        if (componentOf(&o, "GameManager")) return true;
    return false;
}

// What the region's levels serve, each with the first level that serves it.
struct Served {
    std::vector<std::pair<std::string, int>> ingredients;  // dishes and their sides
    std::vector<std::pair<std::string, int>> juices;
};

// Keeps the level of the first call for an id. A side served in levels 2 and 4 stays listed with
// 2, provided level 2 comes first in the region's list, because the numbers are not compared.
void addOnce(std::vector<std::pair<std::string, int>>& list, const std::string& id, int level) {
    for (const auto& [known, first] : list)
        if (known == id) return;
    list.emplace_back(id, level);
}

// Null entries are skipped at each step, so references that are not set add nothing. Optional
// sides count as much as required ones, since a customer's dish can only be completed from a
// button.
Served servedBy(const RegionSO& region) {
    Served s;
    for (const auto& level : region.nivelesRegion) {
        if (!level) continue;
        for (const auto& dish : level->recetasNivel) {
            if (!dish) continue;
            addOnce(s.ingredients, dish->id(), level->numeroNivel);
            for (const auto& side : dish->ingredientesRequeridos)
                if (side) addOnce(s.ingredients, side->id(), level->numeroNivel);
            for (const auto& side : dish->ingredientesOpcionales)
                if (side) addOnce(s.ingredients, side->id(), level->numeroNivel);
        }
        for (const auto& juice : level->jugosNivel)
            if (juice) addOnce(s.juices, juice->id(), level->numeroNivel);
    }
    return s;
}

std::string lowercase(std::string text) {
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast to unsigned char.
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// One matching entry in onClick is enough; the button may do other things as well.
bool retriesItself(const json* fields, const std::string& sceneName) {
    if (!fields || !fields->contains("onClick") || !(*fields)["onClick"].is_array()) return false;
    for (const json& b : (*fields)["onClick"])
        if (b.is_object() && b.value("operation", "") == "ChangeScene" && b.contains("argument") && b["argument"].is_object() &&
            b["argument"].value("string", "") == sceneName)
            return true;
    return false;
}

}  // namespace

std::vector<std::string> CheckKitchenScene(motor::World& world, const json& scene, const std::string& file,
                                           const std::string& sceneName) {
    std::vector<std::string> problems;
    const auto problem = [&](const std::string& path, const std::string& message) {
        problems.push_back(file + ": " + path + ": " + message + " (tools/content/GUIA.md)");
    };
    // A scene written out in full is either not a kitchen, which is fine, or has a GameManager and
    // gets this single problem. The later checks need the expanded template, so both cases stop
    // here.
    if (!motor::instantiatesSceneTemplate(scene)) {
        if (hasGameManager(scene)) {
            std::string message = "a kitchen scene (it has a GameManager) starts from the shared kitchen: {\"template\": \"";
            message += kSharedKitchen;
            message += "\", \"overrides\": [...]}";
            problem("/", message);
        }
        return problems;
    }
    if (!scene["template"].is_string() || scene["template"].get<std::string>() != kSharedKitchen) return problems;
    motor::ExpandedScene expanded;
    std::vector<std::string> ignored;  // the load has reported these already
    // The checks below must see the template's objects with the scene's overrides applied, because
    // the scene's own JSON holds only the differences.
    if (!motor::expandSceneTemplate(scene, file, world.templates(), expanded, ignored)) return problems;
    const json& objects = expanded.doc["objects"];

    // The first name is the object, the second the component type on it.
    const std::string regionId = stringField(fieldsOf(objectAt(objects, "GameManager"), "GameManager"), "regionSO");
    if (regionId.empty()) {
        problem("/overrides",
                "expected the region this kitchen plays: an override of GameManager's GameManager "
                "{\"regionSO\": \"region_...\"}");
        // The remaining checks compare against this id or look it up, so without it they would
        // only repeat the same cause.
        return problems;
    }
    // The scene "Eje_Cafetero" must play "region_eje_cafetero". A mismatch is reported and the
    // checks go on with the region actually set.
    if (const std::string expected = "region_" + lowercase(sceneName); regionId != expected)
        problem("/overrides", "the map opens the scene \"" + sceneName + "\" for the region \"" + expected +
                                  "\", but its GameManager plays \"" + regionId + "\"");
    const std::string customers = stringField(fieldsOf(objectAt(objects, "Clientes"), "ControllerNPC"), "regionSO");
    if (customers != regionId)
        problem("/overrides", "the customers (Clientes' ControllerNPC regionSO) must come from the kitchen's region \"" +
                                  regionId + "\", not " + (customers.empty() ? "from none" : "\"" + customers + "\""));
    for (const char* wall : {"Pared", "Fondo", "ParedAlta"})
        if (stringField(fieldsOf(objectAt(objects, wall), "SpriteRenderer"), "sprite").empty())
            problem("/overrides", std::string("expected the region's picture of the wall \"") + wall +
                                      "\": an override of its SpriteRenderer {\"sprite\": ...}");
    // Both buttons carry their own onClick, so each is checked and reported separately.
    for (const char* retry : {"HUD/PanelPausa/Reintentar", "HUD/MenuNivel/Reintentar"})
        if (!retriesItself(fieldsOf(objectAt(objects, retry), "Button"), sceneName))
            problem("/overrides", std::string("\"") + retry +
                                      "\" must play this scene again: an override of its Button's "
                                      "onClick with Transicion's SceneChanger ChangeScene \"" +
                                      sceneName + "\"");

    const auto region = world.assets().get<RegionSO>(regionId);
    if (!region) return problems;  // the load names a missing asset
    // Sets, because only the presence of an id matters; several buttons may raise the same one.
    std::set<std::string> ingredientButtons, juiceButtons;
    if (const json* row = objectAt(objects, "Botones"); row && row->contains("children") && (*row)["children"].is_array())
        for (const json& button : (*row)["children"])
            if (button.is_object() && button.contains("components") && button["components"].is_array())
                for (const json& c : button["components"]) {
                    // Only direct children of Botones are read, and one component may add both an
                    // ingredient and a juice.
                    if (!c.is_object() || c.value("type", "") != "MesaBtnIngredienteUI" || !c.contains("fields")) continue;
                    if (const std::string id = stringField(&c["fields"], "_ingredienteSo"); !id.empty())
                        ingredientButtons.insert(id);
                    if (const std::string id = stringField(&c["fields"], "_jugoSo"); !id.empty()) juiceButtons.insert(id);
                }
    const Served served = servedBy(*region);
    // Each missing id gives one problem, naming the level kept by addOnce. Buttons for things the
    // region does not serve are not reported.
    for (const auto& [id, level] : served.ingredients)
        if (!ingredientButtons.count(id))
            problem("/overrides", "no button of Botones raises \"" + id + "\", which level " + std::to_string(level) + " of " +
                                      regionId + " needs (a MesaBtnIngredienteUI with \"_ingredienteSo\": \"" + id + "\")");
    for (const auto& [id, level] : served.juices)
        if (!juiceButtons.count(id))
            problem("/overrides", "no button of Botones pours \"" + id + "\", which level " + std::to_string(level) + " of " +
                                      regionId + " serves (a MesaBtnIngredienteUI with \"_jugoSo\": \"" + id + "\")");
    return problems;
}

}  // namespace Infraestructure::Validation
