#pragma once
// A channel: an asset that carries one kind of kitchen event. Whoever holds the channel raises
// the event; every subscriber receives it at once, in subscription order, before RaiseEvent
// returns. Subscribers are listener components (Listeners/), held weakly: one whose object is
// destroyed is skipped, never called.
//
// A raise calls the subscribers present when it begins. A subscription added or removed while
// a raise runs (a handler that enables or disables a listener) takes effect from the next
// raise: the list is copied on write while a raise holds it, so nothing is copied in a plain
// raise.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Infraestructure::EventChannels {

// One subscriber: a component and the function that hands it the event. Two callbacks are
// equal when both name the same component and function.
template <class T>
struct EventCallback {
    motor::Ref<motor::Component> target;
    void (*deliver)(motor::Component& target, const T& evt) = nullptr;

    bool operator==(const EventCallback& other) const { return target == other.target && deliver == other.deliver; }
};

template <class T>
class SubscriberList {
public:
    using Callback = EventCallback<T>;

    void add(const Callback& callback) { writable().push_back(callback); }
    // Takes out the last entry equal to the callback; nothing when there is none.
    void remove(const Callback& callback) {
        if (!m_list) return;
        for (std::size_t i = m_list->size(); i-- > 0;)
            if ((*m_list)[i] == callback) {
                std::vector<Callback>& list = writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    std::size_t size() const { return m_list ? m_list->size() : 0; }
    bool empty() const { return size() == 0; }

    // The list as it stands now; it stays unchanged while the caller holds it.
    std::shared_ptr<const std::vector<Callback>> snapshot() const { return m_list; }

private:
    std::vector<Callback>& writable() {
        // Copy only when a raise is walking the current list.
        if (!m_list)
            m_list = std::make_shared<std::vector<Callback>>();
        else if (m_list.use_count() > 1)
            m_list = std::make_shared<std::vector<Callback>>(*m_list);
        return *m_list;
    }
    std::shared_ptr<std::vector<Callback>> m_list;
};

template <class T>
class GenericEventChannelSO : public motor::Asset {
public:
    using EventType = T;

    SubscriberList<T> OnEventRaised;

    // Nothing happens without subscribers: no error, no log line.
    void RaiseEvent(const T& parameter) {
        const auto subscribers = OnEventRaised.snapshot();
        if (!subscribers) return;
        for (const auto& s : *subscribers)
            if (motor::Component* c = s.target.get()) s.deliver(*c, parameter);
    }
};

}  // namespace Infraestructure::EventChannels
