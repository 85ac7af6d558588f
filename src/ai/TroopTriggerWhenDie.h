#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ListenerList.h"

// Counts an enemy's death for the level: on death it tells the game manager (OnTroopDie), which
// counts the kill and tests the win. One listener among the health's death listeners.
class TroopTriggerWhenDie : public ks::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    ks::ListenerList<>::Id deathListener_ = 0;
};
