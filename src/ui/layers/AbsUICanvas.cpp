#include "ui/layers/AbsUICanvas.h"

#include <string>

#include "data/audio/AudioAssistant.h"
#include "platform/anim/ClipAnimator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiInputReceiver.h"
#include "ui/layers/ContentFade.h"
#include "ui/layers/UICanvasController.h"
#include "ui/layers/UIChildCanvas.h"

void AbsUICanvas::StartLayer() {
    if (layerAnimType == AnimType::None) isLayerAnimOpenDone = true;
}

void AbsUICanvas::EnableLayer() {
    if (inputReceiver) inputReceiver->SetEnabled(true);
}

void AbsUICanvas::DisableLayer() {
    // A Middle layer (a side panel, a banner) keeps taking touches under what covers it.
    if (position == Position::Middle) return;
    if (inputReceiver) inputReceiver->SetEnabled(false);
}

void AbsUICanvas::Close() {
    if (inputReceiver) inputReceiver->SetEnabled(false);
    if (controller) controller->HideLayer(this);
    AudioAssistant::Shot(NameSound::UI_Touch);
}

void AbsUICanvas::ProcessBackButton() {
    if (isAllowBack) Close();
}

void AbsUICanvas::OnLayerOpenDone() {
    if (anim) anim->SetEnabled(false);
    KS_DEBUG("Open done");
    isLayerAnimOpenDone = true;
    ResetAfterAnim();
}

void AbsUICanvas::OnLayerCloseDone() {
    // Cleared first: caching deactivates the object, and that must not count as a close cut short.
    closing_ = false;
    if (anim) anim->SetEnabled(false);
    KS_DEBUG("Close done");
    HideLayer();
    if (controller) controller->CacheLayer(this);
    isLayerAnimOpenDone = false;
}

void AbsUICanvas::InitLayer(UICanvasKey key) {
    layerKey = key;
    isLayerAnimOpenDone = false;
    canvas = gameObject().GetComponent<ks::Canvas>();
    anim = gameObject().GetComponent<ks::ClipAnimator>();
    inputReceiver = gameObject().GetComponent<ks::UiInputReceiver>();
    if (anim) {
        anim->unscaledTime = true;  // screens open while the game is paused
        anim->SetEventHandler("OnLayerOpenDone", [this](const ks::ClipEvent&) { OnLayerOpenDone(); });
        anim->SetEventHandler("OnLayerCloseDone", [this](const ks::ClipEvent&) { OnLayerCloseDone(); });
    }
}

void AbsUICanvas::SetSortOrder(int order) {
    if (canvas) canvas->sortingOrder = order;
    for (const ks::Ref<UIChildCanvas>& child : childOrders)
        if (child) child->ResetOrder(order);
}

int AbsUICanvas::GetSortOrder() const {
    return canvas ? canvas->sortingOrder : 0;
}

void AbsUICanvas::ResetPosition() {
    if (gContentAll) gContentAll->transform().SetLocalPosition({0, 0});
}

void AbsUICanvas::ResetAfterAnim() {
    if (!gContentAll) return;
    gContentAll->transform().SetLocalScale({1, 1});
    gContentAll->transform().SetLocalPosition({0, 0});
    SetContentAlpha(1.0f);
}

float AbsUICanvas::GetContentAlpha() const {
    if (!gContentAll) return 1.0f;
    const ContentFade* fade = gContentAll->GetComponent<ContentFade>();
    return fade ? fade->GetAlpha() : 1.0f;
}

void AbsUICanvas::SetContentAlpha(float alpha) {
    if (!gContentAll) return;
    if (ContentFade* fade = gContentAll->GetComponent<ContentFade>()) fade->SetAlpha(alpha);
}

ks::Routine AbsUICanvas::I_OpenFallback() {
    co_await ks::WaitForSecondsRealtime{kOpenFallbackSeconds};
    if (GetContentAlpha() < 1.0f) ResetAfterAnim();
}

void AbsUICanvas::PlayAnimation(AnimKey key) {
    if (!anim) {
        isLayerAnimOpenDone = true;
        // Nothing will report the end of a closing clip: the close ends now.
        if (key == AnimKey::ClosePopup) OnLayerCloseDone();
        return;
    }
    isLayerAnimOpenDone = false;
    anim->SetEnabled(true);
    if (key == AnimKey::OpenPopup) {
        if (openFallback_) StopRoutine(openFallback_);
        openFallback_ = StartRoutine(I_OpenFallback());
        anim->SetTrigger("OpenPopup");
        return;
    }
    anim->SetTrigger("ClosePopup");
}

void AbsUICanvas::OnDisable() {
    openFallback_ = 0;
    if (!closing_) return;
    // Deactivated before its closing clip ended: the close ends here, and the manager caches the
    // layer once the deactivation is over (it is never drawn again meanwhile).
    closing_ = false;
    HideLayer();
    isLayerAnimOpenDone = false;
    if (controller) controller->CacheLayerLater(this);
}

void AbsUICanvas::OnDestroy() {
    if (controller) controller->ForgetLayer(this);
}
