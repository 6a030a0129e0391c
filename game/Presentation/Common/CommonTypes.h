#pragma once

namespace Presentation::Common {

// The presentation utilities every scene may hold: settings, sounds, music, bars.
void registerCommonTypes();

}  // namespace Presentation::Common
