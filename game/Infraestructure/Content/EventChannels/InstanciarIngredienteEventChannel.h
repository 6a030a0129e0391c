/*
 * Binds the generic channel to InstanciarIngredienteEvent as a class of its own, with no members
 * added to it.
 */
#pragma once
#include "Infraestructure/Content/EventChannels/InstanciarIngredienteEvent.h"
#include "Infraestructure/Content/EventChannels/GenericEventChannelSO.h"

namespace Infraestructure::EventChannels {

class InstanciarIngredienteEventChannel : public GenericEventChannelSO<InstanciarIngredienteEvent> {};

}  // namespace Infraestructure::EventChannels
