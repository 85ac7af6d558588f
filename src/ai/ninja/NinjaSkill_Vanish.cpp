/*
 * Makes the ninja disappear by switching its model off and a borrowed particle trail on.
 * TakePooled borrows the trail and notes its particle lifetimes, ShowHidden swaps model and trail
 * when HideOut asks, KeepUpWithNinja drags the active trail along, and ReturnPooled restores the
 * lifetimes before the pool gets it back. Without a trail the ninja still vanishes, with nothing
 * following it.
 */
#include "ai/ninja/NinjaSkill_Vanish.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterController2D.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/framework/Health.h"
#include "platform/render/ParticleSystem.h"

void NinjaSkill_Vanish::OnInit() {
    if (initialized()) return;
    NinjaSkill_Hiding::OnInit();
    Char = OwnCharacter();
    if (!CharMovement) CharMovement = gameObject().GetComponent<ks::CharacterMovement>();
    TakePooled();
    CountDownTimer = static_cast<float>(engine().random().Range(0, 5));
}

void NinjaSkill_Vanish::TakePooled() {
    // OnInit and a later enable both call this; a trail already held is kept, so no second one
    // leaves the pool.
    if (VanishTemplate) return;
    ObjectPoolManager* pools = Pools();
    ks::GameObject* trail = pools ? pools->getVanishObject() : nullptr;
    if (!trail) return;
    VanishTemplate = trail;
    const auto& children = trail->transform().children();
    ks::ParticleSystem* particles =
        children.empty() ? nullptr : children.front()->gameObject().GetComponent<ks::ParticleSystem>();
    if (!particles) particles = trail->GetComponentInChildren<ks::ParticleSystem>(true);
    VanishPartical = particles;
    if (particles) {
        // FollowNinja scales from these values, so they must be read before the first scaling.
        baseLifetimeMin_ = particles->lifetimeMin;
        baseLifetimeMax_ = particles->lifetimeMax;
        particles->Stop(true);
    }
    trail->SetActive(false);
}

void NinjaSkill_Vanish::ReturnPooled() {
    if (ks::ParticleSystem* p = VanishPartical.Get()) {
        // The trail goes back to its pool as it came out of it.
        p->lifetimeMin = baseLifetimeMin_;
        p->lifetimeMax = baseLifetimeMax_;
    }
    VanishPartical.Reset();
    ObjectPoolManager* pools = Pools();
    ReturnOnce(VanishTemplate, pools ? &pools->vanishObject : nullptr);
}

void NinjaSkill_Vanish::ShowHidden(bool hidden) {
    SetModelVisible(!hidden);
    ks::GameObject* trail = VanishTemplate.Get();
    if (!trail) return;
    // Placed before it is switched on, so the trail does not show at its old spot.
    FollowNinja();
    trail->SetActive(hidden);
    if (ks::ParticleSystem* p = VanishPartical.Get()) {
        if (hidden)
            p->Play();
        else
            p->Stop(false);
    }
}

void NinjaSkill_Vanish::FollowNinja() {
    ks::GameObject* trail = VanishTemplate.Get();
    if (!trail) return;
    trail->transform().SetPosition(transform().position());
    ks::ParticleSystem* p = VanishPartical.Get();
    if (!p) return;
    const ks::Character* c = Char.Get();
    const ks::CharacterController2D* body = c ? c->controller() : nullptr;
    const float speed = body ? body->currentMovement().Length() : 0.0f;
    const float factor = speed <= kSlowSpeed ? kSlowLifetimeFactor : 1.0f;
    // Scaled from the base each time, so the factor never compounds: 0.3 to 0.5 seconds becomes
    // 0.75 to 1.25 at a speed of 1 or less, and returns to 0.3 to 0.5 above it.
    p->lifetimeMin = baseLifetimeMin_ * factor;
    p->lifetimeMax = baseLifetimeMax_ * factor;
}

void NinjaSkill_Vanish::KeepUpWithNinja() {
    if (ks::GameObject* trail = VanishTemplate.Get(); trail && trail->activeSelf()) FollowNinja();
}

void NinjaSkill_Vanish::OnEnterState() {
    // Brings model and trail in line with the current state; HideOut would ignore a state that has
    // not changed.
    ShowHidden(IsHide());
}

void NinjaSkill_Vanish::OnDeath() {
    // Out in the open first, so the body falls where the player can see it; then the trail goes back.
    HideOut(false);
}
