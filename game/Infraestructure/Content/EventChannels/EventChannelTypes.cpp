/*
 * Registers each event channel as an asset together with the listener component for it, so content
 * can name both and join them through the listener's EventChannel field. One template does the
 * work for a pair, and the public function calls it once per kind of event.
 */
#include "Infraestructure/Content/EventChannels/EventChannelTypes.h"

#include <string>

#include "Infraestructure/Content/EventChannels/Listeners/EmplatarListener.h"
#include "Infraestructure/Content/EventChannels/Listeners/EntregarPedidoListener.h"
#include "Infraestructure/Content/EventChannels/Listeners/IniciarPedidoListener.h"
#include "Infraestructure/Content/EventChannels/Listeners/InstanciarIngredienteListener.h"
#include "Infraestructure/Content/EventChannels/Listeners/RechazoListener.h"
#include "engine/core/Registry.h"

namespace Infraestructure::EventChannels {
namespace {

// Listener must expose EventChannel, Response and OnEventRaised, as AbstractEventChannelListener
// does; a type lacking one of them does not compile. Registering OnEventRaised as an operation
// makes it known by name too.
template <class Channel, class Listener>
void registerPair(const std::string& channelName, const std::string& listenerName) {
    auto& r = motor::Registry::instance();
    r.asset<Channel>(channelName);
    r.component<Listener>(listenerName)
        .field("EventChannel", &Listener::EventChannel)
        .field("Response", &Listener::Response)
        .operation("OnEventRaised", &Listener::OnEventRaised);
}

}  // namespace

// Types and names are passed separately and nothing here compares them, so a new pair needs its
// strings matched to its types by hand.
void registerEventChannelTypes() {
    registerPair<InstanciarIngredienteEventChannel, InstanciarIngredienteListener>("InstanciarIngredienteEventChannel",
                                                                                   "InstanciarIngredienteListener");
    registerPair<EmplatarEventChannel, EmplatarListener>("EmplatarEventChannel", "EmplatarListener");
    registerPair<EntregarPedidoEventChannel, EntregarPedidoListener>("EntregarPedidoEventChannel", "EntregarPedidoListener");
    registerPair<IniciarPedidoEventChannel, IniciarPedidoListener>("IniciarPedidoEventChannel", "IniciarPedidoListener");
    registerPair<RechazoEventChannel, RechazoListener>("RechazoEventChannel", "RechazoListener");
}

}  // namespace Infraestructure::EventChannels
