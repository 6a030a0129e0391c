// Must not compile: Infraestructure is below Presentation.
#include "Presentation/Manager/GameManager.h"
