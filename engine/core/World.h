#pragma once
// The world: the loaded scene, the objects kept alive across scene loads, the frame step,
// the sequence scheduler, the asset database and the template library.
//
// One step runs, in order: input (systems of the Input phase), start of components enabled
// since the last frame, update, sequences whose wait is over, AfterUpdate systems
// (animation, audio), lateUpdate, deferred destroys, a pending scene load, AfterFrame
// systems, and Draw systems (the window backend).
#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Assets.h"
#include "engine/core/FrameList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Notification.h"
#include "engine/core/Sequence.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Time.h"
#include "engine/core/Random.h"

namespace motor {

enum class FramePhase { Input, AfterUpdate, AfterFrame, Draw };
inline constexpr std::size_t kFramePhases = 4;

class System {
public:
    virtual ~System() = default;
    virtual void onPhase(World& world, FramePhase phase) = 0;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- objects
    // A new empty object, live at once (components added to it wake inside addComponent).
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    void destroy(GameObject* object);
    void destroy(Component* component);
    // "Name(Clone)" as a child of `parent` (its authored local transform kept), or at a
    // world position with no rotation. Creation and enable hooks run inside the call. Null on
    // a bad template.
    GameObject* instantiate(const Template& t, GameObject* parent = nullptr);
    GameObject* instantiate(const Template& t, Vec3 worldPosition, GameObject* parent = nullptr);
    // A copy of a live object and its children, "Name(Clone)", as a child of `parent` with the
    // original's local transform. Registered fields are copied; references to the original or
    // inside it lead to the copy, others to the same objects. Hooks run as for instantiate.
    GameObject* clone(GameObject& original, GameObject* parent = nullptr);
    // Moves a root object (or detaches one) to the persistent root: it survives scene loads.
    void keepAlive(GameObject* object);
    // By name, or by path "Mesa/Plato0", across the scene and the persistent root.
    GameObject* find(std::string_view nameOrPath, bool includeInactive = false) const;
    template <class T>
    T* findComponent(bool includeInactive = false) const;
    template <class T>
    void findComponents(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<GameObject>>& sceneRoots() const { return m_sceneRoots; }
    const std::vector<std::unique_ptr<GameObject>>& persistentRoots() const { return m_persistentRoots; }

    // ---- scenes
    // Asks for a scene by name (a file content/scenes/NAME.json); carried out at the end of
    // the frame. False, with an error, for a name that is not a plain scene name.
    bool loadScene(const std::string& name);
    // Loads at once; on failure the current scene stays and the errors are logged.
    bool loadSceneNow(const std::string& name);
    bool loadSceneFromFile(const std::filesystem::path& file, const std::string& sceneName);
    bool loadSceneFromJson(const nlohmann::json& doc, const std::string& fileLabel, const std::string& sceneName);
    const std::string& sceneName() const { return m_sceneName; }
    // The errors of the last refused load, "file: /json/path: what was expected".
    const std::vector<std::string>& lastLoadErrors() const { return m_lastLoadErrors; }
    // Called with the scene's name when a scene asked for with loadScene is refused at the
    // frame's end (the current scene stays; the errors are in lastLoadErrors()), so the game
    // can show the player why instead of leaving the scene that asked.
    void onRefusedScene(std::function<void(const std::string&)> handler) { m_onRefusedScene = std::move(handler); }
    static bool isValidSceneName(const std::string& name);

    // ---- frame
    void step(double realSeconds);
    Scheduler& sequences() { return m_scheduler; }
    void addSystem(FramePhase phase, System* system);
    void removeSystem(System* system);
    // A touch began in this frame (the input system says so before the update): the
    // components whose update only reads such touches take this frame's update.
    void wakeTouchReaders();

    // ---- content
    AssetDatabase& assets() { return m_assets; }
    TemplateLibrary& templates() { return m_templates; }

    // ---- services owned by engine modules (screen, input, audio...), one per type.
    template <class S>
    S& service();
    template <class S>
    S* findService() const;

    // ---- the live tree as JSON (for --dump-scene)
    nlohmann::json dump() const;

    // Internal: called by objects and components.
    void componentAdded(Component* c);
    void callHook(Component* c, void (Component::*hook)(), const char* hookName);
    void onActivationChanged(GameObject& object, bool nowActive);
    void componentEnabledChanged(Component& c);
    // A running component leaves its frame lists, or joins them again (Component::restFromFrames).
    void restFromFrames(Component& c);
    void resumeFrames(Component& c);
    std::unique_ptr<GameObject> detach(GameObject* o);
    // A detached object becomes a root again: persistent if it was kept alive.
    void attachRoot(std::unique_ptr<GameObject> o);

    // The world this thread is stepping or made last. Its clock is what `Time` reads and its
    // generator what `Random` draws from.
    static World* current();
    void makeCurrent();
    const Clock& clock() const { return m_clock; }

    // ---- interface layout
    // Bumped by everything that can move an interface element or change what is drawn: the
    // rectangles' setters, moves of their Transforms, activation, parents, enabling, objects and
    // components coming and going, canvas settings. The layout pass is skipped while it (and
    // the screen) stay as they were.
    void markLayoutChanged() { ++m_layoutRevision; }
    std::uint64_t layoutRevision() const { return m_layoutRevision; }
    // Internal: what a watched Transform bumps (see Transform::reportMovesTo).
    std::uint64_t* layoutRevisionCounter() { return &m_layoutRevision; }

private:
    void runStarts();
    void wake(Component& c);
    void sleep(Component& c);
    void setRunning(Component& c);
    void joinFrameLists(Component& c);
    void leaveFrameLists(const Component& c);
    void doom(Component& c);
    void bury(Component& c);
    void buryFinally(Component& c);
    void flushDestroyed();
    void makeLive(GameObject* root);
    void markDestroyed(GameObject* o);
    void releaseTree(GameObject* o);
    void forget(const Component& c);
    void forgetFinish();
    bool replaceScene(std::vector<std::unique_ptr<GameObject>> roots, const std::string& name);
    void runSystems(FramePhase phase);
    GameObject* instantiateImpl(const Template& t, GameObject* parent, const Vec3* worldPosition);
    GameObject* adoptInstance(std::unique_ptr<GameObject> root, GameObject* parent, const Vec3* worldPosition);
    template <class S>
    S& makeService(std::size_t id);

    Clock m_clock;
    RandomState m_random;
    std::vector<std::unique_ptr<GameObject>> m_sceneRoots;
    std::vector<std::unique_ptr<GameObject>> m_persistentRoots;
    // Every component of the world in creation order (serials ascending); an entry is emptied
    // when its component is freed and the list is closed up once half of it is empty, so a
    // destroy costs a search, not a pass over the whole world.
    struct KnownComponent {
        std::uint64_t serial;
        Component* component;
    };
    std::vector<KnownComponent> m_components;
    std::size_t m_freedComponents = 0;  // emptied entries in m_components
    // What findComponent<T>(true) found, by T: the component, or none while no component has
    // been added since the search (m_nextSerial as it was then).
    struct FirstFound {
        Ref<Component> hit;
        std::uint64_t noneUpTo = ~std::uint64_t{0};
    };
    mutable std::vector<FirstFound> m_firstFound;
    std::vector<Component*> m_startQueue;
    FrameList m_updaters;       // Running components whose type has an update
    FrameList m_lateUpdaters;   // ... and a lateUpdate
    FrameList m_touchReaders;   // ... an update only for frames where a touch began
    bool m_touchFrame = false;  // this frame's update walk includes the touch readers
    std::uint64_t m_nextSerial = 0;
    std::uint64_t m_layoutRevision = 1;
    std::vector<GameObject*> m_destroyedObjects;
    std::vector<Component*> m_destroyedComponents;
    // Room kept from the last flush of the lists above and of a released tree.
    std::vector<Component*> m_spareComponents;
    std::vector<GameObject*> m_spareObjects, m_spareTree;
    std::string m_sceneName;
    std::string m_pendingScene;
    std::function<void(const std::string&)> m_onRefusedScene;
    std::vector<std::string> m_lastLoadErrors;
    Scheduler m_scheduler;
    AssetDatabase m_assets;
    TemplateLibrary m_templates;
    // The systems of each phase, in the order they were added (a frame walks only its phase's).
    std::array<std::vector<System*>, kFramePhases> m_systems;
    std::uint64_t m_systemChanges = 0;  // systems added or removed: a phase running reads its list again
    // Indexed by a number per service type: finding one is an array read, not a hash of its
    // type name (components look their services up every frame).
    std::vector<std::shared_ptr<void>> m_services;
};

namespace detail {
// A dense number per type within a family: a world's table of that family is indexed by it.
enum class TypeIndexFamily : std::size_t { Service, Lookup };
std::size_t nextTypeIndex(TypeIndexFamily family);
template <TypeIndexFamily Family, class T>
std::size_t typeIndex() {
    static const std::size_t id = nextTypeIndex(Family);
    return id;
}
}  // namespace detail

template <class T>
T* World::findComponent(bool includeInactive) const {
    // Counting hidden ones too, the first T stays the first until it is destroyed (later ones
    // come after it), and a search that found none stays right until a component is added:
    // such lookups (the game asks them for every tap) are remembered.
    FirstFound* memo = nullptr;
    if (includeInactive) {
        const std::size_t id = detail::typeIndex<detail::TypeIndexFamily::Lookup, T>();
        if (id >= m_firstFound.size()) m_firstFound.resize(id + 1);
        memo = &m_firstFound[id];
        if (Component* c = memo->hit.get()) return componentAs<T>(c);
        if (memo->noneUpTo == m_nextSerial) return nullptr;
    }
    for (const KnownComponent& k : m_components)
        if (Component* c = k.component; c && !c->isDestroyed() && (includeInactive || c->gameObject().activeInHierarchy()))
            if (auto* t = componentAs<T>(c)) {
                if (memo) memo->hit = c;
                return t;
            }
    if (memo) memo->noneUpTo = m_nextSerial;
    return nullptr;
}

template <class T>
void World::findComponents(std::vector<T*>& out, bool includeInactive) const {
    for (const KnownComponent& k : m_components)
        if (Component* c = k.component; c && !c->isDestroyed() && (includeInactive || c->gameObject().activeInHierarchy()))
            if (auto* t = componentAs<T>(c)) out.push_back(t);
}

template <class S>
S& World::service() {
    const std::size_t id = detail::typeIndex<detail::TypeIndexFamily::Service, S>();
    // Components ask every frame: the service made once is one read away.
    if (id < m_services.size())
        if (void* s = m_services[id].get()) [[likely]]
            return *static_cast<S*>(s);
    return makeService<S>(id);
}

template <class S>
S& World::makeService(std::size_t id) {
    if (id >= m_services.size()) m_services.resize(id + 1);
    auto& slot = m_services[id];
    if (!slot) slot = std::make_shared<S>();
    return *static_cast<S*>(slot.get());
}

template <class S>
S* World::findService() const {
    const std::size_t id = detail::typeIndex<detail::TypeIndexFamily::Service, S>();
    return id < m_services.size() ? static_cast<S*>(m_services[id].get()) : nullptr;
}

}  // namespace motor
