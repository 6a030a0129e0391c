#include "GameTypes.h"

namespace zampira {

void registerGameTypes() {}

}  // namespace zampira
