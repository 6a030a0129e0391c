/*
 * Pairs the abstract listener with IniciarPedidoEventChannel and the event that channel carries,
 * so the two types must stay matched here.
 */
#pragma once
#include "Infraestructure/Content/EventChannels/AbstractEventChannelListener.h"
#include "Infraestructure/Content/EventChannels/IniciarPedidoEventChannel.h"

namespace Infraestructure::EventChannels {

class IniciarPedidoListener : public AbstractEventChannelListener<IniciarPedidoEventChannel, IniciarPedidoEvent> {};

}  // namespace Infraestructure::EventChannels
