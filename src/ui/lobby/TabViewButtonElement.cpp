/*
 * Drives one tab button's width and opacity as its tab is chosen or left, and passes its taps to
 * the tab bar. A tap does not mark the button as chosen: it only reports the index, and the bar
 * calls OnBeChoose or OnBeUnChoose once the page changes. The button sets its own width but not
 * its position.
 */
#include "ui/lobby/TabViewButtonElement.h"

#include "data/audio/AudioAssistant.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/lobby/TabViewController.h"

float TabViewButtonElement::defaultWidthValue = 131.0f;

void TabViewButtonElement::InitConstant(int at, const std::string& sprIcon, TabViewController* controller) {
    index = at;
    tabVewController = controller;
    recTransform = ks::RectTransform::Of(gameObject());
    if (!btnClicker) btnClicker = gameObject().GetComponent<ks::Button>();
    if (!canvasGroup) canvasGroup = gameObject().GetComponent<ks::OpacityGroup>();
    if (imgIcon) imgIcon->SetSprite(sprIcon);
    if (recTransform) recTransform->sizeDelta.x = defaultWidthValue;
    // With the default width of 131 the chosen width is 196.5. It is worked out once here, so a
    // later SetDefaultWidth does not reach it until InitConstant runs again.
    choosedWidthValue = defaultWidthValue * 1.5f;
    // A repeated InitConstant refreshes the index and icon but must not add a second listener, or
    // one tap would be handled twice.
    if (btnClicker && !isInit) {
        btnClicker->onClick.AddListener([this] {
            AudioAssistant::Shot(NameSound::UI_Touch);
            if (tabVewController) tabVewController->OnChooseElementFromSelection(index);
        });
    }
    isInit = true;
}

void TabViewButtonElement::OnBeChoose() {
    if (isBeChoosed) return;
    isBeChoosed = true;
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    ResizeTo(choosedWidthValue);
}

void TabViewButtonElement::OnBeUnChoose() {
    if (!isBeChoosed) return;
    if (canvasGroup) canvasGroup->alpha = 1.0f;
    isBeChoosed = false;
    ResizeTo(defaultWidthValue);
}

void TabViewButtonElement::ResizeTo(float width) {
    // The earlier tween is stopped first, otherwise two of them would write the same width during
    // a quick change of tabs.
    if (resize_) resize_->Kill();
    resize_.reset();
    ks::RectTransform* rect = recTransform.Get();
    auto* tweens = engine().GetSystem<ks::TweenManager>();
    if (!rect || !tweens) {
        if (rect) rect->sizeDelta.x = width;
        return;
    }
    ks::Ref<ks::RectTransform> held = rect;
    auto tween = tweens->To<float>([held] { return held ? held->sizeDelta.x : 0.0f; },
                                   [held](float w) {
                                       if (held) held->sizeDelta.x = w;
                                   },
                                   width, kResizeSeconds);
    tween->SetLink(gameObject()).SetUnscaled(true);
    resize_ = tween;
}
