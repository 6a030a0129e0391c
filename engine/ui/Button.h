#pragma once
// A button: a click on its element (press and release on it, without dragging) invokes
// onClick while the button is interactable. A button that is not interactable greys out its
// image and ignores clicks.
#include "engine/core/Component.h"
#include "engine/core/Notification.h"
#include "engine/ui/PointerEvents.h"

namespace motor {

class Image;

class Button : public Component, public PointerClickHandler {
public:
    static void registerType();

    bool interactable() const { return m_interactable; }
    void setInteractable(bool on);
    // The image on the button's own object (its picture), or null.
    Image* image() const;

    Notification<> onClick;

    // Clicks it as the pointer would (scripted runs and tests); nothing when not interactable.
    void click();
    void onPointerClick(const PointerEventData&) override { click(); }
    void onEnable() override { applyTint(); }

    static constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

private:
    void applyTint();
    bool m_interactable = true;
};

}  // namespace motor
