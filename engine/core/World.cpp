#include "engine/core/World.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/core/Misuse.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/Time.h"

namespace motor {
namespace {
// Per thread: a world is stepped on one thread, and two worlds may run on two.
thread_local World* g_current = nullptr;

void forEachPreorder(GameObject* o, const auto& fn) {
    fn(o);
    for (std::size_t i = 0; i < o->childCount(); ++i) forEachPreorder(o->child(i), fn);
}
}  // namespace

World* World::current() { return g_current; }

bool usableObject(const World& world, const GameObject* object, const char* call) {
    if (!object) {
        reportMisuse(std::string(call) + ": no object (an empty reference?)");
        return false;
    }
    if (object->isDestroyed()) {
        reportMisuse(std::string(call) + ": the object '" + object->name() + "' is destroyed");
        return false;
    }
    if (&object->world() != &world) {
        reportMisuse(std::string(call) + ": the object '" + object->name() + "' belongs to another world");
        return false;
    }
    return true;
}

bool usableComponent(const World& world, const Component* component, const char* call) {
    if (!component) {
        reportMisuse(std::string(call) + ": no component (an empty reference?)");
        return false;
    }
    if (component->isDestroyed()) {
        reportMisuse(std::string(call) + ": the " + component->typeName() + " on '" + component->name() + "' is destroyed");
        return false;
    }
    if (&component->world() != &world) {
        reportMisuse(std::string(call) + ": the " + component->typeName() + " on '" + component->name() +
                     "' belongs to another world");
        return false;
    }
    return true;
}

std::size_t detail::nextTypeIndex(TypeIndexFamily family) {
    // One count per family, so each family's table stays as short as its own types.
    static std::atomic<std::size_t> next[2]{};
    return next[static_cast<std::size_t>(family)]++;
}

World::World() : m_templates(this) {
    m_random = Random::generator();  // a seed set before the world is made is its seed
    makeCurrent();
}

void World::makeCurrent() {
    g_current = this;
    Time::use(&m_clock);
    Random::use(&m_random);
}

World::~World() {
    m_scheduler.clear();
    // Free without hooks: the game is over, nothing may run on a half-gone world.
    m_components.clear();
    m_startQueue.clear();
    m_updaters.clear();
    m_lateUpdaters.clear();
    m_touchReaders.clear();
    m_sceneRoots.clear();
    m_persistentRoots.clear();
    if (g_current == this) {
        // The thread keeps this world's last time and generator, as if it had been its own.
        g_current = nullptr;
        Time::use(nullptr);
        Time::clock() = m_clock;
        Random::use(nullptr);
        Random::generator() = m_random;
    }
}

// ---------------------------------------------------------------- hooks and lifecycle

namespace {
[[gnu::cold, gnu::noinline]] void reportHookFailure(const Component& c, const char* hookName, const char* what) {
    Log::error("Exception in " + c.typeName() + "." + hookName + " on '" + c.name() + "': " + what);
}

// Whatever escapes a hook is written to the log and goes no further.
template <class Call>
void guardHook(const Component& c, const char* hookName, const Call& call) {
    try {
        call();
    } catch (const std::exception& e) {
        reportHookFailure(c, hookName, e.what());
    } catch (...) {
        reportHookFailure(c, hookName, "unknown exception");
    }
}

// The frame's own hooks, called thousands of times a second: the hook is known here, so the
// call is a plain virtual call and only a failure leaves the loop.
template <void (Component::*Hook)()>
void runFrameHook(Component* c, const char* hookName) {
    guardHook(*c, hookName, [c] { (c->*Hook)(); });
}
}  // namespace

void World::callHook(Component* c, void (Component::*hook)(), const char* hookName) {
    guardHook(*c, hookName, [c, hook] { (c->*hook)(); });
}

void World::componentAdded(Component* c) {
    markLayoutChanged();
    if (c->m_serial != 0) {
        // Known already: added by an awake to an object it made inside the tree being made
        // live, which the walk of that tree meets again. It keeps its place.
        wake(*c);
        return;
    }
    c->m_serial = ++m_nextSerial;
    c->m_knownAt = static_cast<std::uint32_t>(m_components.size());
    m_components.push_back({c->m_serial, c});
    wake(*c);
}

// The one way a component comes to life: awake once, then onEnable when it is enabled on an
// active object, its start queued for the next start pass. Each hook may hide, disable or
// destroy what it runs on, so every step looks again.
void World::wake(Component& c) {
    if (c.isDestroyed() || !c.gameObject().activeInHierarchy()) return;
    if (c.m_state == ComponentState::Created) {
        c.m_state = ComponentState::Asleep;
        callHook(&c, &Component::awake, "awake");
    }
    if (!c.m_enabled || c.isDestroyed() || !c.gameObject().activeInHierarchy()) return;
    if (c.m_state == ComponentState::Asleep) {
        c.m_state = ComponentState::Waiting;
        callHook(&c, &Component::onEnable, "onEnable");
        if (c.m_state == ComponentState::Waiting) m_startQueue.push_back(&c);
    } else if (c.m_state == ComponentState::Paused) {
        setRunning(c);
        callHook(&c, &Component::onEnable, "onEnable");
    }
}

// onDisable for an enabled component (hidden or disabled); it keeps whether it started.
void World::sleep(Component& c) {
    if (c.m_state == ComponentState::Waiting) {
        c.m_state = ComponentState::Asleep;
    } else if (c.m_state == ComponentState::Running) {
        c.m_state = ComponentState::Paused;
        leaveFrameLists(c);
    } else {
        return;
    }
    callHook(&c, &Component::onDisable, "onDisable");
}

void World::setRunning(Component& c) {
    c.m_state = ComponentState::Running;
    if (!c.m_restsFromFrames) joinFrameLists(c);
}

void World::restFromFrames(Component& c) {
    if (c.m_state == ComponentState::Running) leaveFrameLists(c);
}

void World::resumeFrames(Component& c) {
    if (c.m_state == ComponentState::Running) joinFrameLists(c);
}

void World::joinFrameLists(Component& c) {
    if (c.m_frameHooks & kUpdateHook) m_updaters.add(c);
    if (c.m_frameHooks & kLateUpdateHook) m_lateUpdaters.add(c);
    if (c.m_frameHooks & kTouchUpdateHook) {
        m_touchReaders.add(c);
        if (m_touchFrame) m_updaters.add(c);
    }
}

void World::leaveFrameLists(const Component& c) {
    if (c.m_frameHooks & (kUpdateHook | kTouchUpdateHook)) m_updaters.remove(c);
    if (c.m_frameHooks & kLateUpdateHook) m_lateUpdaters.remove(c);
    if (c.m_frameHooks & kTouchUpdateHook) m_touchReaders.remove(c);
}

// Destroyed: handles empty and no more frames; the hooks it is owed run at the end of the frame.
void World::doom(Component& c) {
    switch (c.m_state) {
        case ComponentState::Created: c.m_state = ComponentState::Dead; break;
        case ComponentState::Asleep:
        case ComponentState::Paused: c.m_state = ComponentState::DyingAwake; break;
        case ComponentState::Running: leaveFrameLists(c); [[fallthrough]];
        case ComponentState::Waiting: c.m_state = ComponentState::DyingEnabled; break;
        default: break;
    }
}

// The hooks a destroyed component is still owed: onDisable when it was enabled, then onDestroy.
void World::bury(Component& c) {
    if (c.m_state == ComponentState::DyingEnabled) {
        c.m_state = ComponentState::DyingAwake;
        callHook(&c, &Component::onDisable, "onDisable");
    }
}

void World::buryFinally(Component& c) {
    if (c.m_state == ComponentState::DyingAwake) {
        c.m_state = ComponentState::Dead;
        callHook(&c, &Component::onDestroy, "onDestroy");
    }
}

void World::componentEnabledChanged(Component& c) {
    if (c.isDestroyed() || !c.gameObject().activeInHierarchy()) return;
    if (c.m_enabled)
        wake(c);
    else
        sleep(c);
}

void World::onActivationChanged(GameObject& object, bool nowActive) {
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        Component* c = object.m_components[i].get();
        if (c->isDestroyed()) continue;
        if (nowActive) {
            wake(*c);
        } else {
            // A hidden object's sequences stop, as they would on a destroyed one.
            m_scheduler.stopAll(*c);
            sleep(*c);
        }
    }
}

void World::makeLive(GameObject* root) {
    // Parents first, each object's components in order: creation, then enable.
    forEachPreorder(root, [](GameObject* o) { o->m_live = true; });
    // A component added by another's awake registers itself inside addComponent: only the
    // components the file built are added here, or the newcomer would update twice a frame.
    forEachPreorder(root, [this](GameObject* o) {
        const std::size_t built = o->m_components.size();
        for (std::size_t i = 0; i < built; ++i) componentAdded(o->m_components[i].get());
    });
}

void World::runStarts() {
    // Starts can create objects whose components start in this same pass.
    for (std::size_t i = 0; i < m_startQueue.size(); ++i) {
        Component* c = m_startQueue[i];
        if (!c || c->m_state != ComponentState::Waiting || !c->isActiveAndEnabled()) continue;
        setRunning(*c);
        callHook(c, &Component::start, "start");
    }
    m_startQueue.clear();
}

// ---------------------------------------------------------------- objects

GameObject* World::createObject(std::string name, GameObject* parent) {
    auto o = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = o.get();
    raw->m_live = true;
    if (parent && !usableObject(*this, parent, "World::createObject (parent)")) parent = nullptr;
    markLayoutChanged();
    if (parent) {
        raw->m_parent = parent;
        parent->m_children.push_back(std::move(o));
        raw->refreshActiveInHierarchy(parent->activeInHierarchy());
    } else {
        m_sceneRoots.push_back(std::move(o));
    }
    return raw;
}

void World::markDestroyed(GameObject* o) {
    forEachPreorder(o, [this](GameObject* x) {
        if (x->m_destroyed) return;
        for (auto& c : x->m_components) {
            m_scheduler.stopAll(*c);
            // It stops updating now; its state (and its hooks) wait for the end of the frame.
            leaveFrameLists(*c);
        }
    });
    forEachPreorder(o, [](GameObject* x) {
        x->m_destroyed = true;
        x->releaseHandle();
        for (auto& c : x->m_components) c->releaseHandle();
    });
}

void World::destroy(GameObject* object) {
    if (!usableObject(*this, object, "World::destroy")) return;
    markLayoutChanged();
    markDestroyed(object);
    m_destroyedObjects.push_back(object);
}

void World::destroy(Component* component) {
    if (!usableComponent(*this, component, "World::destroy")) return;
    markLayoutChanged();
    m_scheduler.stopAll(*component);
    doom(*component);
    component->releaseHandle();
    m_destroyedComponents.push_back(component);
}

std::unique_ptr<GameObject> World::detach(GameObject* o) {
    markLayoutChanged();
    auto take = [o](std::vector<std::unique_ptr<GameObject>>& list) -> std::unique_ptr<GameObject> {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == o) {
                std::unique_ptr<GameObject> p = std::move(*it);
                list.erase(it);
                return p;
            }
        return nullptr;
    };
    std::unique_ptr<GameObject> p;
    if (o->m_parent) {
        p = take(o->m_parent->m_children);
        o->m_parent = nullptr;
    } else {
        p = take(m_sceneRoots);
        if (!p) p = take(m_persistentRoots);
    }
    return p;
}

void World::attachRoot(std::unique_ptr<GameObject> o) {
    if (!o) return;
    markLayoutChanged();
    (o->m_persistent ? m_persistentRoots : m_sceneRoots).push_back(std::move(o));
}

// A component about to be freed leaves the world's list: found at the place it keeps (the
// list is renumbered whenever it closes up), or by its serial.
void World::forget(const Component& c) {
    auto at = m_components.begin() + std::min<std::size_t>(c.m_knownAt, m_components.size());
    if (at == m_components.end() || at->component != &c)
        at = std::lower_bound(m_components.begin(), m_components.end(), c.m_serial,
                              [](const KnownComponent& k, std::uint64_t s) { return k.serial < s; });
    if (at == m_components.end() || at->serial != c.m_serial || !at->component) return;
    at->component = nullptr;
    ++m_freedComponents;
}

// After a batch of forget(): the start queue drops whatever is destroyed, and the list closes
// up once half of it is empty.
void World::forgetFinish() {
    std::erase_if(m_startQueue, [](Component* c) { return c == nullptr || c->isDestroyed(); });
    if (m_freedComponents * 2 > m_components.size()) {
        std::erase_if(m_components, [](const KnownComponent& k) { return k.component == nullptr; });
        m_freedComponents = 0;
        for (std::size_t i = 0; i < m_components.size(); ++i)
            m_components[i].component->m_knownAt = static_cast<std::uint32_t>(i);
    }
}

void World::releaseTree(GameObject* o) {
    // Hooks first (disable, then destroy), then the memory.
    // The list's room is kept for the next tree (a nested release takes a new one).
    std::vector<GameObject*> all = std::exchange(m_spareTree, {});
    all.clear();
    all.push_back(o);
    o->collectDescendants(all, true);
    for (GameObject* x : all)
        for (auto& c : x->m_components) doom(*c);
    for (GameObject* x : all)
        for (std::size_t i = 0; i < x->m_components.size(); ++i) bury(*x->m_components[i]);
    for (GameObject* x : all)
        for (std::size_t i = 0; i < x->m_components.size(); ++i) buryFinally(*x->m_components[i]);
    // Their memory goes with the tree below.
    for (GameObject* x : all)
        for (const auto& c : x->m_components) forget(*c);
    forgetFinish();
    m_spareTree = std::move(all);
    std::unique_ptr<GameObject> owned = detach(o);
}

void World::flushDestroyed() {
    // Destroy hooks may destroy more: flush until nothing new appears.
    while (!m_destroyedObjects.empty() || !m_destroyedComponents.empty()) {
        // Taken with the room of the last flush's list, so a frame that destroys allocates none.
        std::vector<Component*> comps = std::exchange(m_spareComponents, {});
        comps.clear();
        comps.swap(m_destroyedComponents);
        for (Component* c : comps) {
            bury(*c);
            buryFinally(*c);
        }
        if (!comps.empty()) {
            for (Component* c : comps) forget(*c);
            forgetFinish();
        }
        for (Component* c : comps) {
            auto& list = c->gameObject().m_components;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        std::vector<GameObject*> objects = std::exchange(m_spareObjects, {});
        objects.clear();
        objects.swap(m_destroyedObjects);
        for (GameObject* o : objects) {
            // A child of something destroyed in the same frame goes with its parent.
            bool ancestorQueued = false;
            for (GameObject* p = o->m_parent; p; p = p->m_parent)
                if (std::find(objects.begin(), objects.end(), p) != objects.end()) ancestorQueued = true;
            if (!ancestorQueued) releaseTree(o);
        }
        m_spareComponents = std::move(comps);
        m_spareObjects = std::move(objects);
    }
}

void World::keepAlive(GameObject* object) {
    if (!usableObject(*this, object, "World::keepAlive")) return;
    markLayoutChanged();
    if (object->m_parent) object->setParent(nullptr, true);
    for (auto it = m_sceneRoots.begin(); it != m_sceneRoots.end(); ++it)
        if (it->get() == object) {
            object->m_persistent = true;
            m_persistentRoots.push_back(std::move(*it));
            m_sceneRoots.erase(it);
            return;
        }
}

GameObject* World::find(std::string_view nameOrPath, bool includeInactive) const {
    const auto usable = [includeInactive](const GameObject* o) {
        return !o->isDestroyed() && (includeInactive || o->activeInHierarchy());
    };
    if (const std::size_t slash = nameOrPath.find('/'); slash != std::string_view::npos) {
        const std::string_view first = nameOrPath.substr(0, slash);
        for (const auto* roots : {&m_sceneRoots, &m_persistentRoots})
            for (const auto& r : *roots)
                if (r->name() == first && usable(r.get()))
                    if (GameObject* o = r->findChild(nameOrPath.substr(slash + 1)); o && usable(o)) return o;
        return nullptr;
    }
    GameObject* found = nullptr;
    const auto search = [&](const auto& self, GameObject* o) -> bool {
        if (!usable(o) && !includeInactive) return false;
        if (o->name() == nameOrPath && usable(o)) {
            found = o;
            return true;
        }
        for (std::size_t i = 0; i < o->childCount(); ++i)
            if (self(self, o->child(i))) return true;
        return false;
    };
    for (const auto* roots : {&m_sceneRoots, &m_persistentRoots})
        for (const auto& r : *roots)
            if (search(search, r.get())) return found;
    return nullptr;
}

GameObject* World::instantiate(const Template& t, GameObject* parent) { return instantiateImpl(t, parent, nullptr); }

GameObject* World::instantiate(const Template& t, Vec3 worldPosition, GameObject* parent) {
    return instantiateImpl(t, parent, &worldPosition);
}

GameObject* World::instantiateImpl(const Template& t, GameObject* parent, const Vec3* worldPosition) {
    // No parent is a root; a parent that is gone or elsewhere is the caller's mistake.
    if (parent && !usableObject(*this, parent, "World::instantiate (parent)")) return nullptr;
    std::vector<std::string> errors;
    std::unique_ptr<GameObject> root = SceneBuilder(*this, SceneBuilder::Keeping::FromFirstPlanBuild).buildTemplate(t, errors);
    if (!root) {
        for (const auto& e : errors) Log::error(e);
        return nullptr;
    }
    return adoptInstance(std::move(root), parent, worldPosition);
}

GameObject* World::adoptInstance(std::unique_ptr<GameObject> root, GameObject* parent, const Vec3* worldPosition) {
    root->setName(root->name() + "(Clone)");
    markLayoutChanged();
    GameObject* raw = root.get();
    if (parent && !parent->isDestroyed()) {
        raw->m_parent = parent;
        parent->m_children.push_back(std::move(root));
    } else {
        m_sceneRoots.push_back(std::move(root));
    }
    if (worldPosition) {
        // Placed at a world position "with no rotation": its world rotation is zero.
        raw->transform().setLocalRotation(raw->parent() ? -raw->parent()->transform().rotation() : 0.f);
        raw->transform().setPosition(*worldPosition);
    }
    raw->m_activeInHierarchy = true;
    raw->refreshActiveInHierarchy(raw->m_parent ? raw->m_parent->activeInHierarchy() : true);
    makeLive(raw);
    return raw;
}

// ---------------------------------------------------------------- scenes

bool World::isValidSceneName(const std::string& name) {
    if (name.empty() || name.size() > 64 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char ch) { return std::isalnum(ch) || ch == '_' || ch == '-' || ch == ' '; });
}

bool World::loadScene(const std::string& name) {
    if (!isValidSceneName(name)) {
        Log::error("Refusing to load scene \"" + name + "\": a scene name is a plain name of content/scenes, without a path");
        return false;
    }
    m_pendingScene = name;
    return true;
}

bool World::loadSceneNow(const std::string& name) {
    if (!isValidSceneName(name)) {
        Log::error("Refusing to load scene \"" + name + "\": a scene name is a plain name of content/scenes, without a path");
        return false;
    }
    return loadSceneFromFile(ContentFolder::path() / "scenes" / (name + ".json"), name);
}

bool World::loadSceneFromFile(const std::filesystem::path& file, const std::string& sceneName) {
    const std::string label = "scenes/" + file.filename().string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        m_lastLoadErrors = {label + ": /: there is no scene \"" + sceneName + "\" (no file " + file.string() + ")"};
        Log::error(m_lastLoadErrors.front());
        return false;
    }
    nlohmann::json doc;
    std::string why;
    if (!readJsonFile(file, doc, why)) {
        m_lastLoadErrors = {label + ": " + why};
        Log::error(m_lastLoadErrors.front());
        return false;
    }
    return loadSceneFromJson(doc, label, sceneName);
}

bool World::loadSceneFromJson(const nlohmann::json& doc, const std::string& fileLabel, const std::string& sceneName) {
    std::vector<std::string> errors;
    std::vector<std::unique_ptr<GameObject>> roots;
    try {
        roots = SceneBuilder(*this).buildScene(doc, fileLabel, errors);
    } catch (const std::exception& e) {  // a reader that met a value it did not expect
        roots.clear();
        errors.push_back(fileLabel + ": /: cannot be read: " + e.what());
    }
    if (!errors.empty()) {
        m_lastLoadErrors = errors;
        Log::error("Scene \"" + sceneName + "\" was not loaded:");
        for (const auto& e : errors) Log::error(e);
        return false;
    }
    m_lastLoadErrors.clear();
    return replaceScene(std::move(roots), sceneName);
}

bool World::replaceScene(std::vector<std::unique_ptr<GameObject>> roots, const std::string& name) {
    for (auto& r : m_sceneRoots)
        if (!r->isDestroyed()) destroy(r.get());
    flushDestroyed();
    markLayoutChanged();
    m_sceneName = name;
    std::vector<GameObject*> added;
    for (auto& r : roots) {
        added.push_back(r.get());
        m_sceneRoots.push_back(std::move(r));
    }
    for (GameObject* r : added) {
        r->refreshActiveInHierarchy(true);
        makeLive(r);
    }
    return true;
}

// ---------------------------------------------------------------- frame

void World::addSystem(FramePhase phase, System* system) {
    m_systems[static_cast<std::size_t>(phase)].push_back(system);
    ++m_systemChanges;
}

void World::removeSystem(System* system) {
    for (auto& systems : m_systems) std::erase(systems, system);
    ++m_systemChanges;
}

void World::wakeTouchReaders() {
    if (m_touchFrame) return;
    m_touchFrame = true;
    // Into the update walk in their places by creation order, for this frame only.
    m_touchReaders.forEach([this](Component* c) { m_updaters.add(*c); });
}

// Inlined into the step: four phases a frame, most of them one or two quick calls.
[[gnu::always_inline]] inline void World::runSystems(FramePhase phase) {
    // By index: a system may add or remove another while the phase runs, and then the list is
    // read again; until then its place and length stay in registers.
    const auto& systems = m_systems[static_cast<std::size_t>(phase)];
    System* const* list = systems.data();
    std::size_t count = systems.size();
    std::uint64_t changes = m_systemChanges;
    for (std::size_t i = 0; i < count; ++i) {
        list[i]->onPhase(*this, phase);
        if (m_systemChanges != changes) [[unlikely]] {
            changes = m_systemChanges;
            list = systems.data();
            count = systems.size();
        }
    }
}

void World::step(double realSeconds) {
    makeCurrent();
    m_clock.advance(realSeconds);
    runSystems(FramePhase::Input);
    runStarts();
    // Only started, enabled components on active objects are in these lists; components
    // added during the update wait for their start in the next frame.
    m_updaters.forEach([](Component* c) { runFrameHook<&Component::update>(c, "update"); });
    if (m_touchFrame) {
        m_touchFrame = false;
        m_touchReaders.forEach([this](Component* c) { m_updaters.remove(*c); });
    }
    m_scheduler.resumeReady();
    runSystems(FramePhase::AfterUpdate);
    m_lateUpdaters.forEach([](Component* c) { runFrameHook<&Component::lateUpdate>(c, "lateUpdate"); });
    if (!m_destroyedObjects.empty() || !m_destroyedComponents.empty()) flushDestroyed();
    if (!m_pendingScene.empty()) {
        const std::string name = std::exchange(m_pendingScene, {});
        if (!loadSceneNow(name) && m_onRefusedScene) m_onRefusedScene(name);
    }
    runSystems(FramePhase::AfterFrame);
    runSystems(FramePhase::Draw);
    LogFile::endOfFrame();  // lines that have waited long enough reach the log files and the console
}

// ---------------------------------------------------------------- dump

namespace {
nlohmann::json dumpObject(const GameObject& o) {
    nlohmann::json j;
    j["name"] = o.name();
    j["path"] = o.path();
    j["active"] = o.activeSelf();
    const Vec3 p = o.transform().position();
    j["position"] = {p.x, p.y, p.z};
    nlohmann::json comps = nlohmann::json::array();
    for (const auto& c : o.components()) {
        nlohmann::json cj;
        cj["type"] = c->typeName();
        cj["enabled"] = c->enabled();
        nlohmann::json fields = nlohmann::json::object();
        if (const TypeInfo* t = c->typeInfo())
            for (const auto& f : t->fields) fields[f.name] = f.write(c.get());
        cj["fields"] = std::move(fields);
        comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    nlohmann::json children = nlohmann::json::array();
    for (const auto& ch : o.children())
        if (!ch->isDestroyed()) children.push_back(dumpObject(*ch));
    j["children"] = std::move(children);
    return j;
}
}  // namespace

nlohmann::json World::dump() const {
    nlohmann::json j;
    j["scene"] = m_sceneName;
    j["time"] = Time::time();
    nlohmann::json objects = nlohmann::json::array();
    for (const auto* roots : {&m_sceneRoots, &m_persistentRoots})
        for (const auto& r : *roots)
            if (!r->isDestroyed()) objects.push_back(dumpObject(*r));
    j["objects"] = std::move(objects);
    return j;
}

}  // namespace motor
