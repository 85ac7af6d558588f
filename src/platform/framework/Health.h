#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ListenerList.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace ks {

class Character;

// What happens to the object once it has died and `delayBeforeDestruction` has passed.
enum class DeathAction { Deactivate, Destroy, Nothing };

// Hit points of a character or of any breakable thing. Damage goes through the game's damage rule
// (when set), is ignored while invulnerable or dead, and can grant a spell of invincibility. Dying
// happens once: the owner character's death step, then the kill listeners, then the death listeners;
// after `delayBeforeDestruction` the model is hidden, the hide listeners run and the object is
// deactivated (pools take it back) or destroyed. Revive brings it back. An object taken out of a pool
// (enabled again after it was disabled) starts at full health.
class Health : public Behaviour {
public:
    // Turns incoming damage into the damage taken (armour, head shots...). Null: taken unchanged.
    using DamageRule = std::function<int(int damage, GameObject* instigator)>;

    int initialHealth = 10;
    int maximumHealth = 10;
    int currentHealth = 10;
    // Ignores every damage while set.
    bool invulnerable = false;
    float delayBeforeDestruction = 0.0f;
    DeathAction deathAction = DeathAction::Deactivate;
    // Restores full health when the component is enabled again (pooled objects).
    bool resetHealthOnEnable = true;
    // Hidden on death, shown on revive (null: nothing to hide).
    Ref<GameObject> model;
    DamageRule damageRule;

    // Listener lists: (damage taken, instigator) for hits; no arguments for the others.
    ListenerList<int, GameObject*> OnHit;
    ListenerList<> OnKill;
    ListenerList<> OnDeath;
    ListenerList<> OnHide;
    ListenerList<> OnRevive;

    // The bar that follows this health (a component implementing HealthBarTarget; null clears it).
    void SetHealthBar(Behaviour* bar);
    Behaviour* healthBar() const { return healthBar_.Get(); }

    // Takes `damage` from `instigator`. Flickers the model for `flickerDuration` and ignores damage for
    // `invincibilityDuration` seconds after a hit. Returns the damage actually taken (0 if ignored).
    int Damage(int damage, GameObject* instigator, float flickerDuration = 0.0f,
               float invincibilityDuration = 0.0f);
    // Gains hit points up to maximumHealth (nothing while dead).
    void ReceiveHealth(int amount, GameObject* instigator = nullptr);
    // Back to maximumHealth, alive.
    void ResetHealthToMaxHealth();
    // Dies now (once).
    void Kill();
    // Back to life at full health; the object is activated and the model shown.
    void Revive();
    bool IsDead() const { return dead_; }
    // Shows or hides the model (the object when there is no model).
    void SetModelVisible(bool visible);
    void DamageDisabled() { invulnerable = true; }
    void DamageEnabled() { invulnerable = false; }
    // Seconds of invincibility left.
    float invincibilityLeft() const { return invincibleFor_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Character* OwnerCharacter();
    void UpdateHealthBar(bool show);
    void FinishDeath();
    void SetFlicker(bool on);

    Ref<Behaviour> healthBar_;
    Ref<Character> character_;
    float invincibleFor_ = 0.0f;
    float flickerFor_ = 0.0f;
    float flickerClock_ = 0.0f;
    bool dead_ = false;
    bool wasDisabled_ = false;
    bool deathPending_ = false;
    float deathCounter_ = 0.0f;
};

}  // namespace ks
