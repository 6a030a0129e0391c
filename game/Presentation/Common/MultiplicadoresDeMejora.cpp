#include "Presentation/Common/MultiplicadoresDeMejora.h"

namespace Presentation::Common {

float MultiplicadorDeMejora(const motor::GameObject* multiplicadores, int indiceMejora) {
    (void)indiceMejora;
    if (!multiplicadores) return 1.f;
    return 1.f;
}

}  // namespace Presentation::Common
