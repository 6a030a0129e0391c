/*
 * Supports a load that reads fields from JSON: it gathers errors, finds objects by path and runs
 * the work put off until the tree exists. Readers build a value's path with joinPath and pass it
 * to error, which only records, so reading can go on and ok() tells the outcome. Deferred work
 * should run once pathRoot or sceneRoots is filled, since resolveObject searches from them.
 */
#include "engine/core/LoadContext.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace motor {

void LoadContext::error(const std::string& jsonPath, const std::string& message) {
    const SceneOrigin* from = nullptr;
    if (origins)
        for (const SceneOrigin& o : *origins) {
            // The match must end at a whole path segment: an origin at "/objects/1" covers
            // "/objects/1/name" but not "/objects/10".
            const bool within = jsonPath.compare(0, o.path.size(), o.path) == 0 &&
                                (jsonPath.size() == o.path.size() || jsonPath[o.path.size()] == '/');
            // Origins can nest, so the longest matching path wins; on equal lengths the earlier
            // entry stays.
            if (within && (!from || o.path.size() > from->path.size())) from = &o;
        }
    // With path "/objects/2" and sourcePath "/root", an error at "/objects/2/name" is reported at
    // "/root/name".
    const std::string where = from ? from->sourcePath + jsonPath.substr(from->path.size()) : jsonPath;
    errors.push_back((from ? from->file : file) + ": " + (where.empty() ? std::string("/") : where) + ": " + message);
}

GameObject* LoadContext::resolveObject(std::string_view path) const {
    if (!copiedFrom.empty() && pathRoot) {
        if (path == copiedFrom) return pathRoot;
        // With copiedFrom "A/B", "A/B/C" looks up "C" under the copy, while "A/BC" fails the slash
        // test and is sought in the world.
        if (path.size() > copiedFrom.size() && path.substr(0, copiedFrom.size()) == copiedFrom && path[copiedFrom.size()] == '/')
            return pathRoot->findChild(path.substr(copiedFrom.size() + 1));
        if (!world) return nullptr;
        const std::size_t slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        for (const auto* roots : {&world->sceneRoots(), &world->persistentRoots()})
            for (const auto& r : *roots)
                if (!r->isDestroyed() && r->name() == first) {
                    if (slash == std::string_view::npos) return r.get();
                    // Roots may share a name, so one lacking the child doesn't end the search.
                    if (GameObject* o = r->findChild(path.substr(slash + 1))) return o;
                }
        return nullptr;
    }
    if (pathRoot) {
        if (path.empty() || path == ".") return pathRoot;
        return pathRoot->findChild(path);
    }
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (GameObject* r : sceneRoots)
        if (r->name() == first) {
            if (slash == std::string_view::npos) return r;
            if (GameObject* o = r->findChild(path.substr(slash + 1))) return o;
        }
    return nullptr;
}

void LoadContext::runDeferred() {
    // Resolving can queue more work (a binding's constant reference); run until done.
    for (std::size_t i = 0; i < deferred.size(); ++i) {
        // Moved out before the call because fn may append to deferred, and a reallocation would
        // otherwise relocate the function while it runs. Indexing survives that growth too.
        auto fn = std::move(deferred[i]);
        fn();
    }
    deferred.clear();
}

std::string describeJson(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::string: return "a string \"" + v.get<std::string>() + "\"";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float: return "a number " + v.dump();
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::object: return "an object";
        default: return "an unreadable value";
    }
}

std::string joinPath(const std::string& base, std::string_view key) {
    // JSON Pointer escaping: ~ and / inside a key. Paths are made for every value a file
    // holds: one allocation each, the key copied whole unless it needs escaping.
    std::string out;
    out.reserve(base.size() + 1 + key.size());
    out += base;
    out += '/';
    if (key.find_first_of("~/") == std::string_view::npos) {
        out += key;
        return out;
    }
    for (char ch : key) {
        if (ch == '~')
            out += "~0";
        else if (ch == '/')
            out += "~1";
        else
            out += ch;
    }
    return out;
}

std::string joinPath(const std::string& base, std::size_t index) {
    // A 64-bit index has at most 20 digits, so to_chars cannot run out of room; it writes no
    // terminator, hence the append by range.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
    std::string out;
    out.reserve(base.size() + 1 + static_cast<std::size_t>(end - digits));
    out += base;
    out += '/';
    out.append(digits, end);
    return out;
}

}  // namespace motor
