/*
 * Gives plating requests a channel type of their own, with all behaviour inherited from the
 * generic channel.
 */
#pragma once
#include "Infraestructure/Content/EventChannels/EmplatarEvent.h"
#include "Infraestructure/Content/EventChannels/GenericEventChannelSO.h"

namespace Infraestructure::EventChannels {

class EmplatarEventChannel : public GenericEventChannelSO<EmplatarEvent> {};

}  // namespace Infraestructure::EventChannels
