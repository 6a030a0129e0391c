/*
 * Gives the generic channel a class of its own for RechazoEvent, with delivery inherited
 * unchanged.
 */
#pragma once
#include "Infraestructure/Content/EventChannels/GenericEventChannelSO.h"
#include "Infraestructure/Content/EventChannels/RechazoEvent.h"

namespace Infraestructure::EventChannels {

class RechazoEventChannel : public GenericEventChannelSO<RechazoEvent> {};

}  // namespace Infraestructure::EventChannels
