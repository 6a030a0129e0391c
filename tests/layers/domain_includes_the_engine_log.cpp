// Must not compile: the Domain takes nothing from the engine but the frame time.
#include "engine/core/Log.h"
