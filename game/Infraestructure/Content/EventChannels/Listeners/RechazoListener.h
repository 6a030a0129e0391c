/*
 * Ties the abstract listener to RechazoEventChannel and the RechazoEvent it carries, adding no
 * state or methods.
 */
#pragma once
#include "Infraestructure/Content/EventChannels/AbstractEventChannelListener.h"
#include "Infraestructure/Content/EventChannels/RechazoEventChannel.h"

namespace Infraestructure::EventChannels {

class RechazoListener : public AbstractEventChannelListener<RechazoEventChannel, RechazoEvent> {};

}  // namespace Infraestructure::EventChannels
