#include "ai/TroopTriggerWhenDie.h"

#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Health.h"

// Held from creation to destruction, not enable to disable: a death disables the body before the
// listeners have all heard it, and the count must not depend on that order.
void TroopTriggerWhenDie::Awake() {
    ks::Health* health = gameObject().GetComponent<ks::Health>();
    if (!health) return;
    deathListener_ = health->OnDeath.Add([] {
        if (GameManager::Instance) GameManager::Instance->OnTroopDie();
    });
}

void TroopTriggerWhenDie::OnDestroy() {
    ks::Health* health = gameObject().GetComponent<ks::Health>();
    if (health && deathListener_) health->OnDeath.Remove(deathListener_);
    deathListener_ = 0;
}
