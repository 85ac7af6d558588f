#include "combat/DropItemWhenDie.h"

#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Health.h"

void DropItemWhenDie::Awake() {
    if (!health) health = gameObject().GetComponent<ks::Health>();
    ks::Health* h = health.Get();
    if (!h) return;
    ks::Ref<DropItemWhenDie> self(this);
    // Beside the other death listeners (the kill count, the troop call), never instead of them.
    deathListener_ = h->OnDeath.Add([self] {
        if (self) self->DropItem();
    });
}

void DropItemWhenDie::OnDestroy() {
    if (ks::Health* h = health.Get()) h->OnDeath.Remove(deathListener_);
    deathListener_ = 0;
}

void DropItemWhenDie::DropItem() {
    if (moneyDrop <= 0 || !GameManager::Instance) return;
    GameManager::Instance->AdddMoney(moneyDrop, transform().position());
}
