/*
 * Turns a JSON document into a tree of GameObjects, handed back whole or, once an error is
 * recorded, not at all. A build walks the JSON through buildObject and buildComponent with one
 * LoadContext, which gathers the errors and the work put off; that work runs once the tree stands,
 * and then the templates of named assets are checked. The first clean build of a template leaves a
 * TemplatePlan on it, and later builds go through buildFromPlan, which skips the checks and can
 * replay values kept from earlier reads. A template instance inside a document goes back through
 * buildTemplate with a context of its own. Plans point into the template's JSON, which must stay
 * in place while they are used.
 */
#include "engine/core/SceneBuilder.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneTemplate.h"
#include "engine/core/World.h"

namespace motor {
namespace {
using Json = nlohmann::json;

// The keys a kind of object may have: a few, looked through in place (no set built per object).
bool checkKeys(const Json& j, std::initializer_list<std::string_view> allowed, const std::string& path, LoadContext& ctx,
               const char* what) {
    // The loop goes on past a bad key so that one load reports them all. The callers in this file
    // drop the result: the error recorded in ctx is what fails the build.
    bool ok = true;
    for (const auto& [key, value] : j.items())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            ctx.error(joinPath(path, key), std::string("unknown key \"") + key + "\" in " + what);
            ok = false;
        }
    return ok;
}

// The templates of the assets just named that still wait for their check, checked now, so
// nothing built here goes live holding a broken one (TemplateLibrary::setCheckOnFirstUse).
void checkNamedAssetsTemplates(World& world, LoadContext& ctx) {
    // Its errors go into ctx.errors, so a build must call this before it copies that list out and
    // decides whether the tree is kept.
    if (ctx.namedAssets.empty()) return;
    world.assets().checkTemplatesOf(ctx.namedAssets, world.templates(), ctx.errors);
    ctx.namedAssets.clear();
}
}  // namespace

std::vector<std::unique_ptr<GameObject>> SceneBuilder::buildScene(const Json& doc, const std::string& file,
                                                                  std::vector<std::string>& errors) {
    // A scene made from a template is first merged into a plain {"objects": [...]} document.
    // `expanded` has to outlive buildObjects, which holds a pointer to its origins while it reads;
    // a scene with no template passes null origins.
    if (instantiatesSceneTemplate(doc)) {
        ExpandedScene expanded;
        if (!expandSceneTemplate(doc, file, m_world.templates(), expanded, errors)) return {};
        return buildObjects(expanded.doc, file, &expanded.origins, errors);
    }
    return buildObjects(doc, file, nullptr, errors);
}

// One context serves the whole scene, so put-off work and errors are shared by all its roots. A
// faulty object does not stop the others from being read, which lets one load list the faults of
// several objects.
std::vector<std::unique_ptr<GameObject>> SceneBuilder::buildObjects(const Json& doc, const std::string& file,
                                                                    const std::vector<SceneOrigin>* origins,
                                                                    std::vector<std::string>& errors) {
    LoadContext ctx;
    ctx.file = file;
    ctx.world = &m_world;
    ctx.assets = &m_world.assets();
    ctx.templates = &m_world.templates();
    ctx.origins = origins;
    std::vector<std::unique_ptr<GameObject>> roots;
    if (!doc.is_object()) {
        ctx.error("", "expected a scene object {\"objects\": [...]}, got " + describeJson(doc));
    } else if (!doc.contains("objects") || !doc["objects"].is_array()) {
        ctx.error("/objects", "expected an array of objects");
    } else {
        checkKeys(doc, {"objects", "comment"}, "", ctx, "a scene");
        const Json& objects = doc["objects"];
        // The path uses the index in the document, not the place in `roots`: if object 1 fails,
        // object 2 is still reported under /objects/2 although it lands at index 1 of the result.
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (auto o = buildObject(objects[i], joinPath("/objects", i), ctx)) {
                ctx.sceneRoots.push_back(o.get());
                roots.push_back(std::move(o));
            }
        // Runs only after the last root is listed in ctx.sceneRoots, so that put-off work sees the
        // whole scene, including objects written after the one that asked.
        ctx.runDeferred();
        checkNamedAssetsTemplates(m_world, ctx);
    }
    errors.insert(errors.end(), ctx.errors.begin(), ctx.errors.end());
    // Tests the caller's list, not ctx.errors: errors already in it when the call was made empty
    // the result too. Pass an empty list to judge this document alone.
    if (!errors.empty()) roots.clear();
    return roots;
}

// Builds one object from a template, from its plan when there is one and otherwise from its JSON.
// The template is const here, yet its plan is filled in, so a build leaves the next one less to
// do. Returns null with the reasons added to `errors`.
std::unique_ptr<GameObject> SceneBuilder::buildTemplate(const Template& t, std::vector<std::string>& errors) {
    // A template still marked unread is checked before anything reads its object; a failed check
    // has already put its reasons in `errors`.
    if (t.unread && !m_world.templates().check(t, errors)) return nullptr;
    // A template with a plan built cleanly once as one object: only one without is looked at.
    if (!t.plan && t.isScene()) {
        errors.push_back(t.file + ": /: a whole scene, not one object to create");
        return nullptr;
    }
    LoadContext ctx;
    ctx.file = t.file;
    ctx.world = &m_world;
    ctx.assets = &m_world.assets();
    ctx.templates = &m_world.templates();
    const std::shared_ptr<const TemplatePlan> plan = t.plan;  // kept while it builds
    // Room for as much put-off work as the last build from this plan had, which saves the list
    // from growing step by step. It is only a hint: a different count still works.
    if (plan) ctx.deferred.reserve(plan->deferredWork);
    std::unique_ptr<GameObject> root = plan ? buildFromPlan(plan->root, ctx) : buildObject(t.object, "", ctx);
    // Set before runDeferred, so that put-off work finds the root of this tree. On a failed build
    // it is null and that work is not run.
    ctx.pathRoot = root.get();
    // Counted before runDeferred, while the list still holds what the build itself put off.
    if (plan) plan->deferredWork = ctx.deferred.size();
    if (root) {
        ctx.runDeferred();
        checkNamedAssetsTemplates(m_world, ctx);
    }
    errors.insert(errors.end(), ctx.errors.begin(), ctx.errors.end());
    if (!ctx.ok()) {
        root.reset();
    } else if (!plan) {
        // Made only after a build with no errors, because planObject reads names, types and fields
        // without testing them. The empty path matches the one given to buildObject, so errors in
        // later builds name the same places.
        auto made = std::make_shared<TemplatePlan>();
        made->root = planObject(t.object, "");
        t.plan = std::move(made);
    }
    return root;
}

// Goes straight through buildObject and leaves no plan behind. Errors carry "copy of PATH" where a
// file name would stand, since a snapshot has no file of its own.
std::unique_ptr<GameObject> SceneBuilder::buildCopy(const Json& snapshot, const std::string& originalPath,
                                                    std::vector<std::string>& errors) {
    LoadContext ctx;
    ctx.file = "copy of " + originalPath;
    ctx.world = &m_world;
    ctx.assets = &m_world.assets();
    ctx.templates = &m_world.templates();
    ctx.copiedFrom = originalPath;
    std::unique_ptr<GameObject> root = buildObject(snapshot, "", ctx);
    ctx.pathRoot = root.get();
    if (root) {
        ctx.runDeferred();
        checkNamedAssetsTemplates(m_world, ctx);
    }
    errors.insert(errors.end(), ctx.errors.begin(), ctx.errors.end());
    if (!ctx.ok()) root.reset();
    return root;
}

// Returns null only when there is nothing to build on: not an object, no usable name, or a
// template instance that fails. Other faults are recorded in ctx and the walk goes on, so the
// object returned may be incomplete; the build that started the walk drops the tree when ctx holds
// errors.
std::unique_ptr<GameObject> SceneBuilder::buildObject(const Json& j, const std::string& path, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.error(path, "expected an object {\"name\": ...}, got " + describeJson(j));
        return nullptr;
    }
    // Comes before the key check because an instance allows fewer keys: "components" or "children"
    // beside "template" is an unknown key, not an addition to the template.
    if (j.contains("template")) return buildTemplateInstance(j, path, ctx);
    checkKeys(j, {"name", "active", "position", "scale", "rotation", "components", "children", "comment"}, path, ctx,
              "an object");
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get_ref<const std::string&>().empty()) {
        ctx.error(joinPath(path, "name"), "expected the object's name (a non-empty string)");
        return nullptr;
    }
    auto o = std::make_unique<GameObject>(m_world, j["name"].get_ref<const std::string&>());
    readTransform(j, *o, path, ctx);
    if (j.contains("components")) {
        const Json& comps = j["components"];
        if (!comps.is_array()) {
            ctx.error(joinPath(path, "components"), "expected an array of components, got " + describeJson(comps));
        } else {
            for (std::size_t i = 0; i < comps.size(); ++i)
                buildComponent(comps[i], *o, joinPath(joinPath(path, "components"), i), ctx);
        }
    }
    if (j.contains("children")) {
        const Json& children = j["children"];
        if (!children.is_array()) {
            ctx.error(joinPath(path, "children"), "expected an array of objects, got " + describeJson(children));
        } else {
            // A child that gives null is left out here, and its recorded error later discards the
            // whole tree, so no gap reaches the caller.
            for (std::size_t i = 0; i < children.size(); ++i)
                if (auto c = buildObject(children[i], joinPath(joinPath(path, "children"), i), ctx))
                    o->adoptBuiltChild(std::move(c));
        }
    }
    return o;
}

// The template is built complete first, and then the instance's own name and transform are laid
// over it. What the instance leaves out stays as the template has it: with only "position"
// written, scale and rotation remain the template's.
std::unique_ptr<GameObject> SceneBuilder::buildTemplateInstance(const Json& j, const std::string& path, LoadContext& ctx) {
    checkKeys(j, {"template", "name", "active", "position", "scale", "rotation", "comment"}, path, ctx, "a template instance");
    const Json& id = j["template"];
    if (!id.is_string()) {
        ctx.error(joinPath(path, "template"), "expected a template id, got " + describeJson(id));
        return nullptr;
    }
    // Kept apart from ctx.errors so that the line about this instance comes first and the
    // template's own reasons follow, added as they stand.
    std::vector<std::string> errors;
    TemplateRef t = m_world.templates().get(id.get_ref<const std::string&>(), errors);
    if (!t) {
        ctx.error(joinPath(path, "template"), "template \"" + id.get<std::string>() + "\" cannot be used");
        ctx.errors.insert(ctx.errors.end(), errors.begin(), errors.end());
        return nullptr;
    }
    if (t->isScene()) {
        ctx.error(joinPath(path, "template"), "template \"" + t->id +
                                                  "\" is a whole scene; a scene starts from it with "
                                                  "{\"template\": \"" +
                                                  t->id + "\"} at its top, not as one of its objects");
        return nullptr;
    }
    // This build has its own context and finishes its put-off work before returning, so paths
    // inside the template are settled against the template's root and not against the scene around
    // it.
    std::unique_ptr<GameObject> o = buildTemplate(*t, errors);
    if (!o) {
        ctx.errors.insert(ctx.errors.end(), errors.begin(), errors.end());
        return nullptr;
    }
    if (j.contains("name")) {
        if (j["name"].is_string() && !j["name"].get_ref<const std::string&>().empty())
            o->setName(j["name"].get_ref<const std::string&>());
        else
            ctx.error(joinPath(path, "name"), "expected the object's name (a non-empty string)");
    }
    readTransform(j, *o, path, ctx);
    return o;
}

namespace {
// Keeps the address of the value, not a copy, so `j` must outlive the result. A missing key gives
// an empty Value, whose null `json` is how the readers tell "not written" from a value.
TemplatePlan::Value valueAt(const Json& j, const char* key, const std::string& path) {
    const auto it = j.find(key);
    if (it == j.end()) return {};
    return {&*it, joinPath(path, key)};
}

// Filled by position: active, position, scale, rotation must stay in the order in which
// TemplatePlan::Transform declares them.
TemplatePlan::Transform transformValues(const Json& j, const std::string& path) {
    return {valueAt(j, "active", path), valueAt(j, "position", path), valueAt(j, "scale", path), valueAt(j, "rotation", path)};
}
}  // namespace

// Goes through the same values and setters as a plan build, so the two ways of building cannot
// drift apart.
void SceneBuilder::readTransform(const Json& j, GameObject& o, const std::string& path, LoadContext& ctx) {
    applyTransform(transformValues(j, path), o, ctx);
}

// A value that is absent or fails its read leaves the object's setting alone, which is what lets
// an instance override only part of its template's transform.
void SceneBuilder::applyTransform(const TemplatePlan::Transform& t, GameObject& o, LoadContext& ctx) {
    if (t.active.json) {
        bool active = true;
        if (FieldCodec<bool>::read(*t.active.json, active, ctx, t.active.path)) o.setActive(active);
    }
    // Shared by position and scale; each setter runs only after its own read succeeds, so a failed
    // scale never takes the position's numbers.
    Vec3 v;
    if (t.position.json && FieldCodec<Vec3>::read(*t.position.json, v, ctx, t.position.path)) o.transform().setLocalPosition(v);
    if (t.scale.json && FieldCodec<Vec3>::read(*t.scale.json, v, ctx, t.scale.path)) o.transform().setLocalScale(v);
    float r = 0.f;
    if (t.rotation.json && FieldCodec<float>::read(*t.rotation.json, r, ctx, t.rotation.path)) o.transform().setLocalRotation(r);
}

// The first reads go through applyTransform; once `kept` is set, the JSON is no longer read. The
// kept values are written into a plan that is const here and shared by its builds, so two threads
// must not build from one plan at once.
void SceneBuilder::applyPlanTransform(const TemplatePlan::Transform& t, GameObject& o, LoadContext& ctx, bool keep) {
    if (!t.kept) {
        const std::size_t errorsBefore = ctx.errors.size();
        applyTransform(t, o, ctx);
        // A value that fails must be read and reported again at the next build, so one new error
        // keeps the whole transform from being stored. What is stored is taken back from the
        // object after the setters ran.
        if (keep && ctx.errors.size() == errorsBefore) {
            const Transform& tr = o.transform();
            t.keptActive = o.activeSelf();
            t.keptPosition = tr.localPosition();
            t.keptScale = tr.localScale();
            t.keptRotation = tr.localRotation();
            t.kept = true;
        }
        return;
    }
    // The same calls, in the same order, as the read makes.
    if (t.active.json) o.setActive(t.keptActive);
    if (t.position.json) o.transform().setLocalPosition(t.keptPosition);
    if (t.scale.json) o.transform().setLocalScale(t.keptScale);
    if (t.rotation.json) o.transform().setLocalRotation(t.keptRotation);
}

// Records where a document's values lie, with their paths already joined, so later builds neither
// search keys nor compose strings. The document must have built cleanly: a missing name, an
// unknown type or an unknown field would be followed here without a test.
TemplatePlan::Object SceneBuilder::planObject(const Json& j, const std::string& path) {
    TemplatePlan::Object p;
    p.transform = transformValues(j, path);
    if (j.contains("name")) p.name = &j["name"].get_ref<const std::string&>();
    if (j.contains("template")) {
        std::vector<std::string> errors;  // none: it was found when the document built
        // The plan holds this reference, so a later build needs no lookup by id. The plan ends
        // here because an instance has no components or children of its own.
        p.instanceOf = m_world.templates().get(j["template"].get_ref<const std::string&>(), errors);
        return p;
    }
    if (j.contains("components")) {
        const Json& comps = j["components"];
        const std::string compsPath = joinPath(path, "components");
        for (std::size_t i = 0; i < comps.size(); ++i) {
            const Json& cj = comps[i];
            const std::string cPath = joinPath(compsPath, i);
            TemplatePlan::Component c;
            c.type = Registry::instance().find(cj["type"].get_ref<const std::string&>());
            c.enabled = valueAt(cj, "enabled", cPath);
            if (cj.contains("fields")) {
                const std::string fieldsPath = joinPath(cPath, "fields");
                for (const auto& [key, value] : cj["fields"].items()) {
                    // The index is the distance from the start of the type's fields: a pointer to
                    // the third field gives 2. This needs field() to return an element of
                    // type->fields itself, not a copy.
                    const auto index = static_cast<std::size_t>(c.type->field(key) - c.type->fields.data());
                    TemplatePlan::Field& f = c.fields.emplace_back();
                    f.index = index;
                    f.value = {&value, joinPath(fieldsPath, key)};
                }
            }
            p.components.push_back(std::move(c));
        }
    }
    if (j.contains("children")) {
        const Json& children = j["children"];
        const std::string childrenPath = joinPath(path, "children");
        for (std::size_t i = 0; i < children.size(); ++i)
            p.children.push_back(planObject(children[i], joinPath(childrenPath, i)));
    }
    return p;
}

// The same reads, in the same order, as the document's own build, from what its plan kept.
std::unique_ptr<GameObject> SceneBuilder::buildFromPlan(const TemplatePlan::Object& p, LoadContext& ctx) {
    // Differs from buildObject in that structure, names and types are taken as proved; values not
    // yet kept still go through their codecs and may add errors. The order of reads must follow
    // the JSON build.
    std::unique_ptr<GameObject> o;
    if (p.instanceOf) {
        std::vector<std::string> errors;
        o = buildTemplate(*p.instanceOf, errors);
        if (!o) {
            ctx.errors.insert(ctx.errors.end(), errors.begin(), errors.end());
            return nullptr;
        }
        // An instance with no name of its own keeps its template's; a plain object has one,
        // because its JSON build demanded it.
        if (p.name) o->setName(*p.name);
    } else {
        o = std::make_unique<GameObject>(m_world, *p.name);
    }
    // An instance already holds what its template gave it, so that is counted along with what the
    // plan adds.
    o->reserveBuilt(o->components().size() + p.components.size(), o->childCount() + p.children.size());
    // Kept field values are good only for the revision they were read under: one kept at 5 is read
    // again at 6. Taken before the reads, so if a read itself moves the revision, its value goes
    // under the old number and is read once more next time.
    const std::uint64_t assetsRevision = ctx.assets ? ctx.assets->revision() : 0;
    // With a threshold of 2, a template's first build reads JSON and makes the plan, the second
    // raises `builds` to 1 and reads, the third raises it to 2 and keeps, and the fourth can
    // replay. With a threshold of 1, keeping starts at the second build.
    const bool keepValues = ++p.builds >= m_buildsBeforeKeeping;
    applyPlanTransform(p.transform, *o, ctx, keepValues);
    for (const TemplatePlan::Component& pc : p.components) {
        Component* c = o->addComponent(pc.type->makeComponent(), pc.type);
        if (pc.enabled.json) {
            bool enabled = true;
            if (FieldCodec<bool>::read(*pc.enabled.json, enabled, ctx, pc.enabled.path)) c->setEnabled(enabled);
        }
        for (const TemplatePlan::Field& f : pc.fields) {
            if (f.kept && f.keptWith == assetsRevision) {
                f.kept->setInto(static_cast<void*>(c), ctx);
                continue;
            }
            const FieldInfo& field = pc.type->fields[f.index];
            // Such a field can be kept from its JSON before it is read, and the kept value then
            // sets the component. When keep gives nothing, the ordinary read below runs and
            // reports what is wrong.
            if (keepValues && field.keepsWhatIsWritten) {
                if (auto kept = field.keep(static_cast<const void*>(c), *f.value.json, f.value.path)) {
                    kept->setInto(static_cast<void*>(c), ctx);
                    f.kept = std::move(kept);
                    f.keptWith = assetsRevision;
                    continue;
                }
            }
            // Other fields are kept from the component, so they must be read first. A read that
            // fails or adds an error is not kept, and the next build tries it again.
            const std::size_t errorsBefore = ctx.errors.size();
            if (field.read(static_cast<void*>(c), *f.value.json, ctx, f.value.path) && keepValues && field.keep &&
                !field.keepsWhatIsWritten && ctx.errors.size() == errorsBefore) {
                f.kept = field.keep(static_cast<const void*>(c), *f.value.json, f.value.path);
                f.keptWith = assetsRevision;
            }
        }
    }
    for (const TemplatePlan::Object& child : p.children)
        if (auto c = buildFromPlan(child, ctx)) o->adoptBuiltChild(std::move(c));
    return o;
}

// The component joins the object before its fields are read and stays there when one fails; the
// recorded error is what discards it, along with the tree.
void SceneBuilder::buildComponent(const Json& j, GameObject& o, const std::string& path, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        ctx.error(path, "expected a component {\"type\": ..., \"fields\": {...}}, got " + describeJson(j));
        return;
    }
    checkKeys(j, {"type", "enabled", "fields", "comment"}, path, ctx, "a component");
    const std::string& typeName = j["type"].get_ref<const std::string&>();
    const TypeInfo* type = Registry::instance().find(typeName);
    // The registry also knows types of other kinds, so finding the name is not enough: only a
    // component type can be made and added here.
    if (!type || type->kind != TypeKind::Component) {
        ctx.error(joinPath(path, "type"), "unknown component type \"" + typeName + "\"");
        return;
    }
    Component* c = o.addComponent(type->makeComponent(), type);
    if (j.contains("enabled")) {
        bool enabled = true;
        if (FieldCodec<bool>::read(j["enabled"], enabled, ctx, joinPath(path, "enabled"))) c->setEnabled(enabled);
    }
    const std::string fieldsPath = joinPath(path, "fields");
    // A named object, so that `fields` can refer to it without a copy. It lets a component with no
    // "fields" pass through the required-field check below like one with an empty object.
    const Json empty = Json::object();
    const Json& fields = j.contains("fields") ? j["fields"] : empty;
    if (!fields.is_object()) {
        ctx.error(fieldsPath, "expected an object of field values, got " + describeJson(fields));
        return;
    }
    for (const auto& [key, value] : fields.items()) {
        const FieldInfo* f = type->field(key);
        if (!f) {
            ctx.error(joinPath(fieldsPath, key), "unknown field \"" + key + "\" of " + typeName);
            continue;
        }
        f->read(static_cast<void*>(c), value, ctx, joinPath(fieldsPath, key));
    }
    // Looks only at whether the key is written: a required field with a bad value gets its read
    // error and not a second one for being missing. Plan builds skip this, since the clean JSON
    // build passed it.
    for (const auto& f : type->fields)
        if (f.required && !fields.contains(f.name))
            ctx.error(fieldsPath, "missing required field \"" + f.name + "\" of " + typeName);
}

}  // namespace motor
