#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ObjectPoolManager;

// Holds the alert mark an enemy's brain shows when it becomes alert: one mark from the level's
// warning pool while the enemy is enabled, taken hidden, and given back once when it is disabled
// (death, a pooled enemy put away), so two enemies never share one and none is stored twice.
class EnemyAlertMark : public ks::Behaviour {
public:
    // The mark held now (absent while disabled, or when the level has no warning template).
    ks::GameObject* GetMark() const { return mark_.Get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    ks::Ref<ks::GameObject> mark_;
    ks::Ref<ObjectPoolManager> pools_;
};
