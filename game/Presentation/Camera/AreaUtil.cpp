#include "Presentation/Camera/AreaUtil.h"

#include <algorithm>

#include "engine/world/Screen.h"

namespace Presentation::Camera {

bool PantallaVertical(const motor::Screen& screen) { return screen.height() > screen.width(); }

motor::Rect AreaUtil(const motor::Screen& screen) {
    motor::Rect area = screen.safeArea();
    if (!PantallaVertical(screen)) return area;
    const float banda = std::min(area.height, area.width / kAspectoReferencia);
    area.y += (area.height - banda) * 0.5f;
    area.height = banda;
    return area;
}

}  // namespace Presentation::Camera
