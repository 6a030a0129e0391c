/*
 * Gives the generic channel a distinct class for IniciarPedidoEvent; raising and subscribing are
 * inherited unchanged.
 */
#pragma once
#include "Infraestructure/Content/EventChannels/IniciarPedidoEvent.h"
#include "Infraestructure/Content/EventChannels/GenericEventChannelSO.h"

namespace Infraestructure::EventChannels {

class IniciarPedidoEventChannel : public GenericEventChannelSO<IniciarPedidoEvent> {};

}  // namespace Infraestructure::EventChannels
