#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ListenerList.h"
#include "platform/core/Ref.h"

namespace ks {
class Health;
}

// Drops an enemy's money where it dies: the game manager adds it to the level's takings and sends a
// coin flying to the soldier.
class DropItemWhenDie : public ks::Behaviour {
public:
    // The health whose death drops the money (the object's own when not set).
    ks::Ref<ks::Health> health;
    // Set by the spawner from the enemy's data.
    int moneyDrop = 10;

    // Hands moneyDrop to the game manager at the body's position.
    void DropItem();

    void Awake() override;
    void OnDestroy() override;

private:
    ks::ListenerList<>::Id deathListener_ = 0;
};
