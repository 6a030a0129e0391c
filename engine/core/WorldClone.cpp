// World::clone: a live object is written in the file form (its registered fields as content
// would author them) and built again, so a copy wakes exactly as an instantiated template.
#include "engine/core/Log.h"
#include "engine/core/Misuse.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/World.h"

namespace motor {
namespace {
// Recurses depth first, so the returned JSON nests the whole subtree; the object's parent is not
// recorded.
nlohmann::json snapshot(const GameObject& o) {
    nlohmann::json j;
    j["name"] = o.name();
    j["active"] = o.activeSelf();
    const Transform& t = o.transform();
    // Local values, not world ones: a child at local x 2 under an unrotated, unscaled parent at x
    // 10 writes 2, so the copy keeps that offset under whichever parent it gets.
    j["position"] = {t.localPosition().x, t.localPosition().y, t.localPosition().z};
    j["scale"] = {t.localScale().x, t.localScale().y, t.localScale().z};
    j["rotation"] = t.localRotation();
    nlohmann::json comps = nlohmann::json::array();
    for (const auto& c : o.components()) {
        if (!c->isAlive()) continue;  // destroyed this frame
        const Component& component = *c;
        // typeid on this reference yields the dynamic type, so the lookup is for the derived
        // component, not for Component itself.
        const TypeInfo* type = Registry::instance().find(typeid(component));
        if (!type) {
            Log::warning("Copy of '" + o.path() + "': a component of an unregistered type is left out");
            continue;
        }
        nlohmann::json fields = nlohmann::json::object();
        for (const auto& f : type->fields) fields[f.name] = f.write(c.get());
        comps.push_back({{"type", type->name}, {"enabled", c->enabled()}, {"fields", std::move(fields)}});
    }
    j["components"] = std::move(comps);
    nlohmann::json children = nlohmann::json::array();
    // Destroys are deferred to the end of the step, so a doomed child can still be listed here;
    // writing it would bring it back in the copy.
    for (const auto& ch : o.children())
        if (!ch->isDestroyed()) children.push_back(snapshot(*ch));
    j["children"] = std::move(children);
    return j;
}
}  // namespace

GameObject* World::clone(GameObject& original, GameObject* parent) {
    if (!usableObject(*this, &original, "World::clone")) return nullptr;
    if (parent && !usableObject(*this, parent, "World::clone (parent)")) return nullptr;
    std::vector<std::string> errors;
    // The snapshot is complete before building starts, so even with `parent` set to the original
    // the copy cannot contain itself.
    std::unique_ptr<GameObject> root = SceneBuilder(*this).buildCopy(snapshot(original), original.path(), errors);
    if (!root) {
        for (const auto& e : errors) Log::error(e);
        return nullptr;
    }
    return adoptInstance(std::move(root), parent, nullptr);
}

}  // namespace motor
