/*
 * Fades a group of graphics with two coroutines tracked by handle. ShowAndAutoHide starts a
 * fade-in when one is needed and always a delayed hide; HideAfterDelay later replaces any running
 * fade with the fade-out. The stored fade is stopped before another starts, because both
 * directions share m_desde.
 */
#include "Presentation/Common/ShowHideBar.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

void ShowHideBar::registerType() {
    motor::Registry::instance()
        .component<ShowHideBar>("ShowHideBar")
        .field("targetImages", &ShowHideBar::targetImages)
        .field("fadeInDuration", &ShowHideBar::fadeInDuration, motor::Range{0, 86400, "seconds"})
        .field("fadeOutDuration", &ShowHideBar::fadeOutDuration, motor::Range{0, 86400, "seconds"})
        .field("visibleDuration", &ShowHideBar::visibleDuration, motor::Range{0, 86400, "seconds"})
        .operation("ShowAndAutoHide", &ShowHideBar::ShowAndAutoHide);
}

// True during the fade-in and the fade-out, but not while the bar merely waits to hide.
bool ShowHideBar::Fading() const { return world().sequences().isRunning(fadeSequence); }

void ShowHideBar::ShowAndAutoHide() {
    if (fadeSequence) stopSequence(fadeSequence);
    fadeSequence = {};
    // If every graphic is already opaque no fade starts, and the request only renews the hiding
    // time.
    const bool algunaTransparente = std::any_of(targetImages.begin(), targetImages.end(),
                                                [](const motor::Ref<motor::Graphic>& g) { return g && g->color().a < 1.f; });
    // A sequence that ends inside its first step clears the handle itself: keep what it left.
    if (algunaTransparente) {
        const motor::SequenceHandle h = startSequence(FadeImages(1.f, fadeInDuration));
        if (world().sequences().isRunning(h)) fadeSequence = h;
    }
    // Replacing the pending hide is what postpones it: with the default 2 s, a second request at
    // 1.5 s moves the hiding to 3.5 s.
    if (hideSequence) stopSequence(hideSequence);
    hideSequence = startSequence(HideAfterDelay());
}

motor::Sequence ShowHideBar::HideAfterDelay() {
    // Counted from the request, so the fade-in is part of the visible time.
    co_await motor::waitSeconds(visibleDuration);
    if (fadeSequence) stopSequence(fadeSequence);
    fadeSequence = {};
    // This coroutine is about to end, so its handle is cleared for a later request not to stop a
    // finished sequence.
    hideSequence = {};
    const motor::SequenceHandle h = startSequence(FadeImages(0.f, fadeOutDuration));
    if (world().sequences().isRunning(h)) fadeSequence = h;
}

motor::Sequence ShowHideBar::FadeImages(float targetAlpha, float duration) {
    // Each graphic fades from its own current alpha, which avoids a jump after an interrupted
    // fade. Empty entries keep a place so the indexes match targetImages.
    m_desde.resize(targetImages.size());
    for (std::size_t k = 0; k < targetImages.size(); ++k) m_desde[k] = targetImages[k] ? targetImages[k]->color().a : 0.f;
    float elapsed = 0.f;
    while (elapsed < duration) {
        // The first step already advances by the frame it starts in.
        elapsed += motor::Time::deltaTime();
        const float t = std::clamp(elapsed / duration, 0.f, 1.f);
        for (std::size_t k = 0; k < targetImages.size(); ++k)
            if (motor::Graphic* g = targetImages[k].get()) {
                motor::Color c = g->color();
                // From 0.4 towards 1, half the duration gives 0.7.
                c.a = m_desde[k] + (targetAlpha - m_desde[k]) * t;
                g->setColor(c);
            }
        co_await motor::nextFrame();
    }
    // Sets the exact target. With a duration of 0 the loop is skipped and this is the whole fade,
    // done without a wait.
    for (const auto& ref : targetImages)
        if (motor::Graphic* g = ref.get()) {
            motor::Color c = g->color();
            c.a = targetAlpha;
            g->setColor(c);
        }
    fadeSequence = {};
}
