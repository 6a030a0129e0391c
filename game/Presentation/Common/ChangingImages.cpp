/*
 * Runs the slideshow as one endless coroutine launched by start(). Change keeps the elapsed time
 * of each fade in its loop variable and calls FadeImage once per frame until it returns false. The
 * sprite is swapped between the two fades, while the image stands at alpha 0.
 */
#include "Presentation/Common/ChangingImages.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"

void ChangingImages::registerType() {
    motor::Registry::instance()
        .component<ChangingImages>("ChangingImages")
        .field("images", &ChangingImages::images)
        .field("changeInterval", &ChangingImages::changeInterval, motor::Range{0.05, 86400, "seconds"})
        .field("fadeDuration", &ChangingImages::fadeDuration, motor::Range{0, 86400, "seconds"})
        .field("imageComponent", &ChangingImages::imageComponent);
}

void ChangingImages::start() { startSequence(Change()); }

void ChangingImages::SetAlpha(float alpha) {
    motor::Color c = imageComponent->color();
    c.a = alpha;
    imageComponent->setColor(c);
}

// A duration of 0 never reaches the division: the end alpha is set on the first call. A lost image
// returns false as well, so the result alone does not say that the fade completed.
bool ChangingImages::FadeImage(float startAlpha, float endAlpha, float duration, float& elapsed) {
    if (!imageComponent) return false;
    if (elapsed < duration) {
        // The first frame shows the start alpha exactly.
        SetAlpha(startAlpha + std::clamp(elapsed / duration, 0.f, 1.f) * (endAlpha - startAlpha));
        elapsed += motor::Time::deltaTime();
        return true;
    }
    SetAlpha(endAlpha);
    return false;
}

motor::Sequence ChangingImages::Change() {
    if (images.empty() || !imageComponent) co_return;
    imageComponent->setSprite(images[0]);
    imageComponent->setColor({1.f, 1.f, 1.f, 1.f});
    // With three pictures the order goes on 1, 2, 0, 1; with one, 1 % 1 is 0 and it fades back in
    // as itself.
    std::size_t next = 1 % images.size();
    co_await motor::waitSeconds(changeInterval);
    for (;;) {
        for (float e = 0.f; FadeImage(1.f, 0.f, fadeDuration, e);) co_await motor::nextFrame();
        // The image can vanish during the fade's waits, and the loop then ends as if finished.
        if (!imageComponent) co_return;
        imageComponent->setSprite(images[next]);
        next = (next + 1) % images.size();
        for (float e = 0.f; FadeImage(0.f, 1.f, fadeDuration, e);) co_await motor::nextFrame();
        co_await motor::waitSeconds(changeInterval);
    }
}
