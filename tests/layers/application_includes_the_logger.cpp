// Must not compile: Application logs through the Domain's port, not the Infraestructure Logger.
#include "Infraestructure/Helpers/Logger/Logger.h"
