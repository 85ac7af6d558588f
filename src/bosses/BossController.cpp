/*
 * Links the boss's health, character and brain to the flow of the level. Awake looks up the
 * components and listens for the death; while enabled, the controller waits for BossShowDone and
 * then copies the character's target to itself and the brain. The calculators read isCrazyUp's
 * inputs and the last attack index from here.
 */
#include "bosses/BossController.h"

#include "level/GameplayEvent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/Character.h"
#include "platform/framework/Health.h"

void BossController::Awake() {
    health = gameObject().GetComponent<ks::Health>();
    character = gameObject().GetComponent<ks::Character>();
    // The handler holds a bare this, so OnDestroy must remove it by the id kept here.
    if (ks::Health* h = health.Get()) deathListener_ = h->OnDeath.Add([this] { OnBossDeath(); });
}

void BossController::OnEnable() {
    // The game manager hands the boss its target when the introduction ends; the controller hears
    // that here, so the hub needs no knowledge of bosses.
    showListener_ = engine().events().Register<GameplayEvent>([this](const GameplayEvent& e) {
        if (e.EventType != GameplayEventType::BossShowDone) return;
        ks::Character* own = character.Get();
        // The event reaches every listening controller; one whose character did not send it keeps
        // its target.
        if (!own || e.OriginCharacter != own) return;
        SetTarget(own->target.Get());
    });
}

void BossController::OnDisable() {
    engine().events().Unregister<GameplayEvent>(showListener_);
    showListener_ = 0;
}

void BossController::OnDestroy() {
    if (ks::Health* h = health.Get()) h->OnDeath.Remove(deathListener_);
    deathListener_ = 0;
}

void BossController::SetTarget(ks::GameObject* newTarget) {
    target = newTarget;
    if (ks::Character* own = character.Get()) {
        own->target = newTarget;
        if (ks::AIBrain* brain = own->brain()) brain->target = newTarget;
    }
}

bool BossController::isCrazyUp() const {
    const ks::Health* h = health.Get();
    if (!h || h->maximumHealth <= 0) return false;
    // With a threshold of 0.4, 40 of 100 health is not yet crazy, 39 is.
    return static_cast<float>(h->currentHealth) / static_cast<float>(h->maximumHealth) < percentHealth;
}

BossController* BossController::Find(ks::GameObject& object) {
    return object.GetComponentInParent<BossController>();
}

void BossController::OnBossDeath() {
    // A pooled or revived boss could die twice; the level ends once.
    if (endedLevel_) return;
    // Set before the triggers, so a handler that causes another death cannot end the level again.
    endedLevel_ = true;
    GameplayEvent::Trigger(GameplayEventType::LevelComplete);
    GameplayEvent::Trigger(GameplayEventType::GameOver);
}
