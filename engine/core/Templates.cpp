/*
 * Reads templates by id, checks them and keeps them in one cache, so holders of an id share one
 * object. get() is the way in: it returns a checked entry or has load() read the file, test its
 * shape and dry-build it, and that build can come back through FieldCodec for the templates it
 * names. With checking put off, FieldCodec takes an unread entry from named() and notes the use;
 * check() later fills that same entry through get().
 */
#include "engine/core/Templates.h"

#include <algorithm>

#include "engine/core/JsonRead.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/World.h"

namespace motor {

// Returns a reference, so the fallback is a static string. A null document, as in an unread
// template, ends there too. The reference points into `object` and goes stale when that is
// replaced.
const std::string& Template::rootName() const {
    static const std::string none;
    const auto it = object.find("name");
    return it != object.end() && it->is_string() ? it->get_ref<const std::string&>() : none;
}

bool TemplateLibrary::isValidId(const std::string& id) {
    // Plain names, optionally in sub-folders; never "..", never absolute.
    if (id.empty() || id.size() > 128 || id.front() == '/' || id.back() == '/') return false;
    if (id.find("..") != std::string::npos || id.find("//") != std::string::npos) return false;
    // The id becomes part of a file path, so only listed characters pass: "soups/red-1" does,
    // "a.b" and "a\b" do not. The unsigned char keeps bytes above 127 valid for isalnum.
    return std::all_of(id.begin(), id.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '/' || c == ' '; });
}

// Nothing is checked here: `unread` stays false, so get() returns the template without load(). An
// entry already under this id is replaced, while its holders keep the old one.
TemplateRef TemplateLibrary::add(const std::string& id, nlohmann::json object, const std::string& fileLabel) {
    auto t = std::make_shared<Template>();
    t->id = id;
    t->file = fileLabel.empty() ? "templates/" + id + ".json" : fileLabel;
    t->object = std::move(object);
    m_cache[id] = t;
    return t;
}

// Touches no file and accepts any id; a bad one is reported only once load() runs.
TemplateRef TemplateLibrary::named(const std::string& id) {
    std::shared_ptr<Template>& t = m_cache[id];
    if (!t) {
        t = std::make_shared<Template>();
        t->id = id;
        t->file = "templates/" + id + ".json";
        t->unread = true;
    }
    return t;
}

bool TemplateLibrary::isBeingRead(const std::string& id) const {
    return std::find(m_loading.begin(), m_loading.end(), id) != m_loading.end();
}

TemplateRef TemplateLibrary::get(const std::string& id, std::vector<std::string>& errors) {
    const auto it = m_cache.find(id);
    // One being read (an unread one is filled while its dry build runs) is not handed out.
    if (it != m_cache.end() && !it->second->unread && !isBeingRead(id)) return it->second;
    // An unread template is filled in place: the assets that named it hold this very one.
    std::shared_ptr<Template> t = it != m_cache.end() ? it->second : nullptr;
    if (!t) {
        t = std::make_shared<Template>();
        t->id = id;
        t->file = "templates/" + id + ".json";
        t->unread = true;
    }
    // A new template enters the cache only after it loads, so an id that failed is read again at
    // the next call.
    if (!load(*t, errors)) return nullptr;
    m_cache[id] = t;
    return t;
}

bool TemplateLibrary::check(const Template& t, std::vector<std::string>& errors) {
    if (!t.unread) return true;
    const auto it = m_cache.find(t.id);
    // get() fills the cache's own entry, so another object with the same id would stay unread;
    // hence addresses are compared, not ids.
    if (it == m_cache.end() || it->second.get() != &t) {
        errors.push_back(t.file + ": /: template \"" + t.id + "\" belongs to another world's templates");
        return false;
    }
    return get(t.id, errors) != nullptr;
}

// `use.ref` must not be null. The template's errors are gathered apart so that the line naming the
// use comes before them. The scene test has to follow the check: an unread template has no
// "objects" key yet.
bool TemplateLibrary::check(const TemplateUse& use, std::vector<std::string>& errors) {
    LoadContext ctx;
    ctx.file = use.file;
    std::vector<std::string> why;
    if (!check(*use.ref, why)) {
        ctx.error(use.path, "template \"" + use.ref->id + "\" cannot be used");
        ctx.errors.insert(ctx.errors.end(), why.begin(), why.end());
    } else if (use.ref->isScene()) {
        ctx.error(use.path, "template \"" + use.ref->id + "\" is a whole scene, not one object to create");
    }
    errors.insert(errors.end(), ctx.errors.begin(), ctx.errors.end());
    return ctx.ok();
}

bool TemplateLibrary::load(Template& t, std::vector<std::string>& errors) {
    const std::string& id = t.id;
    const std::string& label = t.file;
    if (!isValidId(id)) {
        errors.push_back(label + ": / : \"" + id + "\" is not a template id");
        return false;
    }
    // If A holds B and B holds A, the list is [A, B] when A is asked for again, and the read stops
    // here, before `t` is touched: it may be the very entry the outer read is filling.
    if (std::find(m_loading.begin(), m_loading.end(), id) != m_loading.end()) {
        errors.push_back(label + ": /: the template contains itself");
        return false;
    }
    const auto file = ContentFolder::path() / "templates" / (id + ".json");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        errors.push_back(label + ": /: no such template file");
        return false;
    }
    nlohmann::json doc;
    if (std::string why; !readJsonFile(file, doc, why)) {
        errors.push_back(label + ": " + why);
        return false;
    }
    // A dry build checks every field and reference once; nothing of it goes live. A scene
    // template is checked as the scenes made from it are built, each error naming the file
    // where the value was written: alone it may lack what every scene sets.
    if (!doc.is_object() || (doc.contains("objects") && !doc["objects"].is_array())) {
        errors.push_back(label + ": /: expected an object {\"name\": ...} or a scene {\"objects\": [...]}, got " +
                         describeJson(doc));
        return false;
    }
    // Set before the checks below, since isScene() and the dry build look at `t` itself.
    t.object = std::move(doc);
    t.unread = false;
    // Undoes the fill. The plan goes too, because its values point into the document being
    // dropped.
    const auto refuse = [&t] {
        t.object = nullptr;
        t.plan = nullptr;
        t.unread = true;
        return false;
    };
    if (t.isScene()) {
        for (const auto& [key, value] : t.object.items())
            if (key != "objects" && key != "comment") {
                errors.push_back(label + ": " + joinPath("", key) + ": unknown key \"" + key + "\" in a scene template");
                return refuse();
            }
    } else if (m_world) {
        // The id is listed only during the build, where nested references are resolved, and leaves
        // on success and failure alike. Without a world this step is skipped, and only the shape
        // has been checked.
        m_loading.push_back(id);
        std::vector<std::string> buildErrors;
        std::unique_ptr<GameObject> dry = SceneBuilder(*m_world).buildTemplate(t, buildErrors);
        m_loading.pop_back();
        if (!dry) {
            errors.insert(errors.end(), buildErrors.begin(), buildErrors.end());
            return refuse();
        }
    }
    return true;
}

// Null is a valid empty reference. When uses are collected, true means only that the value was a
// string: a missing file or a scene template shows up later, in check().
bool FieldCodec<TemplateRef>::read(const Json& j, TemplateRef& out, LoadContext& ctx, const std::string& path) {
    out.reset();
    if (j.is_null()) return true;
    if (!j.is_string()) {
        ctx.error(path, "expected a template id, got " + describeJson(j));
        return false;
    }
    if (!ctx.templates) {
        ctx.error(path, "templates cannot be referred to here");
        return false;
    }
    if (ctx.templateUses) {  // read and checked when first needed (TemplateLibrary::setCheckOnFirstUse)
        out = ctx.templates->named(j.get_ref<const std::string&>());
        ctx.templateUses->push_back({out, ctx.file, path});
        return true;
    }
    std::vector<std::string> errors;
    out = ctx.templates->get(j.get_ref<const std::string&>(), errors);
    if (!out) {
        ctx.error(path, "template \"" + j.get<std::string>() + "\" cannot be used");
        ctx.errors.insert(ctx.errors.end(), errors.begin(), errors.end());
        return false;
    }
    if (out->isScene()) {
        ctx.error(path, "template \"" + out->id + "\" is a whole scene, not one object to create");
        out.reset();
        return false;
    }
    return true;
}

}  // namespace motor
