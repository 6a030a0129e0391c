#pragma once
// What a file load carries while it reads fields: the file name for errors, the collected
// errors, where to find assets and templates, how to resolve object paths, and the
// references to resolve once the whole tree is built.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace motor {

class World;
class GameObject;
class AssetDatabase;
class TemplateLibrary;
class Asset;
struct TemplateUse;

// Where part of a document was written: everything at `path` and below in the document being
// built came from `sourcePath` in `file` (a scene built from a template, see SceneTemplate.h).
struct SceneOrigin {
    std::string path;
    std::string file;
    std::string sourcePath;
};

struct LoadContext {
    std::string file;  // as shown in errors, e.g. "scenes/Caribe.json"
    std::vector<std::string> errors;
    World* world = nullptr;
    AssetDatabase* assets = nullptr;
    TemplateLibrary* templates = nullptr;

    // Object paths: in a template they start at its root ("" or "." is the root itself,
    // "Vapor/Humo" a descendant); in a scene the first name is a top-level object.
    GameObject* pathRoot = nullptr;
    std::vector<GameObject*> sceneRoots;
    // A copy of a live object (World::clone): paths inside the original (its full path
    // "A/B" and below) lead to the copy under pathRoot; any other full path to the world.
    std::string copiedFrom;

    // Set when the document is a scene expanded from a template: errors then name the file
    // and path where the value was written.
    const std::vector<SceneOrigin>* origins = nullptr;

    // Set while assets' fields are read and their templates wait for first use: the templates
    // named, with where, instead of checked at once (TemplateLibrary::setCheckOnFirstUse).
    std::vector<TemplateUse>* templateUses = nullptr;
    // The assets a scene or template names while some asset's templates are still unread:
    // those templates are checked before what is built goes live.
    std::vector<const Asset*> namedAssets;

    // Work that needs the whole tree (object and component references, bindings).
    std::vector<std::function<void()>> deferred;

    void error(const std::string& jsonPath, const std::string& message);
    bool ok() const { return errors.empty(); }
    GameObject* resolveObject(std::string_view path) const;
    void runDeferred();
};

// "a string", "a number", "an object"... for "expected X, got Y" messages.
std::string describeJson(const nlohmann::json& value);
std::string joinPath(const std::string& base, std::string_view key);
std::string joinPath(const std::string& base, std::size_t index);

}  // namespace motor
