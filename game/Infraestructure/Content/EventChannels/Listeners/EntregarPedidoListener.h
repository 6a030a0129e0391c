/*
 * Pairs the abstract listener with EntregarPedidoEventChannel and EntregarPedidoEvent, giving the
 * combination a class name without adding any behaviour.
 */
#pragma once
#include "Infraestructure/Content/EventChannels/AbstractEventChannelListener.h"
#include "Infraestructure/Content/EventChannels/EntregarPedidoEventChannel.h"

namespace Infraestructure::EventChannels {

class EntregarPedidoListener : public AbstractEventChannelListener<EntregarPedidoEventChannel, EntregarPedidoEvent> {};

}  // namespace Infraestructure::EventChannels
