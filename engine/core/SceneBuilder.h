#pragma once
// Builds object trees from scene and template JSON through the type registry. Nothing
// built here is live: the world wakes the tree only when the whole file loaded cleanly,
// so a broken file never half-loads.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/TemplatePlan.h"
#include "engine/core/Templates.h"

namespace motor {

class World;

class SceneBuilder {
public:
    // When a template's plan starts keeping the values its builds read (TemplatePlan.h). A
    // kitchen makes many of its own objects from a template once or twice as it loads, and
    // keeping costs about a read: those plans keep from their second build from the plan. An
    // object made while the game runs (a dish, a clock, a customer) is made again and again:
    // World::instantiate keeps from the first.
    enum class Keeping { FromSecondPlanBuild, FromFirstPlanBuild };
    explicit SceneBuilder(World& world, Keeping keeping = Keeping::FromSecondPlanBuild)
        : m_world(world), m_buildsBeforeKeeping(keeping == Keeping::FromFirstPlanBuild ? 1u : 2u) {}
    // {"objects": [...]}, or a scene made from a scene template (SceneTemplate.h): the
    // top-level objects, or nothing with errors.
    std::vector<std::unique_ptr<GameObject>> buildScene(const nlohmann::json& doc, const std::string& file,
                                                        std::vector<std::string>& errors);
    std::unique_ptr<GameObject> buildTemplate(const Template& t, std::vector<std::string>& errors);
    // A copy of a live object from its snapshot (an object in the file form, fields as written).
    std::unique_ptr<GameObject> buildCopy(const nlohmann::json& snapshot, const std::string& originalPath,
                                          std::vector<std::string>& errors);

private:
    std::vector<std::unique_ptr<GameObject>> buildObjects(const nlohmann::json& doc, const std::string& file,
                                                          const std::vector<SceneOrigin>* origins,
                                                          std::vector<std::string>& errors);
    std::unique_ptr<GameObject> buildObject(const nlohmann::json& j, const std::string& path, LoadContext& ctx);
    std::unique_ptr<GameObject> buildTemplateInstance(const nlohmann::json& j, const std::string& path, LoadContext& ctx);
    void readTransform(const nlohmann::json& j, GameObject& o, const std::string& path, LoadContext& ctx);
    void applyTransform(const TemplatePlan::Transform& t, GameObject& o, LoadContext& ctx);
    // The same from a plan, from what it kept when it did; keeps what reads cleanly when asked.
    void applyPlanTransform(const TemplatePlan::Transform& t, GameObject& o, LoadContext& ctx, bool keep);
    // A template's plan, read from a document that built cleanly (nothing is checked again).
    TemplatePlan::Object planObject(const nlohmann::json& j, const std::string& path);
    std::unique_ptr<GameObject> buildFromPlan(const TemplatePlan::Object& p, LoadContext& ctx);
    void buildComponent(const nlohmann::json& j, GameObject& o, const std::string& path, LoadContext& ctx);
    World& m_world;
    unsigned m_buildsBeforeKeeping;
};

}  // namespace motor
