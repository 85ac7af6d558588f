/*
 * Turns trigger contacts into damage. Enter and stay share one filter, which resolves the collider
 * to an object, drops ignored, off-mask and currently unhurtable targets, and then takes the
 * damageable or the non-damageable path. Both paths end by charging this object's own Health, so a
 * projectile can be used up by what it hits. The ignore list survives disabling, while the list of
 * objects already hurt is emptied on each enable.
 */
#include "platform/framework/DamageOnTouch.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterController2D.h"
#include "platform/framework/Feedbacks.h"
#include "platform/framework/Health.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

namespace ks {

void DamageOnTouch::Awake() {
    ownHealth_.Reset(gameObject().GetComponent<Health>());
}

void DamageOnTouch::OnEnable() {
    hurt_.clear();
}

void DamageOnTouch::SetOwner(GameObject* newOwner) {
    // The old owner leaves the ignore list before the new one joins it, so an object handed to
    // another shooter can hurt its former owner.
    if (GameObject* old = owner.Get()) StopIgnoringObject(old);
    owner.Reset(newOwner);
    if (newOwner) IgnoreGameObject(newOwner);
}

void DamageOnTouch::IgnoreGameObject(GameObject* object) {
    if (!object || IsIgnored(object)) return;
    ignored_.emplace_back(object);
}

void DamageOnTouch::StopIgnoringObject(GameObject* object) {
    // References whose object is gone are dropped in the same pass, which keeps them from piling
    // up.
    std::erase_if(ignored_, [&](const Ref<GameObject>& r) { return !r || r.Get() == object; });
}

void DamageOnTouch::ClearIgnoreList() {
    ignored_.clear();
}

bool DamageOnTouch::IsIgnored(const GameObject* object) const {
    for (const auto& r : ignored_)
        if (r.Get() == object) return true;
    return false;
}

bool DamageOnTouch::WasHurt(const GameObject* object) const {
    for (const auto& r : hurt_)
        if (r.Get() == object) return true;
    return false;
}

void DamageOnTouch::InitializeFeedbacks() {
    if (Feedbacks* f = hitDamageableFeedback.Get()) f->Initialization();
    if (Feedbacks* f = hitNonDamageableFeedback.Get()) f->Initialization();
}

void DamageOnTouch::OnTriggerEnter2D(Collider* other) {
    Colliding(other);
}
void DamageOnTouch::OnTriggerStay2D(Collider* other) {
    Colliding(other);
}

void DamageOnTouch::Colliding(Collider* other) {
    if (!other || !isActiveAndEnabled()) return;
    // A collider on a child of a body belongs to the body's object (a character's hit box).
    GameObject* object = &other->gameObject();
    if (Rigidbody2D* body = other->attachedRigidbody()) object = &body->gameObject();
    // Both the body's object and the collider's own object are checked, so ignoring a child hit
    // box works as well as ignoring the whole character.
    if (object == &gameObject() || IsIgnored(object) || IsIgnored(&other->gameObject())) return;
    // The mask is tested against the collider's layer, not the body's, so a hit box can be
    // targeted apart from its character.
    if (!targetLayerMask.Contains(other->layer())) return;
    Health* target = object->GetComponent<Health>();
    if (!target) target = other->gameObject().GetComponent<Health>();
    if (target && target->isActiveAndEnabled()) {
        // Leaving here skips the push, the feedback and the self damage too, so a projectile is
        // not spent on a target that cannot be hurt now.
        if (target->IsDead() || target->invincibilityLeft() > 0.0f || target->invulnerable) return;
        if (hurtsEachObjectOnce && WasHurt(object)) return;
        HitDamageable(*target, *object);
    } else {
        // A disabled Health counts as no Health and also ends up here.
        HitNonDamageable(*object);
    }
}

void DamageOnTouch::HitDamageable(Health& target, GameObject& object) {
    const Vec2 away = (object.transform().position() - transform().position()).Normalized();
    // Each axis is scaled on its own: with a force of (10, 5) and the target straight to the
    // right, the push is (10, 0).
    if (damageCausedKnockbackForce.SqrLength() > 0)
        if (auto* ctrl = object.GetComponent<CharacterController2D>())
            ctrl->AddImpact({away.x * damageCausedKnockbackForce.x, away.y * damageCausedKnockbackForce.y});
    if (GameObject* o = owner.Get(); o && damageTakenKnockbackForce.SqrLength() > 0)
        if (auto* ctrl = o->GetComponent<CharacterController2D>())
            ctrl->AddImpact({-away.x * damageTakenKnockbackForce.x, -away.y * damageTakenKnockbackForce.y});
    // Read before Damage, whose listeners may move the object, so the feedback plays where the hit
    // landed.
    const Vec2 at = object.transform().position();
    // The instigator is this object, so that the game's damage rule can read what hit (head shots).
    target.Damage(damageCaused, &gameObject(), flickerDuration, invincibilityDuration);
    if (hurtsEachObjectOnce) hurt_.emplace_back(&object);
    if (Feedbacks* f = hitDamageableFeedback.Get()) f->PlayFeedbacks(at);
    SelfDamage(damageTakenEveryTime + damageTakenDamageable);
}

void DamageOnTouch::HitNonDamageable(GameObject& object) {
    if (Feedbacks* f = hitNonDamageableFeedback.Get()) f->PlayFeedbacks(object.transform().position());
    SelfDamage(damageTakenEveryTime + damageTakenNonDamageable);
}

void DamageOnTouch::SelfDamage(int amount) {
    if (amount <= 0) return;
    // Looked up again when Awake found none, so a Health added later is still charged.
    if (!ownHealth_) ownHealth_.Reset(gameObject().GetComponent<Health>());
    if (Health* h = ownHealth_.Get()) h->Damage(amount, &gameObject(), 0.0f, 0.0f);
}

}  // namespace ks
