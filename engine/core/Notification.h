#pragma once
// Authored events. A Notification<Args...> calls its run-time listeners and then the
// bindings authored in scene and template files, in order. A binding names a target
// object (by path), a component type and an operation, and passes either the event's own
// arguments or one constant (int, float, bool, string, object or component reference).
//
//   "onClick": [{"object": "Mesa", "component": "MesaUI", "operation": "Emplatar"},
//               {"object": "Sfx", "component": "AudioSource", "operation": "Play",
//                "argument": {"float": 0.5}}]
//
// A failure inside one listener is logged and the others still run. How a notification is
// read from a file is in NotificationField.h (the registry includes it).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace motor {

struct LoadContext;
struct OperationInfo;

using BindingConstant = std::variant<std::monostate, int, float, bool, std::string, Ref<GameObject>, Ref<Component>>;

struct Binding {
    Ref<Component> target;
    const OperationInfo* operation = nullptr;
    bool passEventArgs = true;  // false: the constant, or nothing for an operation without parameters
    BindingConstant constant;
    // As authored, for dumps and messages.
    std::string objectPath;
    std::string componentType;
};

namespace detail {
void reportListenerFailure(const Binding* binding, const char* what);
void invokeBinding(const Binding& b, void* const* eventArgs);
// Reads and resolves authored bindings for an event with these argument types.
bool readBindings(const nlohmann::json& j, std::vector<Binding>& out, const std::vector<std::type_index>& eventArgs,
                  LoadContext& ctx, const std::string& path);
nlohmann::json writeBindings(const std::vector<Binding>& bindings);
// What a template's plan keeps of its bindings (TemplatePlan.h): read and looked up once, so
// an instance only finds its targets. Null when they do not read cleanly.
struct KeptBindings;
std::shared_ptr<const KeptBindings> keepBindings(const nlohmann::json& j, const std::vector<std::type_index>& eventArgs,
                                                 const std::string& path);
void setKeptBindings(const std::shared_ptr<const KeptBindings>& kept, std::vector<Binding>& out, LoadContext& ctx);
}  // namespace detail

template <class... Args>
class Notification {
public:
    using ListenerId = std::uint32_t;

    ListenerId addListener(std::function<void(Args...)> fn) {
        m_listeners.push_back({++m_nextId, std::move(fn)});
        return m_nextId;
    }
    void removeListener(ListenerId id) {
        for (auto& l : m_listeners)
            if (l.id == id) l.fn = nullptr;  // compacted when no call is running
        compactIfIdle();
    }
    void removeAllListeners() {
        for (auto& l : m_listeners) l.fn = nullptr;
        compactIfIdle();
    }
    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (const auto& l : m_listeners) n += l.fn ? 1 : 0;
        return n;
    }

    void invoke(Args... args) {
        ++m_depth;
        // Listeners added during the call wait for the next one.
        const std::size_t count = m_listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!m_listeners[i].fn) continue;
            try {
                m_listeners[i].fn(args...);
            } catch (const std::exception& e) {
                detail::reportListenerFailure(nullptr, e.what());
            } catch (...) {
                detail::reportListenerFailure(nullptr, "unknown exception");
            }
        }
        void* ptrs[sizeof...(Args) + 1] = {const_cast<void*>(static_cast<const void*>(&args))..., nullptr};
        const std::size_t bound = bindings.size();
        for (std::size_t i = 0; i < bound; ++i) detail::invokeBinding(bindings[i], ptrs);
        --m_depth;
        compactIfIdle();
    }

    static std::vector<std::type_index> argTypes() { return {std::type_index(typeid(std::decay_t<Args>))...}; }

    // Authored bindings (filled by the loader).
    std::vector<Binding> bindings;

private:
    struct Listener {
        ListenerId id;
        std::function<void(Args...)> fn;
    };
    void compactIfIdle() {
        if (m_depth == 0) std::erase_if(m_listeners, [](const Listener& l) { return !l.fn; });
    }
    std::vector<Listener> m_listeners;
    ListenerId m_nextId = 0;
    int m_depth = 0;
};

}  // namespace motor
