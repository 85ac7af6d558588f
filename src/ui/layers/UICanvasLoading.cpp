/*
 * Builds a full-screen waiting overlay in code and shows or hides it by switching its root object.
 * Showing it restarts one real-time countdown, which ends in the same hide call a caller can make
 * sooner. Each frame turns the spinner.
 */
#include "ui/layers/UICanvasLoading.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

UICanvasLoading* UICanvasLoading::Create(ks::Scene& scene) {
    ks::GameObject* root = ks::UiFactory::CreateCanvas(scene, "LayerLoading", kSortingOrder);
    ks::Image* dim = ks::UiFactory::CreateImage(*root, "Backdrop", "", {1080, 1920});
    ks::RectTransform::Of(dim->gameObject())->Stretch();
    dim->color = ks::Color{0.0f, 0.0f, 0.0f, 0.6f};
    ks::Image* spinner = ks::UiFactory::CreateImage(*root, "Spinner", "ui/settings", {140, 140});
    ks::Text* label = ks::UiFactory::CreateText(*root, "LoadingText", "Please wait...", 48, {600, 80});
    ks::RectTransform::Of(label->gameObject())->anchoredPosition = {0, -140};
    auto* loading = root->AddComponent<UICanvasLoading>();
    loading->spinner_ = &spinner->gameObject();
    root->SetActive(false);
    return loading;
}

ks::Routine UICanvasLoading::I_AutoHide() {
    co_await ks::WaitForSecondsRealtime{kAutoHideSeconds};
    HideLoading();
}

void UICanvasLoading::ShowLoading(bool autoHide) {
    gameObject().SetActive(true);
    // Drops the countdown of an earlier showing, so a repeated call gets its full 60 seconds and a
    // call with autoHide false isn't closed by an old timer.
    StopAllRoutines();
    if (autoHide) StartRoutine(I_AutoHide());
}

void UICanvasLoading::HideLoading() {
    KS_DEBUG("Close Loading");
    StopAllRoutines();
    gameObject().SetActive(false);
}

// The angle comes from absolute time: at -180 degrees a second, a full turn takes two seconds.
void UICanvasLoading::Update() {
    // The mark turns on real time, so a paused game still shows that something is going on.
    if (spinner_)
        spinner_->transform().SetLocalRotation(static_cast<float>(engine().time().unscaledTime) * -180.0f);
}
