/*
 * Borrows a warning mark from the level's pool on enable and lends it to the enemy's brain; on
 * disable it takes the mark off the brain and stores it in the pool it came from.
 */
#include "ai/EnemyAlertMark.h"

#include "level/EnemyBrain.h"
#include "level/GameManager.h"
#include "level/ObjectPoolManager.h"

void EnemyAlertMark::OnEnable() {
    if (mark_) return;
    const GameManager* gm = GameManager::Instance;
    ObjectPoolManager* pools = gm ? gm->objectPoolManager.Get() : nullptr;
    ks::GameObject* mark = pools ? pools->getWarning() : nullptr;
    if (!mark) return;
    mark->SetActive(false);
    mark_ = mark;
    pools_ = pools;
    if (auto* brain = gameObject().GetComponent<EnemyBrain>()) brain->alertMark = mark;
}

void EnemyAlertMark::OnDisable() {
    ks::GameObject* mark = mark_.Get();
    // The brain's reference is cleared only if it still points at this mark, so one set by other
    // code is left alone.
    if (auto* brain = gameObject().GetComponent<EnemyBrain>())
        if (brain->alertMark.Get() == mark) brain->alertMark.Reset();
    // Forgotten before the mark is stored, so a second disable finds nothing held and cannot store
    // it again.
    mark_.Reset();
    if (!mark) return;
    mark->SetActive(false);
    if (ObjectPoolManager* pools = pools_.Get()) pools->warning.Store(mark);
    pools_.Reset();
}
