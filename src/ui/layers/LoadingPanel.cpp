/*
 * Builds a full-screen black panel with a label and fades it in and out around scene loads. Create
 * makes the panel as a child of the owner but puts the LoadingPanel component on the owner itself,
 * so hiding the panel does not switch off the component that must show it again. The data manager
 * on the same object starts both fades through two callbacks. FadeOut finishes through the
 * "CloseLoading" event of its clip, which hides the panel.
 */
#include "ui/layers/LoadingPanel.h"

#include <memory>

#include "data/profile/DataManager.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipAnimator.h"
#include "platform/anim/ClipController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiInputReceiver.h"
#include "ui/layers/ContentFade.h"

namespace {

// A linear pair of alpha keys from the start to kFadeSeconds; endEvent may be null for a clip that
// needs no signal at its end.
std::shared_ptr<ks::AnimationClip> FadeClip(const char* name, float from, float to, const char* endEvent) {
    auto clip = std::make_shared<ks::AnimationClip>();
    clip->name = name;
    ks::ClipKey a, b;
    a.value = {from, 0, 0, 0};
    b.time = LoadingPanel::kFadeSeconds;
    b.value = {to, 0, 0, 0};
    clip->tracks.push_back({"", ks::ClipProperty::Alpha, {a, b}});
    if (endEvent) clip->events.push_back({LoadingPanel::kFadeSeconds, endEvent, ""});
    clip->Finish();
    return clip;
}

std::shared_ptr<const ks::ClipController> FadeController() {
    static const std::shared_ptr<const ks::ClipController> shared = [] {
        auto c = std::make_shared<ks::ClipController>();
        c->sourcePath = "loading panel clips";
        // Fading in carries no end event: the panel has to stay up until FadeOut is called.
        c->clips[LoadingPanel::KEY_FADE_IN] = FadeClip(LoadingPanel::KEY_FADE_IN, 0, 1, nullptr);
        c->clips[LoadingPanel::KEY_FADE_OUT] = FadeClip(LoadingPanel::KEY_FADE_OUT, 1, 0, "CloseLoading");
        c->states = {{"Idle", "", 1.0f, {}},
                     {LoadingPanel::KEY_FADE_IN, LoadingPanel::KEY_FADE_IN, 1.0f, {}},
                     {LoadingPanel::KEY_FADE_OUT, LoadingPanel::KEY_FADE_OUT, 1.0f, {}}};
        c->anyState = {{LoadingPanel::KEY_FADE_IN, false, LoadingPanel::KEY_FADE_IN},
                       {LoadingPanel::KEY_FADE_OUT, false, LoadingPanel::KEY_FADE_OUT}};
        c->defaultState = "Idle";
        return c;
    }();
    return shared;
}

}  // namespace

LoadingPanel* LoadingPanel::Create(ks::GameObject& owner) {
    ks::GameObject* root = owner.scene().CreateObject("LoadingPanel", &owner.transform());
    root->AddComponent<ks::RectTransform>();
    // The high sorting order draws the panel over canvases with a lower one.
    root->AddComponent<ks::Canvas>()->sortingOrder = kSortingOrder;
    root->AddComponent<ks::UiInputReceiver>();
    root->AddComponent<ContentFade>();
    ks::Image* black = ks::UiFactory::CreateImage(*root, "Black", "", {1080, 1920});
    ks::RectTransform::Of(black->gameObject())->Stretch();
    black->color = ks::Color::FromBytes(16, 18, 24);
    ks::Text* label = ks::UiFactory::CreateText(*root, "LoadingLabel", "Loading...", 56, {600, 90});
    label->color = ks::Color::FromBytes(255, 244, 214);
    auto* animator = root->AddComponent<ks::ClipAnimator>();
    animator->unscaledTime = true;
    animator->SetController(FadeController());
    auto* panel = owner.AddComponent<LoadingPanel>();
    panel->panel_ = root;
    panel->Init();
    // Hidden only after Init has taken the animator and registered its event handler.
    root->SetActive(false);
    if (auto* data = owner.GetComponent<DataManager>()) {
        // The callbacks hold a Ref, not a plain pointer, so they do nothing if the panel is
        // destroyed before the data manager.
        ks::Ref<LoadingPanel> self = panel;
        data->onFadeLoadingPanelIn = [self] {
            if (self) self->FadeIn();
        };
        data->onFadeLoadingPanelOut = [self] {
            if (self) self->FadeOut();
        };
    }
    return panel;
}

void LoadingPanel::Init() {
    anim = panel_ ? panel_->GetComponent<ks::ClipAnimator>() : nullptr;
    if (anim) anim->SetEventHandler("CloseLoading", [this](const ks::ClipEvent&) { CloseLoading(); });
}

void LoadingPanel::FadeIn() {
    if (!panel_) return;
    // The panel is activated before the trigger is set, because its animator sits on the object
    // that was hidden.
    panel_->SetActive(true);
    if (anim) anim->SetTrigger(KEY_FADE_IN);
}

void LoadingPanel::FadeOut() {
    // With no animator, or with the panel already hidden, no clip would run to its end event, so
    // the panel is closed directly below.
    if (anim && panel_ && panel_->activeSelf()) {
        anim->SetTrigger(KEY_FADE_OUT);
        return;
    }
    CloseLoading();
}

void LoadingPanel::CloseLoading() {
    if (panel_) panel_->SetActive(false);
}

// Stays true during the fade out as well, since the object is only deactivated by CloseLoading.
bool LoadingPanel::IsShowing() const {
    return panel_ && panel_->activeSelf();
}
