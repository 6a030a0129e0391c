#pragma once
// A slow slideshow in one image: each picture stays fully visible `changeInterval` seconds,
// fades out over `fadeDuration`, and the next fades in over the same time, for ever. The
// fades count scaled frame time, so a paused game holds the slideshow.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/world/Sprite.h"

class ChangingImages : public motor::Component {
public:
    static void registerType();

    std::vector<motor::SpriteRef> images;
    float changeInterval = 2.f;
    float fadeDuration = 0.5f;
    motor::Ref<motor::Image> imageComponent;

    void start() override;
    motor::Sequence Change();

private:
    // One frame of a fade from `startAlpha` to `endAlpha`: false once it is over (and the end
    // alpha set). Kept inside Change's own loop, so a cycle starts no sequence of its own and a
    // running slideshow allocates nothing.
    bool FadeImage(float startAlpha, float endAlpha, float duration, float& elapsed);
    void SetAlpha(float alpha);
};
