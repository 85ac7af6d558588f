/*
 * Tracks hit points and runs the sequence from hit to death and back. An accepted hit lowers the
 * health, starts the timers, tells the listeners and the character, and calls Kill at zero; the
 * death is then finished at once or after a countdown in Update. The dead flag is set before the
 * death listeners run and checked again after them, so a listener can revive the object and stop
 * the rest.
 */
#include "platform/framework/Health.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/Character.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/framework/HealthBarTarget.h"
#include "platform/render/SpriteRenderer.h"

namespace ks {

namespace {
constexpr float kFlickerPeriod = 0.05f;
}

Character* Health::OwnerCharacter() {
    // Cached on first need; it stays null for a thing without a Character, so callers must test
    // the result.
    if (!character_) character_.Reset(gameObject().GetComponent<Character>());
    return character_.Get();
}

void Health::Awake() {
    currentHealth = std::min(initialHealth, maximumHealth);
}

void Health::OnEnable() {
    // The flag is still false on the first enable, so the initialHealth set in Awake is kept; a
    // later enable refills to the maximum instead.
    if (wasDisabled_ && resetHealthOnEnable) {
        dead_ = false;
        deathPending_ = false;
        currentHealth = maximumHealth;
        invincibleFor_ = 0.0f;
        SetModelVisible(true);
        UpdateHealthBar(false);
    }
    wasDisabled_ = false;
}

void Health::OnDisable() {
    wasDisabled_ = true;
    // The flicker is advanced in Update, so one cut short by disabling must be cleared here or the
    // sprites would keep their fill.
    SetFlicker(false);
    flickerFor_ = 0.0f;
}

void Health::SetHealthBar(Behaviour* bar) {
    healthBar_.Reset(bar);
    UpdateHealthBar(false);
}

int Health::Damage(int damage, GameObject* instigator, float flickerDuration, float invincibilityDuration) {
    if (invulnerable || dead_ || currentHealth <= 0 || !isActiveAndEnabled()) return 0;
    if (invincibleFor_ > 0.0f) return 0;
    // The rule runs after the guards, so it is not asked about ignored hits. A result of zero or
    // less cancels the hit before any timer or listener starts.
    if (damageRule) damage = damageRule(damage, instigator);
    if (damage <= 0) return 0;
    currentHealth = std::max(0, currentHealth - damage);
    if (invincibilityDuration > 0.0f) invincibleFor_ = invincibilityDuration;
    if (flickerDuration > 0.0f) {
        flickerFor_ = flickerDuration;
        flickerClock_ = 0.0f;
    }
    OnHit.Raise(damage, instigator);
    if (Character* c = OwnerCharacter()) c->NotifyHit(instigator);
    UpdateHealthBar(true);
    if (currentHealth <= 0) Kill();
    return damage;
}

void Health::ReceiveHealth(int amount, GameObject* /*instigator*/) {
    if (dead_ || amount <= 0) return;
    currentHealth = std::min(maximumHealth, currentHealth + amount);
    UpdateHealthBar(true);
}

void Health::ResetHealthToMaxHealth() {
    currentHealth = maximumHealth;
    UpdateHealthBar(false);
}

void Health::Kill() {
    if (dead_) return;
    dead_ = true;
    currentHealth = 0;
    invincibleFor_ = 0.0f;
    UpdateHealthBar(false);
    Character* c = OwnerCharacter();
    if (c) c->RunDeathStep();
    OnKill.Raise();
    OnDeath.Raise();
    if (c && c->characterType == CharacterType::Player) engine().events().Trigger(PlayerDeathEvent{c});
    if (!dead_) return;  // a listener revived it
    if (delayBeforeDestruction > 0.0f) {
        deathPending_ = true;
        deathCounter_ = delayBeforeDestruction;
    } else {
        FinishDeath();
    }
}

void Health::FinishDeath() {
    deathPending_ = false;
    SetFlicker(false);
    SetModelVisible(false);
    OnHide.Raise();
    // A hide listener may have revived the object, which must then stay active.
    if (!dead_) return;
    switch (deathAction) {
        case DeathAction::Deactivate:
            gameObject().SetActive(false);
            break;
        case DeathAction::Destroy:
            gameObject().scene().Destroy(&gameObject());
            break;
        case DeathAction::Nothing:
            break;
    }
}

void Health::Revive() {
    if (!dead_) return;
    dead_ = false;
    deathPending_ = false;
    currentHealth = maximumHealth;
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    wasDisabled_ = false;
    SetModelVisible(true);
    if (Character* c = OwnerCharacter()) {
        c->conditionState = CharacterCondition::Normal;
        if (AIBrain* b = c->brain()) b->SetBrainActive(true);
    }
    UpdateHealthBar(false);
    OnRevive.Raise();
}

void Health::SetModelVisible(bool visible) {
    GameObject* m = model.Get();
    // A separate model object is switched off whole. Without one, or when the model is this very
    // object, just the renderers are switched, so this object stays active.
    if (m && m != &gameObject()) {
        m->SetActive(visible);
        return;
    }
    for (SpriteRenderer* r : gameObject().GetComponents<SpriteRenderer>()) r->SetEnabled(visible);
}

void Health::SetFlicker(bool on) {
    GameObject& root = model ? *model : gameObject();
    for (SpriteRenderer* r : root.GetComponentsInChildren<SpriteRenderer>()) r->fillPhase = on ? 1.0f : 0.0f;
}

void Health::UpdateHealthBar(bool show) {
    if (auto* bar = dynamic_cast<HealthBarTarget*>(healthBar_.Get()))
        bar->UpdateBar(0, static_cast<float>(currentHealth), 0.0f, static_cast<float>(maximumHealth), show);
}

void Health::Update() {
    const float dt = engine().time().deltaTime;
    if (invincibleFor_ > 0.0f) invincibleFor_ = std::max(0.0f, invincibleFor_ - dt);
    if (flickerFor_ > 0.0f) {
        flickerFor_ -= dt;
        flickerClock_ += dt;
        // The clock is cut into slots of 0.05 s that alternate: 0.03 falls in slot 0 (on), 0.07 in
        // slot 1 (off). The step that uses up the time forces the fill off, so the sprite does not
        // stay painted.
        const bool on = flickerFor_ > 0.0f && static_cast<int>(flickerClock_ / kFlickerPeriod) % 2 == 0;
        SetFlicker(on);
    }
    if (deathPending_) {
        deathCounter_ -= dt;
        if (deathCounter_ <= 0.0f) FinishDeath();
    }
}

}  // namespace ks
