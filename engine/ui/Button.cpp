/*
 * Turns pointer and scripted clicks into onClick notifications, and keeps the tint of the Image on
 * the same object in step with whether the button is interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiService.h"

namespace motor {

void Button::registerType() {
    Registry::instance()
        .component<Button>("Button")
        .field("interactable", &Button::m_interactable)
        .field("onClick", &Button::onClick)
        .operation("SetInteractable", &Button::setInteractable);
}

void Button::setInteractable(bool on) {
    m_interactable = on;
    applyTint();
}

Image* Button::image() const { return gameObject().getComponent<Image>(); }

void Button::applyTint() {
    if (Image* img = image()) img->setTint(m_interactable ? Color::white() : kDisabledTint);
}

void Button::click() {
    if (!m_interactable || !isActiveAndEnabled()) return;
    onClick.invoke();
    // The button's own listeners run before the world-wide buttonClicked; a world without a
    // UiService skips the second.
    if (auto* ui = world().findService<UiService>()) ui->buttonClicked.invoke();
}

}  // namespace motor
