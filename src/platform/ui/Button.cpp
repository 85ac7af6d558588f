/*
 * Tracks the pressed state from pointer events and derives the image's sprite and tint from it.
 * The look is recomputed from scratch on each pointer change, late update and disable, so a change
 * to the flags or groups shows without a notification.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/OpacityGroup.h"

namespace ks {

Image* Button::Target() const {
    if (Image* t = targetGraphic.Get()) return t;
    return gameObject().GetComponent<Image>();
}

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && OpacityGroup::Resolve(gameObject()).interactable;
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnUiPointerDown(const UiPointerEvent&) {
    pressed_ = IsInteractable();
    ApplyLook();
}

void Button::OnUiPointerUp(const UiPointerEvent&) {
    pressed_ = false;
    ApplyLook();
}

void Button::OnUiPointerClick(const UiPointerEvent&) {
    Press();
}

void Button::OnDisable() {
    pressed_ = false;
    ApplyLook();
}

void Button::ApplyLook() {
    Image* img = Target();
    if (!img) return;
    const bool usable = IsInteractable();
    const bool swap = pressed_ && usable && !pressedSprite.empty();
    // An empty string clears the sprite of an earlier press. With a pressed sprite set, the tint
    // stays white during the press.
    img->overrideSprite = swap ? pressedSprite : std::string();
    img->stateTint = !usable                               ? disabledTint
                     : (pressed_ && pressedSprite.empty()) ? pressedTint
                                                           : Color::White();
}

}  // namespace ks
