#pragma once
// The receiving end of a channel: a component that, while it is enabled and has a channel, is
// subscribed to it, and answers every event with its authored response (a notification whose
// bindings call the handler operations of the stations, in the authored order).
#include <memory>

#include "Infraestructure/Content/EventChannels/GenericEventChannelSO.h"
#include "engine/core/Component.h"
#include "engine/core/Notification.h"

namespace Infraestructure::EventChannels {

template <class TEventChannel, class TEventType>
class AbstractEventChannelListener : public motor::Component {
public:
    std::shared_ptr<TEventChannel> EventChannel;      // may be empty: then it never subscribes
    motor::Notification<const TEventType&> Response;  // may be empty: then it does nothing

    void OnEventRaised(const TEventType& evt) { Response.invoke(evt); }

protected:
    void onEnable() override {
        // Once per enabled stretch, whatever calls arrive: a listener never receives twice.
        if (!EventChannel || m_subscribedTo) return;
        m_subscription = {motor::Ref<motor::Component>(this), &AbstractEventChannelListener::deliver};
        m_subscribedTo = EventChannel;
        m_subscribedTo->OnEventRaised.add(m_subscription);
    }
    void onDisable() override {
        // The channel it joined, even if the field changed since.
        if (!m_subscribedTo) return;
        m_subscribedTo->OnEventRaised.remove(m_subscription);
        m_subscribedTo.reset();
    }

private:
    static void deliver(motor::Component& self, const TEventType& evt) {
        static_cast<AbstractEventChannelListener&>(self).OnEventRaised(evt);
    }
    std::shared_ptr<TEventChannel> m_subscribedTo;
    EventCallback<TEventType> m_subscription;
};

}  // namespace Infraestructure::EventChannels
