/*
 * Holds a button's action back until its tap animation ends. A click runs Punch, which disables
 * the button and starts a tween; the tween's completion enables it again and calls baseAction.
 * InitButton runs from Awake or an earlier SetInteraction, and isInited keeps Punch from being
 * hooked twice.
 */
#include "ui/common/ExtendButton.h"

#include "data/audio/AudioAssistant.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/OpacityGroup.h"

void ExtendButton::InitButton() {
    if (isInited) return;
    isInited = true;
    button = gameObject().GetComponent<ks::Button>();
    if (!button) button = gameObject().AddComponent<ks::Button>();
    canvasGroup = gameObject().GetComponent<ks::OpacityGroup>();
    button->onClick.AddListener([this] { Punch(); });
}

void ExtendButton::AddListener(std::function<void()> action) {
    if (action) baseAction = std::move(action);
}

void ExtendButton::SetInteraction(bool isInteraction) {
    InitButton();
    if (button) button->interactable = isInteraction;
    if (canvasGroup) canvasGroup->alpha = isInteraction ? 1.0f : 0.7f;
}

void ExtendButton::Punch() {
    if (punching_) return;
    punching_ = true;
    button->interactable = false;
    AudioAssistant::Shot(NameSound::UI_Touch);
    // The tween may complete after this object is gone, so the callback checks a Ref instead of
    // using this.
    ks::Ref<ExtendButton> self = this;
    auto finish = [self] {
        if (!self) return;
        self->punching_ = false;
        if (self->button) self->button->interactable = true;
        // Called last, so the action finds the button ready again and may disable it.
        if (self->baseAction) self->baseAction();
    };
    auto* tweens = engine().GetSystem<ks::TweenManager>();
    if (!tweens) return finish();
    ks::TransformTweens::PunchScale(*tweens, gameObject(), vectorScale, delayAnim, 0, 0.0f)
        ->SetUnscaled(true)
        .OnComplete(finish);
}
