/*
 * Ties the abstract listener to EmplatarEventChannel and its EmplatarEvent; the body is empty, so
 * what it does is inherited.
 */
#pragma once
#include "Infraestructure/Content/EventChannels/AbstractEventChannelListener.h"
#include "Infraestructure/Content/EventChannels/EmplatarEventChannel.h"

namespace Infraestructure::EventChannels {

class EmplatarListener : public AbstractEventChannelListener<EmplatarEventChannel, EmplatarEvent> {};

}  // namespace Infraestructure::EventChannels
