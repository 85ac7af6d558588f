#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/physics/LayerMask.h"

namespace ks {

class Collider;
class Feedbacks;
class Health;

// Hurts what its trigger touches: on trigger enter and on each trigger stay, an object on
// `targetLayerMask` that is not the owner's and not ignored takes `damageCaused` through its Health
// (and a push through its controller). When it hits, its own Health (a projectile's) takes
// damageTakenDamageable, or damageTakenNonDamageable when the thing touched has no Health, plus
// damageTakenEveryTime in both cases.
class DamageOnTouch : public Behaviour {
public:
    int damageCaused = 10;
    // The object this damage belongs to (a shooter); never hurt unless removed from the ignore list.
    Ref<GameObject> owner;
    LayerMask targetLayerMask = LayerMask::All();
    // Invincibility granted to the target after each hit, so that a stay does not hurt every step.
    float invincibilityDuration = 0.5f;
    // When set, each object hurt is remembered and not hurt again until this is enabled anew (a blast
    // hurts each thing in it once, and leaves it open to every other hit).
    bool hurtsEachObjectOnce = false;
    float flickerDuration = 0.1f;
    // Push given to the target (per axis, along the direction from this to the target).
    Vec2 damageCausedKnockbackForce;
    // Push taken by the owner when it deals damage (per axis, away from the target).
    Vec2 damageTakenKnockbackForce;
    int damageTakenEveryTime = 0;
    int damageTakenDamageable = 0;
    int damageTakenNonDamageable = 0;
    // Played at the point of a hit on something with / without Health (may be null).
    Ref<Feedbacks> hitDamageableFeedback;
    Ref<Feedbacks> hitNonDamageableFeedback;

    // Sets the owner and ignores it (an owner of null clears both).
    void SetOwner(GameObject* newOwner);
    void IgnoreGameObject(GameObject* object);
    void StopIgnoringObject(GameObject* object);
    void ClearIgnoreList();
    bool IsIgnored(const GameObject* object) const;
    // Re-arms the hit feedbacks (taken from a pool again).
    void InitializeFeedbacks();

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(Collider* other) override;
    void OnTriggerStay2D(Collider* other) override;

private:
    void Colliding(Collider* other);
    void HitDamageable(Health& target, GameObject& object);
    void HitNonDamageable(GameObject& object);
    void SelfDamage(int amount);

    bool WasHurt(const GameObject* object) const;

    std::vector<Ref<GameObject>> ignored_;
    std::vector<Ref<GameObject>> hurt_;
    Ref<Health> ownHealth_;
};

}  // namespace ks
