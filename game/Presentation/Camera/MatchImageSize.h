#pragma once
// Fits an interface image inside its parent without distorting its picture: the largest
// rectangle of the sprite's shape that fits, set after every frame.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class MatchImageSize : public motor::Component {
public:
    static void registerType();

    void awake() override;
    void lateUpdate() override;

private:
    motor::Ref<motor::Image> image;
    motor::Ref<motor::RectTransform> rectTransform;
};
