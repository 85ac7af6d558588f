/*
 * Runs a damaging area through a lifetime that ends in a fade, then hands it back to its owner and
 * deactivates it. InitData ties it to the owner and copies the damage into the touch components;
 * enabling restarts the clock, so one object can be used many times. Update starts the fade when
 * the time left drops below the fade length.
 */
#include "combat/LavaArea.h"

#include <algorithm>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/DamageOnTouch.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

void LavaArea::BuildTemplate(ks::GameObject& root) {
    root.layer = ks::Layers::Projectile;
    root.AddComponent<ks::Rigidbody2D>()->SetBodyType(ks::BodyType::Kinematic);
    auto* area = root.AddComponent<ks::CircleCollider2D>();
    area->SetRadius(0.8f);
    area->SetTrigger(true);
    auto* look = root.AddComponent<ks::SpriteRenderer>();
    look->sprite = "hazards/lava_pool_0";
    look->size = {1.8f, 1.8f};
    look->sortingLayer = ks::SortingLayers::Ground + 1;
    auto* burn = root.AddComponent<ks::DamageOnTouch>();
    // Limits the burn to objects on the player layer. The template lists no animation, so its fade
    // lasts fadeSeconds.
    burn->targetLayerMask = ks::LayerMask::FromLayer(ks::Layers::Player);
    auto* lava = root.AddComponent<LavaArea>();
    lava->listDamageOnTouch.emplace_back(burn);
    lava->listSprites.emplace_back(look);
}

// Null when the owner no longer exists or is not a LavaOwner; callers must test it.
LavaOwner* LavaArea::Owner() const {
    return dynamic_cast<LavaOwner*>(actionShootBullet.Get());
}

// The lifetime is not restarted here, only on enabling.
void LavaArea::InitData(ks::Behaviour* owner) {
    actionShootBullet = owner;
    SetUp();
    isInit = true;
}

void LavaArea::SetUp() {
    if (LavaOwner* o = Owner())
        for (auto& d : listDamageOnTouch)
            if (ks::DamageOnTouch* touch = d.Get()) touch->damageCaused = o->DamageLava();
    fadeLenght = fadeSeconds;
    for (auto& a : listAnimations) {
        if (!a) continue;
        a->SetAnimation(0, animationIdle, true);
        // The fade animation's length replaces fadeSeconds; with several animations the last one
        // listed decides.
        fadeLenght = a->GetDuration(animationFade);
    }
    for (auto& s : listSprites)
        if (ks::SpriteRenderer* r = s.Get()) r->color.a = 1.0f;
}

void LavaArea::OnEnable() {
    isFaded = false;
    counterLifeTime = lifeTime;
    // A reused area asks its owner for the damage again and gets back its idle animation and full
    // alpha. Before the first InitData there is no owner to ask.
    if (isInit) SetUp();
}

void LavaArea::Update() {
    counterLifeTime -= engine().time().deltaTime;
    if (!isFaded && counterLifeTime < fadeLenght) {
        isFaded = true;
        for (auto& a : listAnimations)
            if (a) a->SetAnimation(0, animationFade, false);
    }
    if (isFaded && fadeLenght > 0.0f) {
        // With lifeTime 3 and a fade of 1 s, fading starts about 2 s in, and alpha is 0.25 with
        // 0.25 s left. The test above keeps a zero length from being a divisor.
        const float alpha = std::clamp(counterLifeTime / fadeLenght, 0.0f, 1.0f);
        for (auto& s : listSprites)
            if (ks::SpriteRenderer* r = s.Get()) r->color.a = alpha;
    }
    if (counterLifeTime <= 0.0f) DeActionObject();
}

// The owner receives the area while it is still active; deactivation follows whether or not there
// was an owner.
void LavaArea::DeActionObject() {
    // An attack that is gone (its boss dead and removed) has no pool to take the area back.
    if (LavaOwner* o = Owner()) o->StoreLava(*this);
    gameObject().SetActive(false);
}
