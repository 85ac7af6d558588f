#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiPointerHandler.h"

namespace ks {

// A tappable control. A tap (press and release without dragging) runs the click listeners when the
// button is interactable: its own flag, enabled, and every opacity group above it interactable.
// While pressed its image shows the pressed sprite (or a darker tint); when not interactable, a
// greyed tint.
class Button : public Behaviour, public UiPointerHandler {
public:
    // Listeners of a tap; AddListener / RemoveListener / RemoveAllListeners.
    UiEvent<> onClick;
    bool interactable = true;
    // The image that shows the button's state; the image on the same object when null.
    Ref<Image> targetGraphic;
    // Shown while pressed; empty uses pressedTint instead.
    std::string pressedSprite;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledTint{0.55f, 0.55f, 0.58f, 1.0f};

    // Whether a tap would run the listeners now.
    bool IsInteractable() const;
    // Held down right now.
    bool IsPressed() const { return pressed_; }
    // Runs the listeners as a tap would (tutorial hands and automation), if interactable.
    bool Press();

    bool HandlesPress() const override { return true; }
    void OnUiPointerDown(const UiPointerEvent& e) override;
    void OnUiPointerUp(const UiPointerEvent& e) override;
    void OnUiPointerClick(const UiPointerEvent& e) override;

    void LateUpdate() override { ApplyLook(); }
    void OnDisable() override;

private:
    Image* Target() const;
    void ApplyLook();

    bool pressed_ = false;
};

}  // namespace ks
