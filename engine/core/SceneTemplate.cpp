/*
 * Merges a scene that names a scene template with that template, giving one plain scene document
 * for the builder. The overrides are checked first and filed by object path; then the template's
 * objects are copied with their overrides applied, and the scene's own objects are appended.
 * Alongside the document it records origins, which map places in the merged result back to the
 * file and path they were written at. Overrides are marked used as they are met, so those left
 * over after the copy are reported as matching nothing. The scene and the template must stay alive
 * during the merge, since both are read through pointers and references.
 */
#include "engine/core/SceneTemplate.h"

#include <map>

#include "engine/core/Templates.h"

namespace motor {
namespace {
using Json = nlohmann::json;

// `entry` points into the scene's JSON. `used` means dealt with, whether applied or already
// reported, so an override gets no second error at the end.
struct Override {
    std::string at;  // "/overrides/N" in the scene
    const Json* entry = nullptr;
    bool used = false;
};

// Holds the state of one merge. The order matters: readOverrides fills m_byPath, copyTemplate
// starts the output document and applies them, and addObjects appends to that document.
class Expansion {
public:
    Expansion(const std::string& file, const Template& t, ExpandedScene& out) : m_file(file), m_template(t), m_out(out) {}

    // Reads and checks the overrides' own shape; false if any is malformed.
    bool readOverrides(const Json& list) {
        if (!list.is_array()) {
            error("/overrides", "expected an array of overrides, got " + describeJson(list));
            return false;
        }
        bool ok = true;
        // The call stands before `&& ok` so that it still runs after a failure; the other way
        // round, the first malformed entry would hide the faults of those after it.
        for (std::size_t i = 0; i < list.size(); ++i) ok = readOverride(list[i], joinPath("/overrides", i)) && ok;
        return ok;
    }

    // Overrides that match nothing can only be told once the walk is over. An override of
    // "room/table" is never met when another one removes "room", so isRemoved chooses between that
    // reason and a path the template does not have.
    void copyTemplate() {
        m_out.doc = {{"objects", Json::array()}};
        copyObjects(m_template.object["objects"], "/objects", "", m_out.doc["objects"], "/objects");
        for (auto& [path, list] : m_byPath)
            for (Override& o : list)
                if (!o.used)
                    error(o.at + "/object", isRemoved(path) ? "the object \"" + path + "\" is removed by another override"
                                                            : "no object \"" + path + "\" in the template \"" + m_template.id +
                                                                  "\" (" + m_template.file + ")");
    }

    // Appends after the template's objects, whose places therefore do not move. If the template
    // gave 4 objects, the scene's /objects/0 becomes /objects/4, and its origin points back to
    // /objects/0 in the scene file.
    void addObjects(const Json& objects) {
        if (!objects.is_array()) {
            error("/objects", "expected an array of objects, got " + describeJson(objects));
            return;
        }
        Json& dst = m_out.doc["objects"];
        for (std::size_t i = 0; i < objects.size(); ++i) {
            // Recorded before the push, while dst.size() is still the index the object is about to
            // take.
            m_out.origins.push_back({joinPath("/objects", dst.size()), m_file, joinPath("/objects", i)});
            dst.push_back(objects[i]);
        }
    }

    // Errors gather in a list of this merge's own, so that its success does not depend on what the
    // caller's list held before.
    void error(const std::string& path, const std::string& message) { m_errors.push_back(m_file + ": " + path + ": " + message); }
    std::vector<std::string>& errors() { return m_errors; }

private:
    // Returns early only when there is no object or no path to work with; other faults add up, so
    // one load shows them together. An entry is filed only when its whole shape is right, so the
    // later steps read its parts without testing them again.
    bool readOverride(const Json& e, const std::string& at) {
        if (!e.is_object()) {
            error(at, "expected an override {\"object\": PATH, ...}, got " + describeJson(e));
            return false;
        }
        bool ok = true;
        for (const auto& [key, value] : e.items())
            if (key != "object" && key != "component" && key != "fields" && key != "children" && key != "remove" &&
                key != "comment") {
                error(joinPath(at, key),
                      "unknown key \"" + key + "\" in an override (object, component, fields, children, remove, comment)");
                ok = false;
            }
        const auto object = e.find("object");
        if (object == e.end() || !object->is_string() || object->get_ref<const std::string&>().empty()) {
            error(at + "/object", "expected the path of an object of the template (a non-empty string)");
            return false;
        }
        const bool hasComponent = e.contains("component"), hasFields = e.contains("fields");
        const bool hasChildren = e.contains("children"), hasRemove = e.contains("remove");
        // The two make sense only as a pair: the component says where, the fields say what.
        if (hasComponent != hasFields) {
            error(at, hasFields ? "expected \"component\": the type of the component whose fields these are"
                                : "expected \"fields\": the values to set on that component");
            ok = false;
        }
        if (hasComponent && !e["component"].is_string()) {
            error(at + "/component", "expected a component type name, got " + describeJson(e["component"]));
            ok = false;
        }
        if (hasFields && !e["fields"].is_object()) {
            error(at + "/fields", "expected an object of field values, got " + describeJson(e["fields"]));
            ok = false;
        }
        if (hasChildren && !e["children"].is_array()) {
            error(at + "/children", "expected an array of objects to add, got " + describeJson(e["children"]));
            ok = false;
        }
        // is_boolean is tested first because get<bool> throws on another type. A false value is
        // refused too, so the mere presence of "remove" later means removal. A "component" beside
        // it is caught by the pair rule or by hasFields.
        if (hasRemove && (!e["remove"].is_boolean() || !e["remove"].get<bool>() || hasFields || hasChildren)) {
            error(at + "/remove", "expected \"remove\": true, alone: a removed object takes no fields or children");
            ok = false;
        }
        if (!hasFields && !hasChildren && !hasRemove) {
            error(at, "expected what to change: \"component\" and \"fields\", \"children\" or \"remove\"");
            ok = false;
        }
        // Several overrides may name the same object; they stay in the order written, and so are
        // applied in that order.
        if (ok) m_byPath[object->get<std::string>()].push_back({at, &e});
        return ok;
    }

    // Uses find and not [], which would file an empty list for each path asked about. The pointer
    // stays good because nothing is added to the map once the copy begins.
    std::vector<Override>* overridesOf(const std::string& path) {
        const auto it = m_byPath.find(path);
        return it == m_byPath.end() ? nullptr : &it->second;
    }

    // Copies the template's objects at `srcPath` into `dst`, applying the overrides of each.
    void copyObjects(const Json& src, const std::string& srcPath, const std::string& prefix, Json& dst,
                     const std::string& dstPath) {
        if (!src.is_array()) {  // the builder reports it where it was written
            m_out.origins.push_back({dstPath, m_template.file, srcPath});
            return;
        }
        std::map<std::string, int> named;  // an override must name one object, not the first of two
        // Counts names among these siblings only, since the same name under another parent makes a
        // different path.
        for (const Json& o : src)
            if (o.is_object() && o.contains("name") && o["name"].is_string()) ++named[o["name"].get<std::string>()];
        for (std::size_t i = 0; i < src.size(); ++i) {
            const Json& o = src[i];
            const auto name = o.is_object() ? o.find("name") : o.end();
            const bool hasName = name != o.end() && name->is_string();
            // Under the prefix "room", an object "table" has the path "room/table"; at the top it
            // is just "table". An object with no name gets an empty path and takes no overrides.
            const std::string objectPath = hasName ? (prefix.empty() ? "" : prefix + "/") + name->get<std::string>() : "";
            std::vector<Override>* mine = hasName ? overridesOf(objectPath) : nullptr;
            if (mine && named[name->get<std::string>()] > 1) {
                // Marked used at the first of the twins, so the second does not repeat the error
                // and the end of the copy does not call the object missing. Both twins are then
                // copied unchanged.
                for (Override& ov : *mine)
                    if (!ov.used) {
                        ov.used = true;
                        error(ov.at + "/object", "two objects of the template are \"" + objectPath +
                                                     "\"; an override needs a path that names one object");
                    }
                mine = nullptr;
            }
            // Comes before the output path is made, so a removed object leaves no gap: with 1 of
            // 0, 1, 2 removed, the template's /objects/2 becomes /objects/1 and its origin still
            // says /objects/2.
            if (mine && removes(*mine, objectPath)) continue;
            const std::string outPath = joinPath(dstPath, dst.size());
            m_out.origins.push_back({outPath, m_template.file, joinPath(srcPath, i)});
            if (!o.is_object()) {
                dst.push_back(o);
                continue;
            }
            // An instance is copied as it stands, because its contents are not in this document.
            // Removing it whole was handled above; other overrides of it, or of paths below it,
            // are refused.
            if (o.contains("template")) {
                refuseInsideInstance(objectPath, o);
                dst.push_back(o);
                continue;
            }
            Json copy = Json::object();
            // "children" is left out because the recursive copy below has to apply the overrides
            // of what lies inside.
            for (const auto& [key, value] : o.items())
                if (key != "children") copy[key] = value;
            if (mine) setFields(*mine, objectPath, copy, outPath);
            if (o.contains("children")) {
                copy["children"] = Json::array();
                copyObjects(o["children"], joinPath(joinPath(srcPath, i), "children"), objectPath, copy["children"],
                            outPath + "/children");
                // The recursive call writes nothing for a value that is not an array, so the value
                // is passed on as written in place of the empty array.
                if (!o["children"].is_array()) copy["children"] = o["children"];
            }
            // Runs after the template's own children are copied, so additions go to the end, and
            // overrides cannot reach into the objects they add.
            if (mine) addChildren(*mine, copy, outPath);
            dst.push_back(std::move(copy));
        }
    }

    // Only the entries that ask for removal are marked used. One that sets fields on the same
    // object stays unused and is later reported as aimed at a removed object.
    bool removes(std::vector<Override>& list, const std::string& objectPath) {
        bool removed = false;
        for (Override& ov : list)
            if (ov.entry->contains("remove")) removed = ov.used = true;
        if (removed) m_removed.push_back(objectPath);
        return removed;
    }

    bool isRemoved(const std::string& path) const {
        // True for a removed object and for what was below it. The test for '/' keeps "room2" from
        // counting as inside a removed "room".
        for (const std::string& r : m_removed)
            if (path == r || (path.size() > r.size() && path.compare(0, r.size(), r) == 0 && path[r.size()] == '/')) return true;
        return false;
    }

    void refuseInsideInstance(const std::string& objectPath, const Json& o) {
        const std::string id = o["template"].is_string() ? o["template"].get<std::string>() : "?";
        // Goes through all the filed paths, since those inside the instance are never met by the
        // walk and would otherwise be reported as objects the template lacks.
        for (auto& [path, list] : m_byPath) {
            const bool inside =
                path == objectPath || (path.size() > objectPath.size() && path.compare(0, objectPath.size(), objectPath) == 0 &&
                                       path[objectPath.size()] == '/');
            if (!inside || objectPath.empty()) continue;
            for (Override& ov : list)
                if (!ov.used) {
                    ov.used = true;
                    error(ov.at + "/object", "\"" + objectPath + "\" is an instance of the template \"" + id +
                                                 "\"; an override cannot change what is inside it");
                }
        }
    }

    // Sets values key by key on the one component of the named type. A value is replaced whole,
    // not merged: {"a": 1, "b": 2} with an override {"b": 3} gives {"a": 1, "b": 3}. When two
    // overrides set the same key, the later one wins.
    void setFields(std::vector<Override>& list, const std::string& objectPath, Json& copy, const std::string& outPath) {
        for (Override& ov : list) {
            if (!ov.entry->contains("fields")) continue;
            ov.used = true;
            const std::string& type = (*ov.entry)["component"].get_ref<const std::string&>();
            // Null when the object has no component array; the loop then does not run, no match is
            // found, and the error below ends this override before `comps` is followed.
            Json* comps = copy.contains("components") && copy["components"].is_array() ? &copy["components"] : nullptr;
            std::vector<std::size_t> matches;
            std::string present;
            for (std::size_t k = 0; comps && k < comps->size(); ++k) {
                const Json& c = (*comps)[k];
                const std::string t =
                    c.is_object() && c.contains("type") && c["type"].is_string() ? c["type"].get<std::string>() : "";
                if (t == type) matches.push_back(k);
                present += (present.empty() ? "" : ", ") + t;
            }
            // Exactly one match is needed. Zero lists the types the object does have, which helps
            // with a misspelt name; two or more give no way to choose.
            if (matches.size() != 1) {
                error(ov.at + "/component", matches.empty()
                                                ? "the object \"" + objectPath + "\" of the template has no component \"" + type +
                                                      "\" (it has: " + (present.empty() ? "none" : present) + ")"
                                                : "the object \"" + objectPath + "\" of the template has " +
                                                      std::to_string(matches.size()) + " components \"" + type +
                                                      "\"; an override cannot tell which one it means");
                continue;
            }
            Json& comp = (*comps)[matches.front()];
            if (!comp.contains("fields")) comp["fields"] = Json::object();
            if (!comp["fields"].is_object()) continue;  // the builder reports the template's own fault
            const std::string fieldsPath = joinPath(joinPath(outPath, "components"), matches.front()) + "/fields";
            for (const auto& [key, value] : (*ov.entry)["fields"].items()) {
                comp["fields"][key] = value;
                // Gives this one field an origin in the scene file, while the object around it
                // keeps its origin in the template.
                m_out.origins.push_back({joinPath(fieldsPath, key), m_file, joinPath(ov.at + "/fields", key)});
            }
        }
    }

    // Appends in the order of the overrides. With 2 children already there, an override's first
    // addition becomes children/2, with an origin in the scene file. An empty "children" array
    // adds nothing but still counts as used.
    void addChildren(std::vector<Override>& list, Json& copy, const std::string& outPath) {
        for (Override& ov : list) {
            if (!ov.entry->contains("children")) continue;
            ov.used = true;
            if (!copy.contains("children")) copy["children"] = Json::array();
            if (!copy["children"].is_array()) continue;  // the builder reports the template's own fault
            const Json& added = (*ov.entry)["children"];
            for (std::size_t k = 0; k < added.size(); ++k) {
                m_out.origins.push_back(
                    {joinPath(outPath + "/children", copy["children"].size()), m_file, joinPath(ov.at + "/children", k)});
                copy["children"].push_back(added[k]);
            }
        }
    }

    const std::string& m_file;
    const Template& m_template;
    ExpandedScene& m_out;
    std::map<std::string, std::vector<Override>> m_byPath;
    std::vector<std::string> m_removed;
    std::vector<std::string> m_errors;
};

}  // namespace

// The test is only for the key at the top of the document; a "template" inside one of its objects
// is an ordinary instance. The type of the id is checked later, so that a wrong one is reported.
bool instantiatesSceneTemplate(const Json& scene) { return scene.is_object() && scene.contains("template"); }

// Returns true only when the merge itself found no fault. On false, `out` may hold part of a
// document and must not be built. Faults in the values themselves are left to the build that
// follows.
bool expandSceneTemplate(const Json& scene, const std::string& file, TemplateLibrary& templates, ExpandedScene& out,
                         std::vector<std::string>& errors) {
    out = {};
    // Returns false so that a caller can report and leave in one statement.
    const auto fail = [&](const std::string& path, const std::string& message) {
        errors.push_back(file + ": " + path + ": " + message);
        return false;
    };
    if (!instantiatesSceneTemplate(scene)) return fail("/template", "expected the id of a scene template");
    for (const auto& [key, value] : scene.items())
        if (key != "template" && key != "overrides" && key != "objects" && key != "comment")
            return fail(joinPath("", key),
                        "unknown key \"" + key + "\" in a scene made from a template (template, overrides, objects, comment)");
    const Json& id = scene["template"];
    if (!id.is_string()) return fail("/template", "expected a template id, got " + describeJson(id));
    // Held back so that the line naming the scene comes first and the reasons the template cannot
    // be used follow it.
    std::vector<std::string> why;
    TemplateRef t = templates.get(id.get<std::string>(), why);
    if (!t) {
        fail("/template", "template \"" + id.get<std::string>() + "\" cannot be used");
        errors.insert(errors.end(), why.begin(), why.end());
        return false;
    }
    if (!t->isScene())
        return fail("/template", "template \"" + t->id + "\" (" + t->file +
                                     ") is one object, not a scene {\"objects\": [...]}; use it from an object of "
                                     "\"objects\" as {\"template\": \"" +
                                     t->id + "\"}");
    Expansion expansion(file, *t, out);
    // Stops before the copy when an override is malformed: it was not filed, so going on would
    // merge a scene without it.
    if (scene.contains("overrides") && !expansion.readOverrides(scene["overrides"])) {
        errors.insert(errors.end(), expansion.errors().begin(), expansion.errors().end());
        return false;
    }
    expansion.copyTemplate();
    if (scene.contains("objects")) expansion.addObjects(scene["objects"]);
    errors.insert(errors.end(), expansion.errors().begin(), expansion.errors().end());
    return expansion.errors().empty();
}

}  // namespace motor
