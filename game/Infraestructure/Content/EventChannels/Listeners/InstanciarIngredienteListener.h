/*
 * Pairs the abstract listener with InstanciarIngredienteEventChannel and the event it carries; the
 * body is empty, so a change in behaviour belongs in the base.
 */
#pragma once
#include "Infraestructure/Content/EventChannels/AbstractEventChannelListener.h"
#include "Infraestructure/Content/EventChannels/InstanciarIngredienteEventChannel.h"

namespace Infraestructure::EventChannels {

class InstanciarIngredienteListener
    : public AbstractEventChannelListener<InstanciarIngredienteEventChannel, InstanciarIngredienteEvent> {};

}  // namespace Infraestructure::EventChannels
