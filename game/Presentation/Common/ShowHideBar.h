#pragma once
// A bar of images (and labels) shown on request: it fades in, stays, and fades out again. A
// new request while it shows postpones the hiding; one during the fade-out fades back in from
// the alpha reached. Fades count scaled frame time, so a paused game holds the bar as it is.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Graphic.h"

class ShowHideBar : public motor::Component {
public:
    static void registerType();

    std::vector<motor::Ref<motor::Graphic>> targetImages;  // entries may be empty
    float fadeInDuration = 0.2f;
    float fadeOutDuration = 1.f;
    float visibleDuration = 2.f;

    void ShowAndAutoHide();
    bool Fading() const;

private:
    motor::Sequence HideAfterDelay();
    motor::Sequence FadeImages(float targetAlpha, float duration);

    motor::SequenceHandle fadeSequence{};
    motor::SequenceHandle hideSequence{};
    std::vector<float> m_desde;  // each entry's alpha when the fade began (reused)
};
