/*
 * Gives deliveries to customers a channel type of their own, with all behaviour inherited from the
 * generic channel.
 */
#pragma once
#include "Infraestructure/Content/EventChannels/EntregarPedidoEvent.h"
#include "Infraestructure/Content/EventChannels/GenericEventChannelSO.h"

namespace Infraestructure::EventChannels {

class EntregarPedidoEventChannel : public GenericEventChannelSO<EntregarPedidoEvent> {};

}  // namespace Infraestructure::EventChannels
