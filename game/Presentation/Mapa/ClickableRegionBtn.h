#pragma once
// A region's shape on the map takes a tap only where it is drawn: a touch on a pixel whose
// alpha is under the threshold (the transparent corners around an irregular region) misses it
// and reaches whatever lies beneath.
#include "engine/core/Component.h"

namespace Presentation {

class ClickableRegionBtn : public motor::Component {
public:
    static void registerType();

    float alphaThreshhold = 0.1f;

    void start() override;
};

}  // namespace Presentation
