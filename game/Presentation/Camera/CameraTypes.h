#pragma once

namespace Presentation::Camera {

// Screen fitting: the camera fit, backgrounds, interface pictures, the pan, the safe area.
void registerCameraTypes();

}  // namespace Presentation::Camera
