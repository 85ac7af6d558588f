/*
 * Each showing runs one delayed colour tween on the sprite. OnEnable does nothing until Start has
 * set started_, so the first showing is faded from Start alone. OnDisable kills the tween and Fade
 * replaces an earlier one, so tween_ holds only the latest fade.
 */
#include "presentation/FadeSpriteScript.h"

#include "platform/anim/TweenManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

// The first enable comes before Start in the same frame: Start makes that showing's fade, and
// later enables make their own.
void FadeSpriteScript::Start() {
    started_ = true;
    Fade();
}

void FadeSpriteScript::OnEnable() {
    if (started_) Fade();
}

void FadeSpriteScript::OnDisable() {
    if (tween_) tween_->Kill();
    tween_.reset();
}

void FadeSpriteScript::Fade() {
    if (!sprite) sprite = gameObject().GetComponent<ks::SpriteRenderer>();
    ks::SpriteRenderer* look = sprite.Get();
    auto* tweens = engine().GetSystem<ks::TweenManager>();
    if (!look) return;
    if (tween_) tween_->Kill();
    look->color = startColor;
    // Counted before the manager is checked: a showing without one still counts, and the sprite
    // stays at startColor.
    ++fadesStarted_;
    if (!tweens) return;
    ks::Ref<ks::SpriteRenderer> target(look);
    tween_ = tweens->To<ks::Color>([target] { return target ? target->color : ks::Color::Clear(); },
                                   [target](const ks::Color& c) {
                                       if (target) target->color = c;
                                   },
                                   colorToFade, fadeDuration);
    tween_->SetDelay(delayTime).SetLink(gameObject());
}
