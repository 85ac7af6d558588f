/*
 * Builds the clips and the state controller that popup layers animate with, and attaches them to a
 * layer's root. GetPopupController makes both clips through MakeClip on its first call and hands
 * the same read-only controller to every animator after that. A clip, its state and its trigger
 * share one name, so renaming one means renaming all three.
 */
#include "ui/layers/LayerAnimations.h"

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipAnimator.h"
#include "platform/anim/ClipController.h"
#include "platform/core/GameObject.h"

namespace {

// A scale key uses a and b as its x and y; an alpha key needs only a, so its callers pass 0 for b.
ks::ClipKey Key(float time, float a, float b, ks::Ease ease) {
    ks::ClipKey key;
    key.time = time;
    key.value = {a, b, 0, 0};
    key.curve = ks::ClipCurve::Eased;
    key.ease = ease;
    return key;
}

std::shared_ptr<ks::AnimationClip> MakeClip(const char* name, float fromScale, float toScale, float fromAlpha,
                                            float toAlpha, ks::Ease ease, const char* endEvent) {
    const float t = LayerAnimations::kSeconds;
    auto clip = std::make_shared<ks::AnimationClip>();
    clip->name = name;
    clip->tracks.push_back({LayerAnimations::kContentName,
                            ks::ClipProperty::Scale,
                            {Key(0, fromScale, fromScale, ease), Key(t, toScale, toScale, ease)}});
    // The fade takes 0.6 of the clip, 0.25 * 0.6 = 0.15 s, so the last 0.1 s moves only the scale.
    clip->tracks.push_back(
        {LayerAnimations::kContentName,
         ks::ClipProperty::Alpha,
         {Key(0, fromAlpha, 0, ks::Ease::Linear), Key(t * 0.6f, toAlpha, 0, ks::Ease::Linear)}});
    // The event sits at the clip's very end, so whoever listens hears it after the motion is
    // complete.
    clip->events.push_back({t, endEvent, ""});
    clip->duration = t;
    clip->Finish();
    return clip;
}

}  // namespace

std::shared_ptr<const ks::ClipController> LayerAnimations::GetPopupController() {
    static const std::shared_ptr<const ks::ClipController> shared = [] {
        auto c = std::make_shared<ks::ClipController>();
        c->sourcePath = "popup layer clips";
        c->clips["OpenPopup"] =
            MakeClip("OpenPopup", 0.6f, 1.0f, 0.0f, 1.0f, ks::Ease::OutBack, "OnLayerOpenDone");
        c->clips["ClosePopup"] =
            MakeClip("ClosePopup", 1.0f, 0.6f, 1.0f, 0.0f, ks::Ease::InBack, "OnLayerCloseDone");
        c->states = {{"Idle", "", 1.0f, {}},
                     {"OpenPopup", "OpenPopup", 1.0f, {}},
                     {"ClosePopup", "ClosePopup", 1.0f, {}}};
        // These transitions start from whichever state is current, so a close trigger works even
        // while the opening clip is still playing.
        c->anyState = {{"OpenPopup", false, "OpenPopup"}, {"ClosePopup", false, "ClosePopup"}};
        c->defaultState = "Idle";
        return c;
    }();
    return shared;
}

void LayerAnimations::AddPopupAnimator(ks::GameObject& layerRoot) {
    auto* animator = layerRoot.AddComponent<ks::ClipAnimator>();
    // Real time keeps popups moving when the game's time scale is zero.
    animator->unscaledTime = true;
    animator->SetController(GetPopupController());
}
