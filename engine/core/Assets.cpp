#include "engine/core/Assets.h"

#include <algorithm>
#include <set>

#include "engine/core/JsonRead.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Platform.h"
#include "engine/core/Registry.h"

namespace motor {
namespace fs = std::filesystem;

namespace {
// While a batch loads, its assets are found here before they join the database.
thread_local std::map<std::string, std::shared_ptr<Asset>>* g_staging = nullptr;

// The references read so far between the batch's assets, and the asset whose fields are being
// read. A reference that would close a loop (an ingredient among its own optional ones, two
// assets naming each other) is refused: assets hold each other by shared pointers, so a loop
// would never be freed, and a walk along the references would never end.
struct StagedReferences {
    const Asset* reading = nullptr;
    std::map<const Asset*, std::vector<const Asset*>> edges;
    std::vector<std::string> loops;  // "<reader id>" -> "<referenced id>", as read
};
thread_local StagedReferences* g_references = nullptr;

bool reaches(const StagedReferences& r, const Asset* from, const Asset* to) {
    std::vector<const Asset*> todo{from};
    std::set<const Asset*> seen;
    while (!todo.empty()) {
        const Asset* a = todo.back();
        todo.pop_back();
        if (a == to) return true;
        if (!seen.insert(a).second) continue;
        if (const auto it = r.edges.find(a); it != r.edges.end()) todo.insert(todo.end(), it->second.begin(), it->second.end());
    }
    return false;
}

bool isValidAssetId(const std::string& id) {
    return !id.empty() && id.size() <= 128 && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ' ';
    });
}
}  // namespace

std::shared_ptr<Asset> AssetDatabase::find(const std::string& id) const {
    if (g_staging)
        if (const auto it = g_staging->find(id); it != g_staging->end()) {
            if (StagedReferences* r = g_references; r && r->reading) {
                if (reaches(*r, it->second.get(), r->reading)) {
                    r->loops.push_back(id);
                    return nullptr;
                }
                r->edges[r->reading].push_back(it->second.get());
            }
            return it->second;
        }
    const auto it = m_assets.find(id);
    if (it == m_assets.end()) return nullptr;
    if (StagedReferences* r = g_staging ? g_references : nullptr; r && r->reading)
        r->edges[r->reading].push_back(it->second.get());
    return it->second;
}

void AssetDatabase::clear() {
    ++m_revision;
    m_assets.clear();
    m_refersTo.clear();
    m_unreadTemplates.clear();
    m_checkedThrough.clear();
}

bool AssetDatabase::checkTemplatesOf(const std::vector<const Asset*>& roots, TemplateLibrary& templates,
                                     std::vector<std::string>& errors) {
    if (m_unreadTemplates.empty()) return true;
    // Every asset the roots lead to, nearest first, except those already checked through.
    std::vector<const Asset*> reached;
    std::set<const Asset*> seen;
    for (const Asset* a : roots)
        if (!m_checkedThrough.count(a) && seen.insert(a).second) reached.push_back(a);
    for (std::size_t i = 0; i < reached.size(); ++i)
        if (const auto it = m_refersTo.find(reached[i]); it != m_refersTo.end())
            for (const Asset* next : it->second)
                if (!m_checkedThrough.count(next) && seen.insert(next).second) reached.push_back(next);
    bool ok = true;
    bool whole = true;  // every template reached is checked by now
    for (const Asset* a : reached) {
        const auto it = m_unreadTemplates.find(a);
        if (it == m_unreadTemplates.end()) continue;
        // Taken out while they are checked: a template's dry build may reach this asset again.
        std::vector<TemplateUse> uses = std::move(it->second);
        m_unreadTemplates.erase(it);
        std::vector<TemplateUse> left;  // broken ones, refused again with the same errors if asked again
        for (auto& use : uses) {
            if (templates.isBeingRead(use.ref->id)) {
                // Its own dry build named this asset: that build says whether it is sound,
                // so the use stays to be checked when next reached.
                whole = false;
                left.push_back(std::move(use));
            } else if (!templates.check(use, errors)) {
                ok = false;
                left.push_back(std::move(use));
            }
        }
        if (!left.empty()) m_unreadTemplates[a] = std::move(left);
    }
    if (ok && whole) m_checkedThrough.insert(reached.begin(), reached.end());
    return ok;
}

std::string AssetDatabase::fileOf(const std::string& id) const {
    const auto it = m_files.find(id);
    return it == m_files.end() ? std::string() : it->second;
}

bool AssetDatabase::loadFolder(const fs::path& folder, TemplateLibrary* templates) {
    std::vector<std::pair<std::string, nlohmann::json>> docs;
    m_errors.clear();
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        m_errors.push_back(folder.string() + ": /: no such asset folder");
        return false;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> parseErrors;
    for (const auto& f : files) {
        // Lexically: the walk gave folder/..., and resolving every link of both paths costs a
        // system call per folder level and file.
        const std::string label = "assets/" + f.lexically_relative(folder).generic_string();
        nlohmann::json doc;
        std::string why;
        if (readJsonFile(f, doc, why))
            docs.emplace_back(label, std::move(doc));
        else
            parseErrors.push_back(label + ": " + why);
    }
    bool ok = false;
    try {
        ok = loadDocuments(docs, templates);
    } catch (const std::exception& e) {  // a reader that met a value it did not expect
        m_errors.push_back(folder.string() + ": /: cannot be read: " + e.what());
    }
    m_errors.insert(m_errors.begin(), parseErrors.begin(), parseErrors.end());
    return ok && parseErrors.empty();
}

bool AssetDatabase::loadDocuments(const std::vector<std::pair<std::string, nlohmann::json>>& docs, TemplateLibrary* templates) {
    m_errors.clear();
    struct Pending {
        std::shared_ptr<Asset> asset;
        const nlohmann::json* fields;
        std::string file;
        std::string path;
        bool readCleanly = true;
    };
    std::map<std::string, std::shared_ptr<Asset>> staged;
    std::map<std::string, std::string> stagedFiles;
    std::vector<Pending> pending;
    LoadContext ctx;
    ctx.assets = this;
    ctx.templates = templates;
    const bool templatesOnFirstUse = templates && templates->checksOnFirstUse();
    std::map<const Asset*, std::vector<TemplateUse>> stagedUses;
    static const nlohmann::json emptyFields = nlohmann::json::object();

    const auto createOne = [&](const nlohmann::json& j, const std::string& file, const std::string& path) {
        ctx.file = file;
        if (!j.is_object()) {
            ctx.error(path, "expected an asset {\"type\", \"id\", \"fields\"}, got " + describeJson(j));
            return;
        }
        for (const auto& [key, v] : j.items())
            if (key != "type" && key != "id" && key != "fields" && key != "comment")
                ctx.error(joinPath(path, key), "unknown key \"" + key + "\" in an asset");
        const auto type = j.find("type");
        const auto id = j.find("id");
        if (type == j.end() || !type->is_string()) {
            ctx.error(joinPath(path, "type"), "expected the asset type name");
            return;
        }
        if (id == j.end() || !id->is_string() || !isValidAssetId(id->get<std::string>())) {
            ctx.error(joinPath(path, "id"), "expected an asset id (letters, digits, _ - . and blanks)");
            return;
        }
        const TypeInfo* info = Registry::instance().find(type->get<std::string>());
        if (!info || info->kind != TypeKind::Asset) {
            ctx.error(joinPath(path, "type"), "unknown asset type \"" + type->get<std::string>() + "\"");
            return;
        }
        const std::string key = id->get<std::string>();
        if (staged.count(key) || m_assets.count(key)) {
            ctx.error(joinPath(path, "id"), "duplicate asset id \"" + key + "\"");
            return;
        }
        auto asset = info->makeAsset();
        asset->m_id = key;
        asset->m_type = info;
        staged[key] = asset;
        stagedFiles[key] = file;
        const auto fields = j.find("fields");
        pending.push_back({asset, fields == j.end() ? &emptyFields : &*fields, file, path});
    };

    for (const auto& [file, doc] : docs) {
        if (doc.is_object() && doc.contains("assets")) {
            const auto& list = doc["assets"];
            if (!list.is_array()) {
                ctx.file = file;
                ctx.error("/assets", "expected an array of assets");
                continue;
            }
            for (std::size_t i = 0; i < list.size(); ++i) createOne(list[i], file, joinPath("/assets", i));
        } else {
            createOne(doc, file, "");
        }
    }

    g_staging = &staged;
    StagedReferences references;
    g_references = &references;
    struct Unstage {  // also when a reader throws: nothing may point at this call's locals after it
        ~Unstage() {
            g_staging = nullptr;
            g_references = nullptr;
        }
    } unstage;
    for (auto& p : pending) {
        ctx.file = p.file;
        references.reading = p.asset.get();
        references.loops.clear();
        const std::size_t errorsBefore = ctx.errors.size();
        const TypeInfo* info = p.asset->typeInfo();
        const std::string fieldsPath = joinPath(p.path, "fields");
        if (!p.fields->is_object()) {
            ctx.error(fieldsPath, "expected an object of field values");
            p.readCleanly = false;
            continue;
        }
        std::vector<TemplateUse> uses;
        ctx.templateUses = templatesOnFirstUse ? &uses : nullptr;
        for (const auto& [key, value] : p.fields->items()) {
            const FieldInfo* f = info->field(key);
            if (!f) {
                ctx.error(joinPath(fieldsPath, key), "unknown field \"" + key + "\" of " + info->name);
                continue;
            }
            f->read(static_cast<void*>(p.asset.get()), value, ctx, joinPath(fieldsPath, key));
        }
        ctx.templateUses = nullptr;
        if (!uses.empty()) stagedUses[p.asset.get()] = std::move(uses);
        for (const auto& f : info->fields)
            if (f.required && !p.fields->contains(f.name))
                ctx.error(fieldsPath, "missing required field \"" + f.name + "\" of " + info->name);
        // The field reader said the refused reference names no asset; say what it really is.
        for (const auto& target : references.loops) {
            const std::string said = "no asset with id \"" + target + "\"";
            for (std::size_t i = errorsBefore; i < ctx.errors.size(); ++i) {
                std::string& e = ctx.errors[i];
                if (e.size() >= said.size() && e.compare(e.size() - said.size(), said.size(), said) == 0)
                    e.replace(e.size() - said.size(), said.size(),
                              "\"" + target + "\" leads back to \"" + p.asset->id() +
                                  "\"; an asset cannot contain itself, directly or through other assets");
            }
        }
        p.readCleanly = ctx.errors.size() == errorsBefore;
    }
    references.reading = nullptr;
    g_references = nullptr;
    ctx.runDeferred();
    g_staging = nullptr;
    for (const auto& p : pending) {
        // An asset whose fields did not read is not checked further: its own checks would
        // only repeat the reading errors in other words.
        if (!p.readCleanly) continue;
        AssetProblems problems;
        p.asset->validate(problems);
        ctx.file = p.file;
        for (const auto& item : problems.items())
            ctx.error(joinPath(p.path, "fields") + (item.fieldPath.empty() ? "" : "/" + item.fieldPath), item.message);
    }
    m_errors = ctx.errors;
    if (!m_errors.empty()) return false;
    ++m_revision;
    for (auto& [id, a] : staged) m_assets[id] = a;
    for (auto& [id, f] : stagedFiles) m_files[id] = f;
    for (auto& [a, to] : references.edges) {
        auto& kept = m_refersTo[a];
        kept.insert(kept.end(), to.begin(), to.end());
    }
    for (auto& [a, uses] : stagedUses) m_unreadTemplates[a] = std::move(uses);
    return true;
}

}  // namespace motor
